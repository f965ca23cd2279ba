/*
 * Asks the web server for notices and hands the outcome to one of two callbacks. Request runs as a
 * task: it sends the input, waits for the transfer, then passes the response to Deliver, which
 * turns it into records or an error text.
 */
#include "net/notices/NetNotice.h"

#include "engine/text/Unicode.h"
#include "net/protocol/NetManager.h"
#include "net/resources/Fetch.h"
#include "shell/config/GameConfigData.h"

namespace Script {

std::string NetNotice::NoticeUrl() { return GameConfigData::GetWebServer("/hm/web/gameNotice?type="); }

Task NetNotice::Request() {
    if (!NetManager::IsNetWorkAvailable()) co_return;
    // The type goes out twice, in the address and in the body. GameAnnouncement makes the address
    // end in `type=1`.
    const auto request =
        engine::Http::Send({.url = NoticeUrl() + std::to_string(static_cast<int>(_noticeInput.type)),
                            .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                            .body = engine::Http::Escape(engine::ToJsonText(_noticeInput))});
    co_await Arrival(request);
    Deliver(request->Response());
}

void NetNotice::Deliver(const engine::HttpResponse& response) {
    // Both callbacks leave the object before either is called, so what they hold is released once
    // this returns.
    const ResultCallback result = std::exchange(_result, {});
    const ErrorCallback error = std::exchange(_error, {});
    if (!response.IsSuccess()) return error(FailureText(response));

    Ptr<NoticeMessageCallBack> notices;
    try {
        // A blank body isn't parsed. It leaves `notices` null and ends in the error below.
        if (!engine::unicode::IsBlank(response.Text()))
            notices = engine::FromJsonText<Ptr<NoticeMessageCallBack>>(response.Text());
    } catch (const engine::Error& failure) {
        return error(failure.what());
    }
    if (!notices) return error("callback is null");
    // Drops null entries, so the listener can use each notice without a test.
    notices->datas.erase(std::remove(notices->datas.begin(), notices->datas.end(), nullptr),
                         notices->datas.end());
    result(notices);
}

} // namespace Script
