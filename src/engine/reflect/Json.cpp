/*
 * Writes JSON values as compact text, converts them to the kinds that readers ask for, and looks
 * up or changes the members of objects and arrays. Writing goes down the tree and appends to one
 * string. The number and truth readers are lenient and also accept suitable texts, while the other
 * accessors insist on the exact kind and throw otherwise. Lookups go through the members in order,
 * since an object is a plain list that keeps its order and may hold a name twice.
 */
#include "engine/reflect/Json.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

// Succeeds only if the number takes up the entire text, so "12a", " 12" and an empty text are
// refused.
template <class T>
bool ParseWhole(std::string_view text, T& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// `Variant` may be const or not, and the returned reference follows it, so one function serves
// both kinds of accessor.
template <class T, class Variant>
auto& Expect(Variant& value, const char* kind) {
    auto* found = std::get_if<T>(&value);
    if (!found) Fail("expected {}", kind);
    return *found;
}

// The two strings run in parallel: a character's position in the first gives its letter in the
// second. A newline is at 4, and so is 'n'. Additions must go into both.
constexpr std::string_view kSpecial = "\"\\\b\f\n\r\t";
constexpr std::string_view kEscapes = "\"\\bfnrt";

// The cast matters where `char` is signed: bytes of non-ASCII letters would be negative and pass
// for control characters.
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20; }

void AppendText(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        if (const std::size_t special = kSpecial.find(c); special != kSpecial.npos)
            out += {'\\', kEscapes[special]};
        else if (IsControl(c))
            out += fmt::format("\\u{:04x}", static_cast<int>(c));
        else
            out += c;
    }
    out += '"';
}

/// The shortest digits that read back exactly. JSON has no words for the three other values, so they go as
/// text.
template <class T>
void AppendReal(std::string& out, T value) {
    if (!std::isfinite(value))
        return AppendText(out, std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity");
    std::string digits = fmt::format("{}", value);
    // The point keeps a real number from being read back as an integer. 5 becomes "5.0", and
    // "1e+20" becomes "1.0e+20", with the point put before the exponent.
    if (digits.find('.') == digits.npos) digits.insert(std::min(digits.find('e'), digits.size()), ".0");
    out += digits;
}

} // namespace

std::size_t Json::WrittenSize(std::string_view text) {
    std::size_t size = 2;
    for (const char c : text) size += kSpecial.find(c) != kSpecial.npos ? 2 : IsControl(c) ? 6 : 1;
    return size;
}

std::size_t Json::Values() const {
    std::size_t count = 0;
    // Member names are not counted: [1, {"a": 2}] holds four values, namely the array, the 1, the
    // object and the 2.
    ForEachValue([&](const Json&) { ++count; });
    return count;
}

void Json::AppendTo(std::string& out) const {
    if (IsArray()) {
        out += '[';
        for (const Json& item : AsArray()) {
            // The first item is known by its address, so the loop has to go by reference.
            if (&item != AsArray().data()) out += ',';
            item.AppendTo(out);
        }
        out += ']';
    } else if (IsObject()) {
        out += '{';
        for (const auto& member : AsObject()) {
            if (&member != AsObject().data()) out += ',';
            AppendText(out, member.first);
            out += ':';
            member.second.AppendTo(out);
        }
        out += '}';
    } else if (IsString()) {
        AppendText(out, AsString());
    } else if (const auto* single = std::get_if<float>(&_value)) {
        // Floats are kept apart from doubles so that 0.1f is written as 0.1 and not with the extra
        // digits that widening it would show.
        AppendReal(out, *single);
    } else if (const auto* real = std::get_if<double>(&_value)) {
        AppendReal(out, *real);
    } else if (IsNumber()) {
        // Both real kinds have been dealt with, so this is a whole number and `AsInt` returns it
        // unchanged.
        out += std::to_string(AsInt());
    } else {
        out += IsNull() ? "null" : AsBool() ? "true" : "false";
    }
}

std::string Json::Dump() const {
    std::string text;
    AppendTo(text);
    return text;
}

bool Json::IsNumber() const {
    return std::holds_alternative<std::int64_t>(_value) || std::holds_alternative<float>(_value) ||
           std::holds_alternative<double>(_value);
}

bool Json::AsBool() const {
    // Any number but zero is true. Of texts, exactly "true" and "false" are taken.
    if (IsNumber()) return AsDouble() != 0;
    if (*this == "true" || *this == "false") return *this == "true";
    return Expect<bool>(_value, "true or false");
}

std::int64_t Json::AsInt() const {
    if (const auto* whole = std::get_if<std::int64_t>(&_value)) return *whole;
    // Tried before the way through `double`, which would round whole numbers beyond 2^53. A text
    // such as "2.5" fails here and goes on.
    if (std::int64_t whole = 0; IsString() && ParseWhole(AsString(), whole)) return whole;
    const double real = AsDouble();
    // Put as a negation so that NaN, which compares false with everything, is refused too.
    if (!(std::abs(real) < 0x1p63)) Fail("{} is out of range", real);
    // Rounds to the nearest whole number, and by default halves to the even one: 2.5 gives 2 and
    // 3.5 gives 4.
    return std::llrint(real);
}

double Json::AsDouble() const {
    if (const auto* whole = std::get_if<std::int64_t>(&_value)) return static_cast<double>(*whole);
    if (const auto* single = std::get_if<float>(&_value)) return *single;
    // This also takes back "NaN", "Infinity" and "-Infinity", the texts that `AppendReal` writes
    // for those values.
    if (double real = 0; IsString() && ParseWhole(AsString(), real)) return real;
    return Expect<double>(_value, "a number");
}

const std::string& Json::AsString() const { return Expect<std::string>(_value, "a text"); }
std::string Json::TakeString() { return std::move(Expect<std::string>(_value, "a text")); }
const Json::Array& Json::AsArray() const { return Expect<Array>(_value, "an array"); }
Json::Array& Json::AsArray() { return Expect<Array>(_value, "an array"); }
const Json::Members& Json::AsObject() const { return Expect<Members>(_value, "an object"); }
Json::Members& Json::AsObject() { return Expect<Members>(_value, "an object"); }

// If a name occurs twice, the first member is found. The pointer holds until the object's members
// change.
const Json* Json::Find(std::string_view key) const {
    if (IsObject())
        for (const auto& [name, value] : AsObject())
            if (name == key) return &value;
    return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
    // One shared null stands for whatever is missing, so lookups can be chained: json["a"]["b"] is
    // null even if "a" is absent.
    static const Json kNull;
    const Json* found = Find(key);
    return found ? *found : kNull;
}

// An existing member keeps its place and gets the new value; a new one goes to the end. Throws if
// this is neither null nor an object. The reference may dangle once another member is added.
Json& Json::Set(std::string_view key, Json value) {
    if (IsNull()) _value = Members();
    for (auto& [name, present] : AsObject())
        if (name == key) return present = std::move(value);
    return AsObject().emplace_back(key, std::move(value)).second;
}

Json& Json::Push(Json value) {
    if (IsNull()) _value = Array();
    return AsArray().emplace_back(std::move(value));
}

// Removes every member with that name, and returns false if there was none or this is no object.
bool Json::Remove(std::string_view key) {
    return IsObject() &&
           std::erase_if(AsObject(), [&](const auto& member) { return member.first == key; }) > 0;
}

} // namespace engine
