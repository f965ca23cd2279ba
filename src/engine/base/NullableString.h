#pragma once

#include <fmt/core.h>

#include <string>

namespace engine {

/// A text of a record, for which JSON tells null from empty. It starts null, and a null one reads as empty.
class NullableString : public std::string {
public:
    NullableString() = default;
    NullableString(std::nullptr_t) {}
    NullableString(std::string text) : std::string(std::move(text)), _given(true) {}
    NullableString(const char* text) : std::string(text), _given(true) {}

    bool IsNull() const { return !_given && empty(); }

private:
    bool _given = false;
};

} // namespace engine

template <>
struct fmt::formatter<engine::NullableString> : fmt::formatter<fmt::string_view> {};
template <>
struct std::hash<engine::NullableString> : std::hash<std::string> {};
