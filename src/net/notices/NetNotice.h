#pragma once

#include "net/notices/NoticeMessage.h"

namespace engine {
struct HttpResponse;
}

namespace Script {

/// One request to the web server for notices. It calls one of its callbacks, once; without a network,
/// neither.
class NetNotice : public Counted {
public:
    using ResultCallback = Action<Ptr<NoticeMessageCallBack>>;
    using ErrorCallback = Action<const std::string&>;

    /// The runner is a component or a task executor. The request ends with it, and needs no other owner.
    NetNotice(NoticeInput input, auto& runner, ResultCallback result, ErrorCallback error)
        : _noticeInput(input), _result(std::move(result)), _error(std::move(error)) {
        runner.StartTask(Request());
    }

    static std::string NoticeUrl();

private:
    Task Request();
    void Deliver(const engine::HttpResponse& response);

    NoticeInput _noticeInput;
    ResultCallback _result;
    ErrorCallback _error;
};

} // namespace Script
