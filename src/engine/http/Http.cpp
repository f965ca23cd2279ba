/*
 * Runs HTTP requests over libcurl, either on the caller's thread through Http::Perform or on a
 * thread that an HttpTransfer owns. Both build an Exchange, which sets the options in its
 * constructor and, in Run, drives the transfer while libcurl calls back with headers, body and
 * progress. The body goes into the response or, through Files::ReplaceInPieces, into a file. An
 * HttpTransfer shares its Work with the thread: atomics carry the progress, and the finished flag
 * tells when the response may be read.
 */
#include "engine/http/Http.h"

#include "engine/base/Time.h"
#include "engine/files/Files.h"
#include "engine/reflect/TypeInfo.h"

#include <curl/curl.h>

#include <thread>

namespace engine {
namespace {

constexpr long kStallSeconds = 30;
constexpr long kMaxRedirects = 8;

constinit std::atomic<int> inFlight = 0;

struct InFlightMark {
    InFlightMark() { ++inFlight; }
    InFlightMark(const InFlightMark&) = delete;
    ~InFlightMark() { --inFlight; }
};

struct Meter {
    std::atomic<float> download = 0;
    std::atomic<float> upload = 0;
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;

/// One request, from its options to its reply.
class Exchange {
public:
    Exchange(const HttpRequest& request, Meter& meter) : _request(request), _meter(meter) {
        // Runs once for the process, before the first handle is made: one thread initializes a
        // static local while others wait.
        [[maybe_unused]] static const CURLcode kStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
        _curl.reset(curl_easy_init());
        SetRoute();
        SetContent();
        Set(CURLOPT_WRITEFUNCTION, &OnBody);
        Set(CURLOPT_HEADERFUNCTION, &OnHeader);
        Set(CURLOPT_XFERINFOFUNCTION, &OnProgress);
        Set(CURLOPT_NOPROGRESS, 0L);
        for (const CURLoption option : {CURLOPT_WRITEDATA, CURLOPT_HEADERDATA, CURLOPT_XFERINFODATA})
            Set(option, this);
    }

    HttpResponse Run(std::stop_token stop) {
        if (_request.saveTo.empty()) {
            Transfer(std::move(stop));
            return std::move(_response);
        }
        struct NotSaved {};
        try {
            Files::ReplaceInPieces(
                _request.saveTo,
                [&](const Files::Write& write) {
                    _save = &write;
                    Transfer(std::move(stop));
                    // Throwing is what makes ReplaceInPieces drop the draft. A full disk comes out
                    // as an Error and fills `unsaved`; a 404 comes out as NotSaved and leaves it
                    // empty, as the status already tells.
                    if (_saveFailure) std::rethrow_exception(_saveFailure);
                    if (!_response.IsSuccess()) throw NotSaved{};
                },
                Files::Access::Usual, Files::Durability::Later);
        } catch (const NotSaved&) {
        } catch (const Error& error) {
            _response.unsaved = error.what();
        }
        return std::move(_response);
    }

private:
    void Transfer(std::stop_token stop) {
        const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
        // Ends the wait in curl_multi_poll at once on a stop. Declared after `multi`, so it is
        // gone before that handle is cleaned up.
        const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
        curl_multi_add_handle(multi.get(), _curl.get());
        int running = 1;
        while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running)
            curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
        const CURLMsg* message = curl_multi_info_read(multi.get(), &running);
        // No message means that the loop ended early, as on a stop. The result is copied out
        // because the message is invalid once the handle is removed.
        const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(multi.get(), _curl.get());

        long status = 0;
        curl_easy_getinfo(_curl.get(), CURLINFO_RESPONSE_CODE, &status);
        // A file that could be read has no status of its own.
        _response.status = result == CURLE_OK && status == 0 ? 200 : static_cast<int>(status);
        _response.timedOut = result == CURLE_OPERATION_TIMEDOUT;
        // OnProgress cuts the transfer off on purpose when no reply is awaited, and that end is no
        // error once the body is out.
        if (result != CURLE_OK && (_request.awaitReply || !_isWritten))
            _response.error = curl_easy_strerror(result);
    }

    // The library takes the value as a variadic argument and relies on its type: a number must be
    // a long, or a curl_off_t for a _LARGE option, hence the suffixes and casts.
    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(_curl.get(), option, value);
    }

    void SetRoute() {
        // As in a browser, a backslash before the query counts as a slash.
        std::string url = _request.url;
        std::replace(url.begin(), std::ranges::find(url, '?'), '\\', '/');
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, _request.allowFile ? "http,https,file" : "http,https");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(_request.timeout * 1000));
        Set(CURLOPT_CONNECTTIMEOUT, kStallSeconds);
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, kStallSeconds);
        if (_request.url.starts_with("http://127.0.0.1:")) Set(CURLOPT_PROXY, "");
    }

    void SetContent() {
        const auto addHeader = [this](const std::string& line) {
            _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
        };
        // A line break would end the header early and start another, so such a header is left out.
        for (const auto& [name, value] : _request.headers)
            if ((name + value).find_first_of("\r\n") == std::string::npos) addHeader(name + ": " + value);
        // A name without a value keeps the library from adding that header.
        addHeader("Accept:");
        addHeader("Expect:");
        Set(CURLOPT_HTTPHEADER, _headers.get());
        if (_request.decompress) Set(CURLOPT_ACCEPT_ENCODING, "gzip, deflate");

        if (!_request.form.empty()) {
            _form.reset(curl_mime_init(_curl.get()));
            for (const HttpFormPart& field : _request.form) {
                curl_mimepart* part = curl_mime_addpart(_form.get());
                curl_mime_name(part, field.name.c_str());
                curl_mime_data(part, field.content.data(), field.content.size());
                if (!field.fileName.empty()) curl_mime_filename(part, field.fileName.c_str());
                if (!field.contentType.empty()) curl_mime_type(part, field.contentType.c_str());
            }
            Set(CURLOPT_MIMEPOST, _form.get());
        } else if (_request.post || !_request.body.empty()) {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
            // Not copied by the library: the request must outlive the transfer.
            Set(CURLOPT_POSTFIELDS, _request.body.data());
        }
    }

    static std::size_t OnBody(const char* data, std::size_t, std::size_t size, Exchange* self) {
        // Taking less than was offered makes the library end the transfer. With a limit of 100 and
        // 60 received, 40 more pass and 41 do not.
        if (self->_received + size > self->_request.maxBytes) return 0;
        self->_received += size;
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(data);
        if (!self->_save) {
            self->_response.body.insert(self->_response.body.end(), bytes, bytes + size);
            return size;
        }
        // What the file refuses must not pass through the library's own code.
        try {
            (*self->_save)({bytes, size});
        } catch (...) {
            self->_saveFailure = std::current_exception();
            return 0;
        }
        return size;
    }

    static std::size_t OnHeader(const char* data, std::size_t, std::size_t size, Exchange* self) {
        const std::string_view line =
            std::string_view(data, size).substr(0, std::string_view(data, size).find('\r'));
        // A status line starts a new reply, so the headers of a redirect are dropped and the last
        // reply's remain.
        if (line.starts_with("HTTP/")) {
            self->_response.headers.clear();
        } else if (const std::size_t colon = line.find(':'); colon != line.npos) {
            const std::size_t value = std::min(line.find_first_not_of(' ', colon + 1), line.size());
            self->_response.headers.emplace_back(line.substr(0, colon), line.substr(value));
        }
        return size;
    }

    static int OnProgress(Exchange* self, curl_off_t toGet, curl_off_t got, curl_off_t toSend,
                          curl_off_t sent) {
        // A total of 0 means that the size is not known, and the meter stays as it was.
        if (toGet > 0) self->_meter.download = static_cast<float>(got) / toGet;
        if (toSend > 0) self->_meter.upload = static_cast<float>(sent) / toSend;
        self->_isWritten = toSend > 0 && sent == toSend;
        // Anything but 0 aborts the transfer. A request without a body never counts as written, so
        // it waits for its reply.
        return self->_isWritten && !self->_request.awaitReply;
    }

    const HttpRequest& _request;
    Meter& _meter;
    HttpResponse _response;
    std::size_t _received = 0;
    const Files::Write* _save = nullptr;
    std::exception_ptr _saveFailure;
    bool _isWritten = false;
    Owned<curl_slist, curl_slist_free_all> _headers;
    Owned<curl_mime, curl_mime_free> _form;
    // Declared last to be destroyed first: the handle refers to the form and the headers above.
    Owned<CURL, curl_easy_cleanup> _curl;
};

} // namespace

std::string HttpResponse::Header(std::string_view name) const {
    return headers.Find([&](const auto& header) { return detail::EqualIgnoringCase(header.first, name); })
        .second;
}

struct HttpTransfer::Work {
    int sentInFrame = Time::FrameCount();
    Meter meter;
    HttpResponse response;
    std::atomic<bool> finished = false;
    // Declared last, so that its destructor asks for a stop and joins while the members that the
    // thread uses still exist.
    std::jthread thread;
};

HttpTransfer::HttpTransfer(HttpRequest request) : _work(std::make_unique<Work>()) {
    // The mark is made before the thread starts, so InFlight counts the request by the time the
    // constructor returns. It goes with the thread's function, after `finished` is set.
    _work->thread = std::jthread([&work = *_work, request = std::move(request),
                                  mark = std::make_unique<InFlightMark>()](std::stop_token stop) {
        work.response = Exchange(request, work.meter).Run(std::move(stop));
        // Set once the response is complete: whoever sees true may read the response without a
        // lock.
        work.finished = true;
    });
}

HttpTransfer::~HttpTransfer() = default;

bool HttpTransfer::IsDone() const { return _work->finished && Time::FrameCount() != _work->sentInFrame; }
float HttpTransfer::Progress() const { return IsDone() ? 1 : _work->meter.download.load(); }
float HttpTransfer::UploadProgress() const { return IsDone() ? 1 : _work->meter.upload.load(); }
void HttpTransfer::Abort() { _work->thread.request_stop(); }

const HttpResponse& HttpTransfer::Response() const {
    if (!IsDone()) Fail("the reply has not arrived yet");
    return _work->response;
}

HttpResponse Http::Perform(const HttpRequest& request, std::stop_token stop) {
    const InFlightMark mark;
    Meter unread;
    return Exchange(request, unread).Run(std::move(stop));
}

int Http::InFlight() { return inFlight; }

std::string Http::Escape(std::string_view text) {
    // A length of 0 would make the library measure the text itself, and a view need not end in a
    // zero.
    if (text.empty()) return {};
    return Owned<char, curl_free>(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())))
        .get();
}

std::string Http::FileUrl(std::string_view absolutePath) {
    std::string url = "file://";
    // Slashes stay and the rest is escaped byte by byte: "/a b" becomes "/a%20b".
    for (const char& c : absolutePath) url += c == '/' ? "/" : Escape({&c, 1});
    return url;
}

} // namespace engine
