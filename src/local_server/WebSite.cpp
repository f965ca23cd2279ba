/*
 * Registers the web routes of the local service: announcements, login links, a few static pages
 * and two report addresses. AddWebSite only stores handlers; files and the service address are
 * read when a request comes in. Handlers that use the service hold it by reference, so it must
 * outlive its routes.
 */
#include "local_server/Areas.h"

namespace local_server {

void AddWebSite(Service& service) {
    // This server has announcements, and never a notice that it is down.
    service.Route("/hm/web/gameNotice", [&service](const WebRequest& request) {
        const auto notices = engine::Files::ReadText(service.settings.builtInRoot / "web/announcements.json");
        // Any other type, or an unreadable file, falls through to an empty list and not to an
        // error.
        if (notices && request.query.ValueOr("type") == "1") return WebReply{*notices, "application/json"};
        return WebReply::Of(Json::Members{{"datas", Json::Array()}});
    });
    service.Route("/hm/web/login_url", [&service](const WebRequest&) {
        return WebReply{
            fmt::format("{0}/hm/web/login_tmp?type=wx\n{0}/hm/web/login_tmp?type=qq", service.address)};
    });
    // The first entry spells out std::pair because bare braces alone give the compiler no type for
    // the list.
    for (const auto& [path, file] : {std::pair("user_agreement", "user_agreement.html"),
                                     {"pages/", "manual.html"},
                                     {"account", "account.html"},
                                     {"download", "download.html"},
                                     {"style.css", "style.css"}})
        service.Route(std::string("/hm/web/") + path, [&service, file](const WebRequest&) {
            const auto page = engine::Files::ReadText(service.settings.builtInRoot / "web" / file);
            const bool isStyle = std::string_view(file).ends_with(".css");
            return page ? WebReply{*page, isStyle ? "text/css" : "text/html; charset=utf-8"}
                        : WebReply::NotFound();
        });

    // Usage reports are taken and not kept.
    for (const char* report : {"log/inPutLog", "game/printout"})
        service.Route(std::string(kGameRoot) + report, [](const WebRequest&) { return WebReply(); });
}

} // namespace local_server
