/*
 * Turns the bytes of a connection into one HTTP request, however they are cut up on arrival. Feed
 * adds them to the pending bytes, and Advance moves through the stages, taking from the front what
 * each one needs. ReadHead chooses between a body of known length and a chunked one; both gather
 * in the request's body until Finish unpacks it and splits its form fields. Refuse can end the
 * reading at any stage before that, and also from within Finish, and drops all that was gathered.
 */
#include "local_server/RequestReader.h"

#include "engine/files/Compression.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/text/Unicode.h"

#include <charconv>

namespace local_server {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::size_t kLongestChunkLine = 1 << 10;

enum Status {
    kBadRequest = 400,
    kTooLarge = 413,
    kMethodNotAllowed = 405,
    kUnsupportedEncoding = 415,
    kHeadTooLarge = 431,
    kNotImplemented = 501,
    kVersionNotSupported = 505,
};

std::string_view Trim(std::string_view text) {
    const std::size_t start = std::min(text.find_first_not_of(" \t"), text.size());
    const std::size_t end = text.find_last_not_of(" \t");
    return end == text.npos ? std::string_view() : text.substr(start, end + 1 - start);
}

bool Is(std::string_view a, std::string_view b) { return engine::detail::EqualIgnoringCase(a, b); }

// Splits at "&" and "=" before decoding, so that an escaped separator stays part of its text:
// "a=1%262&b" gives a the value "1&2" and b an empty one.
void ParseQuery(std::string_view text, engine::Map<std::string, std::string>& fields) {
    for (const std::string& pair : engine::unicode::Split(text, "&")) {
        if (pair.empty()) continue;
        const std::size_t equals = std::min(pair.find('='), pair.size());
        fields.Set(DecodeUrlText(std::string_view(pair).substr(0, equals), true),
                   DecodeUrlText(std::string_view(pair).substr(std::min(equals + 1, pair.size())), true));
    }
}

/// A parameter of a header's value, as in `form-data; name="file"`; empty if absent.
std::string_view Parameter(std::string_view value, std::string_view name) {
    // Starts at the first semicolon, so the value's own leading word, such as "form-data", is
    // never taken for a parameter.
    for (std::size_t start = value.find(';'); start != value.npos;) {
        const std::size_t end = std::min(value.find(';', start + 1), value.size());
        const std::string_view item = Trim(value.substr(start + 1, end - start - 1));
        if (const std::size_t equals = item.find('=');
            equals != item.npos && Is(item.substr(0, equals), name)) {
            std::string_view found = item.substr(equals + 1);
            if (found.size() >= 2 && found.front() == '"' && found.back() == '"')
                found = found.substr(1, found.size() - 2);
            return found;
        }
        start = end < value.size() ? end : value.npos;
    }
    return {};
}

/// The value of a header among the lines of a head; empty if absent.
std::string_view HeaderOf(std::string_view head, std::string_view name) {
    // The result is a view into the head, so it lasts only as long as the head's text does.
    for (std::size_t start = 0; start < head.size();) {
        const std::size_t end = std::min(head.find(kLineEnd, start), head.size());
        const std::string_view line = head.substr(start, end - start);
        if (const std::size_t colon = line.find(':'); colon != line.npos && Is(line.substr(0, colon), name))
            return Trim(line.substr(colon + 1));
        start = end + kLineEnd.size();
    }
    return {};
}

/// Frees what it holds, which assigning an empty one would keep for later.
template <class T>
void LetGo(T& held) {
    // The buffer moves into a local, which frees it on return.
    [[maybe_unused]] const T gone = std::move(held);
    held = T();
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::string DecodeUrlText(std::string_view text, bool plusIsSpace) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escape that is cut short or has a wrong digit stays as it is. "%41" becomes 4 * 16 +
        // 1 = 65, an "A"; what an escape yields is not decoded again, so "%2541" ends as "%41".
        if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
            HexDigit(text[i + 2]) >= 0) {
            decoded += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            decoded += plusIsSpace && text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

// Finish gives the same status when a gzip body cannot be unpacked, so that counts here too.
bool RequestReader::IsTooLarge() const { return _refusal == kTooLarge; }

void RequestReader::Feed(std::string_view bytes) {
    if (_stage == Stage::Done || _stage == Stage::Refused) return;
    _pending.append(bytes);
    Advance();
}

// The whole request goes, not only its body, as the form's views point into that body. A view of
// the request or of the pending bytes must not be used after this call.
void RequestReader::Refuse(int status) {
    _refusal = status;
    _stage = Stage::Refused;
    LetGo(_pending);
    LetGo(_request);
    _queryBytes = 0;
}

void RequestReader::AddQuery(std::string_view text) {
    ParseQuery(text, _request.query);
    // Counted afresh over the whole map, because the query of the target and a form-encoded body
    // both end up in it. Each field costs two string objects and whatever buffers they own.
    _queryBytes = 0;
    for (const auto& [name, value] : _request.query)
        _queryBytes += 2 * sizeof(std::string) + BufferOf(name) + BufferOf(value);
}

bool RequestReader::TakeLine(std::string& line, std::size_t longest) {
    const std::size_t end = _pending.find(kLineEnd);
    // False means either that more bytes are needed or that the line was too long and the request
    // is now refused; a caller that cares has to look at the stage.
    if (end == _pending.npos || end > longest) {
        if (_pending.size() > longest) Refuse(kBadRequest);
        return false;
    }
    line = _pending.substr(0, end);
    _pending.erase(0, end + kLineEnd.size());
    return true;
}

bool RequestReader::TakeBody() {
    // With nothing left to take this is true at once, which is how a request without a body
    // completes. Bytes beyond the body stay pending, for the framing that follows a chunk.
    const std::size_t taken = std::min(_bodyLeft, _pending.size());
    _request.body.append(_pending, 0, taken);
    _pending.erase(0, taken);
    _bodyLeft -= taken;
    return _bodyLeft == 0;
}

void RequestReader::Advance() {
    // Goes round until a stage lacks bytes or the request ends, so a single Feed may carry it
    // through all its stages. A break leaves only the switch and goes on with the next stage.
    for (std::string line;;) {
        switch (_stage) {
        case Stage::Head: {
            const std::size_t end = _pending.find("\r\n\r\n");
            if (end == _pending.npos || end > _limits.headBytes) {
                if (_pending.size() > _limits.headBytes) Refuse(kHeadTooLarge);
                return;
            }
            // A copy, since the erase below would shift the bytes under a view, and a refusal in
            // ReadHead frees them.
            const std::string head = _pending.substr(0, end);
            _pending.erase(0, end + 4);
            ReadHead(head);
            break;
        }
        case Stage::Body:
            if (!TakeBody()) return;
            Finish();
            break;
        case Stage::ChunkSize: {
            if (!TakeLine(line, kLongestChunkLine)) return;
            // Extensions after a semicolon are ignored: "1a;x=y" gives the digits "1a", a chunk of
            // 26 bytes.
            const std::string_view digits = Trim(std::string_view(line).substr(0, line.find(';')));
            std::size_t size = 0;
            const auto [last, error] =
                std::from_chars(digits.data(), digits.data() + digits.size(), size, 16);
            // from_chars stops quietly at the first character that is no hex digit, so "1g" is
            // caught only by checking that it reached the end.
            if (digits.empty() || error != std::errc() || last != digits.data() + digits.size())
                return Refuse(kBadRequest);
            // The body never exceeds the limit, as each chunk passes here before it is taken, so
            // the subtraction cannot wrap. Adding the size to the body's length instead could
            // overflow.
            if (size > _limits.bodyBytes - _request.body.size()) return Refuse(kTooLarge);
            _bodyLeft = size;
            _stage = size == 0 ? Stage::Trailers : Stage::ChunkData;
            break;
        }
        case Stage::ChunkData:
            if (!TakeBody()) return;
            _stage = Stage::ChunkEnd;
            break;
        // The line end after a chunk's data is not part of its size and must not reach the body.
        case Stage::ChunkEnd:
            if (_pending.size() < kLineEnd.size()) return;
            if (!_pending.starts_with(kLineEnd)) return Refuse(kBadRequest);
            _pending.erase(0, kLineEnd.size());
            _stage = Stage::ChunkSize;
            break;
        case Stage::Trailers:
            // All trailers share one allowance. The count includes line ends, so it can pass the
            // limit: a line of 16384 bytes under that limit counts 16386. The inner minimum then
            // leaves 0, which still lets the closing empty line through, where a plain subtraction
            // would wrap.
            if (!TakeLine(line, _limits.headBytes - std::min(_trailerBytes, _limits.headBytes))) {
                // TakeLine refuses as a bad request; trailers that are too long get the status of
                // a head that is too large.
                if (_stage == Stage::Refused) _refusal = kHeadTooLarge;
                return;
            }
            _trailerBytes += line.size() + kLineEnd.size();
            if (line.empty()) Finish();
            break;
        case Stage::Done:
        case Stage::Refused: return;
        }
    }
}

void RequestReader::ReadHead(std::string_view head) {
    const std::size_t lineEnd = std::min(head.find(kLineEnd), head.size());
    const engine::List<std::string> words = engine::unicode::Split(head.substr(0, lineEnd), " ");
    if (words.size() != 3 || !words[1].starts_with('/')) return Refuse(kBadRequest);
    if (words[2] != "HTTP/1.1" && words[2] != "HTTP/1.0") return Refuse(kVersionNotSupported);
    _request.method = words[0];
    if (_request.method != "GET" && _request.method != "POST" && _request.method != "HEAD")
        return Refuse(kMethodNotAllowed);
    const std::string_view target = words[1];
    const std::size_t question = std::min(target.find('?'), target.size());
    // The target is split before decoding, so "%3F" stays in the path as a question mark. A plus
    // means a space only in the query.
    _request.path = DecodeUrlText(target.substr(0, question), false);
    AddQuery(target.substr(std::min(question + 1, target.size())));

    const std::string_view fields = head.substr(std::min(lineEnd + kLineEnd.size(), head.size()));
    int count = 0;
    for (std::size_t start = 0; start < fields.size(); ++count) {
        const std::size_t end = std::min(fields.find(kLineEnd, start), fields.size());
        const std::string_view line = fields.substr(start, end - start);
        const std::size_t colon = line.find(':');
        // A line that continues the one before, or a name with blanks in it, is refused as it once confused
        // servers and proxies about where a request ends.
        if (colon == 0 || colon == line.npos || line.substr(0, colon).find_first_of(" \t") != line.npos)
            return Refuse(kBadRequest);
        start = end + kLineEnd.size();
    }
    if (count > _limits.headers) return Refuse(kHeadTooLarge);

    const std::string_view length = HeaderOf(fields, "Content-Length");
    const std::string_view transfer = HeaderOf(fields, "Transfer-Encoding");
    const std::string_view encoding = HeaderOf(fields, "Content-Encoding");
    // Kept as a string of its own because Finish needs it after the head is gone.
    _contentType = HeaderOf(fields, "Content-Type");
    _awaitsContinue = Is(HeaderOf(fields, "Expect"), "100-continue");
    if (!encoding.empty() && !Is(encoding, "identity") && !Is(encoding, "gzip") && !Is(encoding, "x-gzip"))
        return Refuse(kUnsupportedEncoding);
    _gzip = Is(encoding, "gzip") || Is(encoding, "x-gzip");
    if (!transfer.empty()) {
        // A length beside a transfer encoding would give the body two possible ends.
        if (!length.empty()) return Refuse(kBadRequest);
        if (!Is(transfer, "chunked")) return Refuse(kNotImplemented);
        _stage = Stage::ChunkSize;
        return;
    }
    std::size_t size = 0;
    const auto [last, error] = std::from_chars(length.data(), length.data() + length.size(), size);
    // Comes before the check for malformed numbers, so that a length too big for the type is
    // answered as too large. Without a length, the size stays 0 and the body is empty.
    if (!length.empty() && (error == std::errc::result_out_of_range || size > _limits.bodyBytes))
        return Refuse(kTooLarge);
    if (!length.empty() && (error != std::errc() || last != length.data() + length.size()))
        return Refuse(kBadRequest);
    _bodyLeft = size;
    _stage = Stage::Body;
}

void RequestReader::Finish() {
    LetGo(_pending);
    // Set before the body is unpacked and parsed, so that a refusal below can still replace it.
    _stage = Stage::Done;
    if (_gzip) {
        try {
            // Unpacking has to come before the form is split, since the form's views must point
            // into the final body.
            const engine::Bytes inflated = engine::Compression::Decompress(
                engine::AsBytes(_request.body), engine::Compression::Format::Gzip, _limits.bodyBytes);
            _request.body.assign(engine::AsText(inflated));
        } catch (const engine::Error&) {
            // Damaged, cut short or unpacking beyond the limit: nothing of it is used.
            return Refuse(kTooLarge);
        }
    }
    const std::string_view type = Trim(std::string_view(_contentType).substr(0, _contentType.find(';')));
    if (Is(type, "application/x-www-form-urlencoded") && _request.method == "POST")
        return AddQuery(_request.body);
    if (!Is(type, "multipart/form-data")) return;

    const std::string_view boundary = Parameter(_contentType, "boundary");
    // The leading line end belongs to the delimiter, which keeps it out of the content of the part
    // before.
    const std::string delimiter = fmt::format("\r\n--{}", boundary);
    // The first delimiter may open the body, without the line end before it.
    const std::string_view body = _request.body;
    std::size_t at = body.starts_with(delimiter.substr(2)) ? 0 : body.find(delimiter);
    if (boundary.empty() || at == body.npos) return Refuse(kBadRequest);
    // Moves just past the first delimiter. With the boundary "X" it is 5 bytes long, but only 3
    // when "--X" opens the body.
    at += at == 0 && body.starts_with(delimiter.substr(2)) ? delimiter.size() - 2 : delimiter.size();
    // Two dashes right after a delimiter mark the last one; what follows them is ignored.
    for (int parts = 0; !body.substr(at).starts_with("--"); ++parts) {
        if (!body.substr(at).starts_with(kLineEnd) || parts >= _limits.formParts) return Refuse(kBadRequest);
        at += kLineEnd.size();
        const std::size_t headEnd = body.find("\r\n\r\n", at);
        if (headEnd == body.npos) return Refuse(kBadRequest);
        const std::size_t contentStart = headEnd + 4;
        const std::size_t next = body.find(delimiter, contentStart);
        if (next == body.npos) return Refuse(kBadRequest);
        const std::string_view name =
            Parameter(HeaderOf(body.substr(at, headEnd - at), "Content-Disposition"), "name");
        if (name.empty()) return Refuse(kBadRequest);
        // The content is not copied: changing the body's text later would leave these views
        // dangling.
        _request.form.Set(std::string(name), body.substr(contentStart, next - contentStart));
        at = next + delimiter.size();
    }
}

} // namespace local_server
