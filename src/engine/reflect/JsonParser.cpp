#include "engine/reflect/Json.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

template <class... Args>
[[noreturn]] void TooLarge(fmt::format_string<Args...> format, Args&&... args) {
    throw JsonTooLarge(fmt::format(format, std::forward<Args>(args)...));
}

/// Builds the value from the parser's events, without recursion, and stops as soon as it would go beyond its
/// limits.
class Builder : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit Builder(JsonLimits limits) : _limits(limits) {}

    Json root;

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_unsigned(std::uint64_t value) override {
        return Add(std::in_range<std::int64_t>(value) ? Json(value) : Json(static_cast<double>(value)));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override {
        Spend(value.size());
        return Add(std::move(value));
    }
    bool binary(binary_t&) override { return false; }
    bool key(std::string& name) override {
        Spend(name.size());
        _key = std::move(name);
        return true;
    }
    bool start_object(std::size_t) override { return Open(Json::Members()); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        // The library's message goes on to quote the text, which may hold a secret.
        std::string_view message = error.what();
        message.remove_prefix(message.find("] ") + 2);
        Fail("malformed JSON: {}", message.substr(0, message.find("; last read")));
    }

private:
    void Spend(std::size_t textBytes) {
        if (textBytes > _textLeft) TooLarge("JSON holds more than {} bytes of text", _limits.textBytes);
        _textLeft -= textBytes;
    }
    Json& Place(Json value) {
        if (++_elements > _limits.elements) TooLarge("JSON holds more than {} values", _limits.elements);
        if (_open.empty()) return root = std::move(value);
        Json& parent = *_open.back();
        if (parent.IsArray()) return parent.Push(std::move(value));
        return parent.AsObject().emplace_back(std::move(_key), std::move(value)).second;
    }
    bool Add(Json value) {
        Place(std::move(value));
        return true;
    }
    bool Open(Json container) {
        if (_open.size() >= _limits.depth) TooLarge("JSON nested more than {} deep", _limits.depth);
        _open.push_back(&Place(std::move(container)));
        return true;
    }
    bool Close() {
        _open.pop_back();
        return true;
    }

    const JsonLimits _limits;
    std::size_t _elements = 0;
    std::size_t _textLeft = _limits.textBytes;
    std::vector<Json*> _open;
    std::string _key;
};

} // namespace

Json Json::Parse(std::string_view text, JsonLimits limits) {
    Builder builder(limits);
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.root);
}

} // namespace engine
