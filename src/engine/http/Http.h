#pragma once

#include "engine/base/List.h"
#include "engine/base/Ptr.h"

#include <filesystem>
#include <memory>
#include <stop_token>
#include <string>

namespace engine {

using HttpHeaders = List<std::pair<std::string, std::string>>;

/// One part of a multipart form; a file if it has a file name.
struct HttpFormPart {
    std::string name;
    std::string content;
    std::string fileName{};
    std::string contentType{};
};

struct HttpRequest {
    std::string url;
    /// A request with a body or a form is a POST in any case.
    bool post = false;
    /// Sent in this order. The client adds only "Host" and what describes the body.
    HttpHeaders headers{};
    std::string body{};
    List<HttpFormPart> form{};
    /// For the whole transfer, in seconds. With none, only a transfer that stalls for half a minute is given
    /// up.
    float timeout = 0;
    /// Asks for a compressed reply and unpacks it. Otherwise the body comes as it was sent.
    bool decompress = false;
    /// Lets the address be a "file://" one. Never for an address that came from outside.
    bool allowFile = false;
    std::size_t maxBytes = 512 << 20;
    /// Writes the body into this file as it comes, never holding it whole; the response's own stays empty.
    /// The file is replaced only once the whole body has come with a success status, and keeps its old
    /// content otherwise. Like the unpacking of many files, it is left to the next `Files::SyncAll`.
    std::filesystem::path saveTo{};
    /// Without it the request ends, with no error and no status, as soon as its body has been written.
    bool awaitReply = true;
};

struct HttpResponse {
    /// Why no whole reply arrived; empty if one did, whatever its status.
    std::string error;
    bool timedOut = false;
    int status = 0;
    HttpHeaders headers;
    Bytes body;
    /// Why the body could not be written into the file that it was to be saved to; empty if it was, or if it
    /// was not to be.
    std::string unsaved{};

    bool IsSuccess() const { return error.empty() && unsaved.empty() && status >= 200 && status < 300; }
    std::string Text() const { return std::string(AsText(body)); }
    /// Ignores case; empty if absent.
    std::string Header(std::string_view name) const;
};

/// A request under way on a thread of its own. Dropping the last hold on it aborts it.
class HttpTransfer : public Counted {
public:
    explicit HttpTransfer(HttpRequest request);
    ~HttpTransfer() override;

    /// Never true in the frame in which the request was sent.
    bool IsDone() const;
    /// Of the download and of the upload, from 0 to 1.
    float Progress() const;
    float UploadProgress() const;
    /// Throws unless the transfer is done.
    const HttpResponse& Response() const;
    void Abort();

private:
    struct Work;
    std::unique_ptr<Work> _work;
};

/// Speaks http and https only, also in redirects, and checks certificates.
class Http {
public:
    static Ptr<HttpTransfer> Send(HttpRequest request) { return Make<HttpTransfer>(std::move(request)); }
    /// Blocks until the reply has come or a stop is asked for: for worker threads.
    static HttpResponse Perform(const HttpRequest& request, std::stop_token stop = {});
    /// How many requests are under way, so that a test's clock need not outrun them.
    static int InFlight();

    /// Percent-encodes all but letters, digits and "-._~".
    static std::string Escape(std::string_view text);
    static std::string FileUrl(std::string_view absolutePath);
};

} // namespace engine
