#pragma once

#include "engine/base/List.h"

#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// What one text may make a reader build. The defaults suit the game's own files; text from outside is read
/// under tighter ones.
struct JsonLimits {
    std::size_t depth = 128;
    /// Values of every kind, arrays and objects included.
    std::size_t elements = SIZE_MAX;
    /// Of all texts and member names together.
    std::size_t textBytes = SIZE_MAX;
};

/// Thrown for text that would make the reader build more than its limits allow.
class JsonTooLarge : public Error {
public:
    /// The limit that the text goes past.
    enum class Bound { Depth, Elements, TextBytes };

    JsonTooLarge(Bound bound, std::size_t most, const std::string& message)
        : Error(message), bound(bound), most(most) {}

    Bound bound;
    /// That limit's value.
    std::size_t most;
};

/// A JSON value. Members keep their order; asking for the wrong kind throws.
class Json {
public:
    using Array = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool value) : _value(value) {}
    template <std::integral T>
    Json(T value) : _value(static_cast<std::int64_t>(value)) {}
    Json(float value) : _value(value) {}
    Json(double value) : _value(value) {}
    Json(std::string value) : _value(std::move(value)) {}
    Json(const char* value) : _value(std::string(value)) {}
    Json(Array items) : _value(std::move(items)) {}
    Json(Members members) : _value(std::move(members)) {}

    /// Throws for malformed text, and for text that would go beyond the limits.
    static Json Parse(std::string_view text, JsonLimits limits = {});
    /// Compact.
    std::string Dump() const;
    /// The bytes that `Dump` writes for that text, its quotes included, without writing it.
    static std::size_t WrittenSize(std::string_view text);
    /// The values that this holds, itself among them, as `JsonLimits::elements` counts them.
    std::size_t Values() const;
    /// Calls `visit` with this and each value that it holds, however deep, without recursion.
    template <class F>
    void ForEachValue(const F& visit) const {
        std::vector<const Json*> open{this};
        while (!open.empty()) {
            const Json& value = *open.back();
            open.pop_back();
            visit(value);
            if (value.IsArray())
                for (const Json& item : value.AsArray()) open.push_back(&item);
            else if (value.IsObject())
                for (const auto& member : value.AsObject()) open.push_back(&member.second);
        }
    }

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool IsBool() const { return std::holds_alternative<bool>(_value); }
    bool IsNumber() const;
    bool IsString() const { return std::holds_alternative<std::string>(_value); }
    bool IsArray() const { return std::holds_alternative<Array>(_value); }
    bool IsObject() const { return std::holds_alternative<Members>(_value); }

    bool AsBool() const;
    /// The number readers also take decimal strings.
    std::int64_t AsInt() const;
    double AsDouble() const;
    const std::string& AsString() const;
    /// Moves its text out, leaving it an empty text.
    std::string TakeString();
    const Array& AsArray() const;
    Array& AsArray();
    const Members& AsObject() const;
    Members& AsObject();

    /// Null if this is no object or lacks the key.
    const Json* Find(std::string_view key) const;
    /// A null value if this is no object or lacks the key.
    const Json& operator[](std::string_view key) const;
    /// These two turn a null value into an object or an array.
    Json& Set(std::string_view key, Json value);
    Json& Push(Json value);
    bool Remove(std::string_view key);

    bool operator==(const Json&) const = default;

private:
    void AppendTo(std::string& out) const;

    std::variant<std::monostate, bool, std::int64_t, float, double, std::string, Array, Members> _value;
};

} // namespace engine
