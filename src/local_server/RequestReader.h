#pragma once

#include "engine/base/Map.h"

#include <string>
#include <string_view>

namespace local_server {

/// What one request may take, whatever it says of itself.
struct RequestLimits {
    /// The request line and the headers together; also the trailers of a chunked body.
    std::size_t headBytes = 16 << 10;
    int headers = 100;
    /// The body as it arrives and, for a compressed one, as it unpacks.
    std::size_t bodyBytes = 16 << 20;
    int formParts = 64;
};

/// One request as it arrived, taken apart.
struct ReadRequest {
    std::string method;
    /// With its escapes decoded.
    std::string path;
    /// The fields of the query and of a form-encoded body.
    engine::Map<std::string, std::string> query;
    std::string body;
    /// The fields and files of a multipart body, as views into it.
    engine::Map<std::string, std::string_view> form;
};

/// What a text holds in memory apart from itself: the room of its buffer, if it has one of its own.
inline std::size_t BufferOf(const std::string& text) {
    return text.capacity() > std::string().capacity() ? text.capacity() : 0;
}

/// Reads one HTTP/1.1 request from the bytes of a connection as they come. It refuses, with the status to
/// answer, as soon as the request goes beyond its limits, so that it never holds much more than they allow.
class RequestReader {
public:
    explicit RequestReader(RequestLimits limits = {}) : _limits(limits) {}

    /// Takes the next bytes. What follows a whole request is ignored.
    void Feed(std::string_view bytes);
    bool IsDone() const { return _stage == Stage::Done; }
    /// The status to answer with, once the request has been refused; 0 before.
    int Refusal() const { return _refusal; }
    /// Refused for a body beyond its limit, as it arrived or as it unpacked.
    bool IsTooLarge() const;
    const RequestLimits& Limits() const { return _limits; }
    /// The client waits for a go-ahead before it sends the body.
    bool AwaitsContinue() const { return _awaitsContinue && _stage == Stage::Body; }
    /// The whole request, once it is done.
    ReadRequest& Request() { return _request; }
    /// What it holds of the request so far, in bytes, with the room that its buffers keep for more. The
    /// fields of its query count until the reader ends, wherever they have been moved to.
    std::size_t HeldBytes() const { return BufferOf(_pending) + BufferOf(_request.body) + _queryBytes; }

private:
    enum class Stage { Head, Body, ChunkSize, ChunkData, ChunkEnd, Trailers, Done, Refused };

    void Advance();
    void ReadHead(std::string_view head);
    void AddQuery(std::string_view text);
    void Finish();
    void Refuse(int status);
    /// Takes a line of the pending bytes, without its end; false if none has come whole yet.
    bool TakeLine(std::string& line, std::size_t longest);
    /// Moves what has come of the body, or of its chunk, into the body; true once all of it has.
    bool TakeBody();

    RequestLimits _limits;
    Stage _stage = Stage::Head;
    int _refusal = 0;
    bool _awaitsContinue = false, _gzip = false;
    std::string _contentType;
    std::string _pending;
    std::size_t _bodyLeft = 0;
    std::size_t _trailerBytes = 0;
    std::size_t _queryBytes = 0;
    ReadRequest _request;
};

/// Decodes %XX escapes, and a "+" as a space if asked.
std::string DecodeUrlText(std::string_view text, bool plusIsSpace);

} // namespace local_server
