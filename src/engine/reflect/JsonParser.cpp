#include "engine/reflect/Json.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

[[noreturn]] void TooLarge(JsonTooLarge::Bound bound, fmt::format_string<std::size_t&> format,
                           std::size_t most) {
    throw JsonTooLarge(bound, most, fmt::format(format, most));
}

/// Reads JSON as RFC 8259 has it, without recursion, and stops as soon as the value would go beyond its
/// limits. A level's records are read with it many thousand times as it opens, so it goes through the text
/// once and builds each value in its place, copying what a string holds as it stands in runs. A message
/// names the offset only, never the text, which may hold a secret.
class Parser {
public:
    Parser(std::string_view text, JsonLimits limits) : _text(text), _limits(limits) {}

    Json Run() {
        Json root;
        Space();
        Value(root);
        while (true) {
            Space();
            if (_open.empty()) break;
            Json& container = *_open.back();
            const bool isArray = container.IsArray();
            // The first item of a container that has just opened comes without a comma.
            if (!std::exchange(_opened, false)) {
                if (Take(isArray ? ']' : '}')) {
                    _open.pop_back();
                    continue;
                }
                if (!Take(',')) Malformed(isArray ? "expected ',' or ']'" : "expected ',' or '}'");
                Space();
            }
            Value(Next(container, isArray));
        }
        if (_at != _text.size()) Malformed("expected the end of the text");
        return root;
    }

private:
    [[noreturn]] void Malformed(std::string_view what) const {
        Fail("malformed JSON: {} at byte {}", _at < _text.size() ? what : "unexpected end", _at);
    }
    void Space() {
        while (_at < _text.size() &&
               (_text[_at] == ' ' || _text[_at] == '\n' || _text[_at] == '\r' || _text[_at] == '\t'))
            ++_at;
    }
    bool Take(char expected) {
        if (_at >= _text.size() || _text[_at] != expected) return false;
        ++_at;
        return true;
    }
    void Spend(std::size_t textBytes) {
        if (textBytes > _textLeft)
            TooLarge(JsonTooLarge::Bound::TextBytes, "JSON holds more than {} bytes of text",
                     _limits.textBytes);
        _textLeft -= textBytes;
    }
    void Count() {
        if (++_elements > _limits.elements)
            TooLarge(JsonTooLarge::Bound::Elements, "JSON holds more than {} values", _limits.elements);
    }
    /// The place of the next item of a container, after its key for an object's.
    Json& Next(Json& container, bool isArray) {
        if (isArray) return container.Push(Json());
        std::string key = String();
        Spend(key.size());
        Space();
        if (!Take(':')) Malformed("expected ':'");
        Space();
        return container.AsObject().emplace_back(std::move(key), Json()).second;
    }
    /// Reads a value into its place. A container that has items is left open, for the loop to fill.
    void Value(Json& place) {
        Count();
        if (_at >= _text.size()) Malformed("expected a value");
        switch (_text[_at]) {
        case '{':
        case '[': {
            if (_open.size() >= _limits.depth)
                TooLarge(JsonTooLarge::Bound::Depth, "JSON nested more than {} deep", _limits.depth);
            const bool isArray = _text[_at++] == '[';
            place = isArray ? Json(Json::Array()) : Json(Json::Members());
            Space();
            if (Take(isArray ? ']' : '}')) return;
            _open.push_back(&place);
            _opened = true;
            return;
        }
        case '"': {
            std::string text = String();
            Spend(text.size());
            place = std::move(text);
            return;
        }
        case 't': return Word("true", true, place);
        case 'f': return Word("false", false, place);
        case 'n': return Word("null", nullptr, place);
        default: place = Number();
        }
    }
    void Word(std::string_view word, Json value, Json& place) {
        if (_text.substr(_at, word.size()) != word) Malformed("expected a value");
        _at += word.size();
        place = std::move(value);
    }
    Json Number() {
        const std::size_t start = _at;
        const auto digits = [&] {
            const std::size_t first = _at;
            while (_at < _text.size() && _text[_at] >= '0' && _text[_at] <= '9') ++_at;
            return _at - first;
        };
        Take('-');
        const std::size_t whole = _at;
        if (!digits()) Malformed("expected a value");
        if (_text[whole] == '0' && _at - whole > 1) Malformed("expected no leading zero");
        bool integral = true;
        if (Take('.')) {
            integral = false;
            if (!digits()) Malformed("expected a digit after the point");
        }
        if (Take('e') || Take('E')) {
            integral = false;
            if (!Take('+')) Take('-');
            if (!digits()) Malformed("expected a digit in the exponent");
        }
        const char* const first = _text.data() + start;
        const char* const last = _text.data() + _at;
        if (integral) {
            std::int64_t value = 0;
            if (std::from_chars(first, last, value).ec == std::errc()) return value;
            std::uint64_t large = 0;
            if (*first != '-' && std::from_chars(first, last, large).ec == std::errc())
                return static_cast<double>(large);
        }
        double value = 0;
        if (std::from_chars(first, last, value).ec == std::errc()) return value;
        // Too small for a double is zero; too large is no number that a reader could use.
        const double rounded = std::strtod(std::string(first, last).c_str(), nullptr);
        if (!std::isfinite(rounded)) Malformed("number overflow");
        return rounded;
    }
    unsigned Hex4() {
        if (_text.size() - _at < 4) Malformed("expected four hex digits");
        unsigned value = 0;
        const auto [end, error] = std::from_chars(_text.data() + _at, _text.data() + _at + 4, value, 16);
        if (error != std::errc() || end != _text.data() + _at + 4) Malformed("expected four hex digits");
        _at += 4;
        return value;
    }
    static void Append(std::string& out, char32_t code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    /// The length of the well-formed UTF-8 sequence that starts there, or 0.
    std::size_t Utf8Length() const {
        const auto byte = [&](std::size_t offset) -> unsigned {
            return _at + offset < _text.size() ? static_cast<unsigned char>(_text[_at + offset]) : 0;
        };
        const auto follows = [&](std::size_t offset, unsigned low = 0x80, unsigned high = 0xBF) {
            return byte(offset) >= low && byte(offset) <= high;
        };
        const unsigned lead = byte(0);
        if (lead >= 0xC2 && lead <= 0xDF) return follows(1) ? 2 : 0;
        if (lead >= 0xE0 && lead <= 0xEF) {
            const bool second = lead == 0xE0   ? follows(1, 0xA0)
                                : lead == 0xED ? follows(1, 0x80, 0x9F)
                                               : follows(1);
            return second && follows(2) ? 3 : 0;
        }
        if (lead >= 0xF0 && lead <= 0xF4) {
            const bool second = lead == 0xF0   ? follows(1, 0x90)
                                : lead == 0xF4 ? follows(1, 0x80, 0x8F)
                                               : follows(1);
            return second && follows(2) && follows(3) ? 4 : 0;
        }
        return 0;
    }
    /// Where the string that starts here ends as it is written: at its first quote that no backslash escapes,
    /// or at the end of the text.
    std::size_t WrittenEnd() const {
        const char* const text = _text.data();
        for (std::size_t from = _at; from < _text.size();) {
            const auto* quote = static_cast<const char*>(std::memchr(text + from, '"', _text.size() - from));
            if (!quote) break;
            const std::size_t at = static_cast<std::size_t>(quote - text);
            std::size_t slashes = 0;
            while (at - slashes > _at && text[at - slashes - 1] == '\\') ++slashes;
            if (slashes % 2 == 0) return at;
            from = at + 1;
        }
        return _text.size();
    }
    std::string String() {
        if (!Take('"')) Malformed("expected a string");
        const char* const text = _text.data();
        const std::size_t size = _text.size();
        // Room for the string as it is written, which its escapes only shorten: grown piece by piece, it
        // would keep room for up to twice its length for as long as the value is kept.
        std::string out;
        out.reserve(WrittenEnd() - _at);
        while (true) {
            // A run of bytes that stand as they are, letters of any script included, is copied at once.
            const std::size_t plain = _at;
            while (true) {
                while (_at < size && kPlain[static_cast<unsigned char>(text[_at])]) ++_at;
                if (_at >= size || static_cast<unsigned char>(text[_at]) < 0x80) break;
                const std::size_t length = Utf8Length();
                if (!length) Malformed("invalid UTF-8 in a string");
                _at += length;
            }
            out.append(text + plain, _at - plain);
            if (_at >= size) Malformed("unterminated string");
            const auto next = static_cast<unsigned char>(text[_at]);
            if (next == '"') {
                ++_at;
                return out;
            }
            if (next < 0x20) Malformed("control character in a string");
            ++_at;
            if (_at >= size) Malformed("unterminated string");
            switch (text[_at++]) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                char32_t code = Hex4();
                if (code >= 0xDC00 && code <= 0xDFFF) Malformed("lone low surrogate");
                if (code >= 0xD800 && code <= 0xDBFF) {
                    if (!Take('\\') || !Take('u')) Malformed("expected a low surrogate");
                    const char32_t low = Hex4();
                    if (low < 0xDC00 || low > 0xDFFF) Malformed("expected a low surrogate");
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                }
                Append(out, code);
                break;
            }
            default: --_at; Malformed("invalid escape");
            }
        }
    }

    /// The bytes that a string holds as they stand: printable ASCII but the quote and the backslash.
    static constexpr std::array<bool, 256> kPlain = [] {
        std::array<bool, 256> plain{};
        for (int c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
        return plain;
    }();

    const std::string_view _text;
    const JsonLimits _limits;
    std::size_t _at = 0;
    std::size_t _elements = 0;
    std::size_t _textLeft = _limits.textBytes;
    std::vector<Json*> _open;
    bool _opened = false;
};

} // namespace

Json Json::Parse(std::string_view text, JsonLimits limits) { return Parser(text, limits).Run(); }

} // namespace engine
