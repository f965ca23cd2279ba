#include "engine/reflect/Json.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

constexpr std::size_t kMaxDepth = 128;

/// Builds the value from the parser's events, without recursion.
class Builder : public nlohmann::json_sax<nlohmann::json> {
public:
    Json root;

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_unsigned(std::uint64_t value) override {
        return Add(std::in_range<std::int64_t>(value) ? Json(value) : Json(static_cast<double>(value)));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool key(std::string& name) override {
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
    Json& Place(Json value) {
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
        if (_open.size() == kMaxDepth) Fail("JSON nested more than {} deep", kMaxDepth);
        _open.push_back(&Place(std::move(container)));
        return true;
    }
    bool Close() {
        _open.pop_back();
        return true;
    }

    std::vector<Json*> _open;
    std::string _key;
};

} // namespace

Json Json::Parse(std::string_view text) {
    Builder builder;
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.root);
}

} // namespace engine
