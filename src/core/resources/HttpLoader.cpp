/*
 * Sends a request and looks once a frame whether it is done, so the game loop keeps running
 * meanwhile.
 */
#include "core/resources/HttpLoader.h"

#include "engine/http/Http.h"

namespace ZemCore {

Task HttpLoader::Download() {
    const Ptr<engine::HttpTransfer> transfer =
        engine::Http::Send({.url = Url(), .timeout = static_cast<float>(Timeout)});
    while (!transfer->IsDone()) co_await engine::NextFrame();

    const engine::HttpResponse& response = transfer->Response();
    if (!response.error.empty()) co_return FinishWithError(response.error);
    // A 404 falls through here: the callback sees neither bytes nor a message.
    if (response.status == 200) _resource.bytes = response.body;
    Finish();
}

} // namespace ZemCore
