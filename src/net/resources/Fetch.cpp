/*
 * Starts GETs for remote addresses and for shipped files, and lets tasks wait for them and put a
 * failure into words. A caller keeps the transfer, awaits `Arrival` and only then reads the
 * response.
 */
#include "net/resources/Fetch.h"

#include "engine/base/Platform.h"
#include "engine/text/Unicode.h"

namespace Script {

using engine::Http, engine::HttpTransfer;

namespace {
std::string AddressOf(std::string_view address) {
    using engine::unicode::Replace;
    // Nothing else is escaped, so "a\b c" becomes "a/b%20c" and an existing "%20" stays as it is.
    return Replace(Replace(address, "\\", "/"), " ", "%20");
}
} // namespace

Ptr<HttpTransfer> Fetch(std::string_view address, float timeout) {
    return Http::Send({.url = AddressOf(address), .timeout = timeout});
}

Ptr<HttpTransfer> FetchInto(std::string_view address, std::filesystem::path file) {
    return Http::Send({.url = AddressOf(address), .saveTo = std::move(file)});
}

Ptr<HttpTransfer> FetchBuiltIn(std::string_view name, std::filesystem::path saveTo) {
    return Http::Send({.url = Http::FileUrl(absolute(engine::Platform::BuiltInRoot() / name).string()),
                       .allowFile = true,
                       .saveTo = std::move(saveTo)});
}

engine::Wait Arrival(Ptr<HttpTransfer> transfer) {
    // The condition holds its own reference, which keeps the transfer alive while it is awaited.
    return engine::Until([transfer] { return transfer->IsDone(); });
}

std::string FailureText(const engine::HttpResponse& response) {
    // The transport's own error comes first; without one, a status of 404 reads "HTTP 404".
    return response.IsSuccess() || !response.error.empty() ? response.error
                                                           : fmt::format("HTTP {}", response.status);
}

} // namespace Script
