/*
 * Turns the engine's simple values into JSON and back, and does the work on records, inherited
 * fields and template-named listeners that depends on run-time type descriptions. Vectors,
 * rectangles and colours pass through an array of floats, so one pair of helpers serves them. For
 * a record the class is picked first, then the object is made, then its description fills the
 * fields, and an asset's hook runs last. A listener is resolved to a target and a method when
 * content is read, and is invoked later through that pair.
 */
#include "engine/reflect/Codec.h"

#include "engine/assets/Asset.h"
#include "engine/base/Base64.h"

#include <cstring>

namespace engine {
namespace {

// The member names in the order in which the floats lie in memory. A shorter vector uses the front
// of the last list: a `Vec2` has two floats and so takes "x" and "y".
template <class T>
constexpr auto KeysOf() {
    if constexpr (std::same_as<T, Color>)
        return std::array{"r", "g", "b", "a"};
    else if constexpr (std::same_as<T, Rect>)
        return std::array{"x", "y", "width", "height"};
    else
        return std::array{"x", "y", "z", "w"};
}

/// A vector, colour or rectangle as its numbers.
template <class T>
auto FloatsOf(const T& value) {
    // The count comes from the size, so `T` must consist of floats and nothing else. A `Vec3` of
    // 12 bytes gives three.
    std::array<float, sizeof(T) / sizeof(float)> floats;
    std::memcpy(floats.data(), &value, sizeof value);
    return floats;
}

// Starts from the value's present numbers, so what the JSON leaves out stays as it was: {"y": 5}
// read over (1, 2) gives (1, 5).
template <class T>
void ReadAsFloats(T& value, const Json& json) {
    auto floats = FloatsOf(value);
    const auto keys = KeysOf<T>();
    // A short array is accepted and fills the front; a longer one fails before anything is
    // changed.
    if (json.IsArray() && json.AsArray().size() > floats.size())
        Fail("expected at most {} numbers", floats.size());
    for (std::size_t i = 0; i < floats.size(); ++i) {
        // Array items go by position and object members by name in any case. The search does not
        // stop at a match, so of two members with the same name the later one counts.
        const Json* given = nullptr;
        if (json.IsArray())
            given = i < json.AsArray().size() ? &json.AsArray()[i] : nullptr;
        else
            for (const auto& [key, member] : json.AsObject())
                if (detail::EqualIgnoringCase(key, keys[i])) given = &member;
        if (given) floats[i] = static_cast<float>(given->AsDouble());
    }
    value = std::make_from_tuple<T>(floats);
}

template <class T>
Json WriteAsFloats(const T& value) {
    const auto floats = FloatsOf(value);
    Json::Members members;
    for (std::size_t i = 0; i < floats.size(); ++i) members.emplace_back(KeysOf<T>()[i], floats[i]);
    return members;
}

// Lets a text field accept a bare number or truth value, so 5 becomes "5". Arrays and objects
// still fail in `AsString`.
std::string TextOf(const Json& json) {
    return json.IsNumber() || json.IsBool() ? json.Dump() : json.AsString();
}

} // namespace

template <class T>
void PlainCodec<T>::Read(T& value, const Json& json, [[maybe_unused]] ReadContext& context) {
    if constexpr (std::same_as<T, bool>) {
        value = json.AsBool();
    } else if constexpr (std::floating_point<T>) {
        value = static_cast<T>(json.AsDouble());
    } else if constexpr (std::derived_from<T, std::string>) {
        // Moves the text out rather than copying it, which empties the string inside `json`
        // despite the const. The context must therefore allow it, and the same JSON must not be
        // read again afterwards.
        if (json.IsString() && context.TakesTexts())
            value = T(const_cast<Json&>(json).TakeString());
        else
            value = json.IsNull() ? T() : T(TextOf(json));
    } else if constexpr (std::same_as<T, Json>) {
        value = json;
    } else if constexpr (std::same_as<T, Bytes>) {
        value = json.IsNull() ? Bytes() : Base64::Decode(json.AsString());
    } else if constexpr (std::same_as<T, Vec2i>) {
        // Read as floats first, so that fractions are rounded and a missing member keeps its
        // present value.
        Vec2 exact = value;
        ReadAsFloats(exact, json);
        value = {RoundToInt(exact.x), RoundToInt(exact.y)};
    } else {
        if constexpr (std::same_as<T, Color>) {
            if (json.IsString()) {
                const std::optional<Color> parsed = Color::Parse(json.AsString());
                if (!parsed) Fail("\"{}\" is no colour", json.AsString());
                value = *parsed;
                return;
            }
            // An array of three numbers means an opaque colour, whatever alpha was there before; a
            // fourth number overrides this. An object without "a" keeps the old alpha.
            if (json.IsArray()) value.a = 1;
        }
        ReadAsFloats(value, json);
    }
}

template <class T>
Json PlainCodec<T>::Write(const T& value) {
    // The order matters: null has to be told from an empty text before the general conversion to
    // `Json` is tried, and types that have no such conversion end up as floats.
    if constexpr (std::same_as<T, NullableString>)
        return value.IsNull() ? Json() : Json(std::string(value));
    else if constexpr (std::same_as<T, Bytes>)
        return Base64::Encode(value);
    else if constexpr (std::same_as<T, Vec2i>)
        return Json::Members{{"x", value.x}, {"y", value.y}};
    else if constexpr (std::constructible_from<Json, T>)
        return value;
    else
        return WriteAsFloats(value);
}

// The definitions above are visible in this file alone, so a type admitted to the `PlainCodec`
// specialisation in the header also needs a line here, or it will not link.
template struct PlainCodec<bool>;
template struct PlainCodec<float>;
template struct PlainCodec<double>;
template struct PlainCodec<std::string>;
template struct PlainCodec<NullableString>;
template struct PlainCodec<Json>;
template struct PlainCodec<Bytes>;
template struct PlainCodec<Vec2>;
template struct PlainCodec<Vec3>;
template struct PlainCodec<Vec4>;
template struct PlainCodec<Vec2i>;
template struct PlainCodec<Color>;
template struct PlainCodec<Rect>;

namespace detail {

// The new entries wrap the base's own, turning a pointer to the derived object into one to its
// base part before each call. They hold references into `base.fields` and `base.methods`, so
// `base` must outlive `derived` and those lists must not change afterwards.
void Inherit(TypeInfo& derived, const TypeInfo& base, void* (*upcast)(void*)) {
    for (const FieldInfo& field : base.fields)
        derived.fields.push_back(
            {field.name,
             [&field, upcast](void* self, const Json& json, ReadContext& context) {
                 field.read(upcast(self), json, context);
             },
             [&field, upcast](const void* self) { return field.write(upcast(const_cast<void*>(self))); },
             [&field, upcast](void* to, const void* from, const CloneMap& clones) {
                 field.copy(upcast(to), upcast(const_cast<void*>(from)), clones);
             },
             field.writtenOnlyIfSet});
    for (const MethodInfo& method : base.methods)
        derived.methods.push_back(
            {method.name, [&method, upcast](const Json& argument, ReadContext& context) {
                 return [call = method.bind(argument, context), upcast](void* self) { call(upcast(self)); };
             }});
}

Ptr<Counted> ReadRecord(const TypeInfo& declared, const Json& json, ReadContext& context) {
    // "$type" is heeded in content alone; elsewhere the declared class is made whatever the JSON
    // says.
    const Json* named = context.IsContent() ? json.Find("$type") : nullptr;
    const TypeInfo& type = named ? TypeRegistry::Get().Named(named->AsString()) : declared;
    std::unique_ptr<Object> made(type.create ? type.create() : nullptr);
    auto* fresh = dynamic_cast<Counted*>(made.get());
    if (!fresh) Fail("a {} cannot be made from JSON", type.name);
    // Until here `made` frees the object if something fails; from here on the counted pointer owns
    // it.
    const Ptr<Counted> record(fresh, Hold::Adopt(static_cast<Counted*>(made.release())));
    Hold::FinishMaking(*record);
    // The field readers take an untyped pointer to the whole object, which may differ from the
    // address of its `Counted` part. The cast to `void*` yields the former.
    type.Read(dynamic_cast<void*>(fresh), json, context);
    if (const Ptr<Asset> asset = record.As<Asset>()) asset->OnAfterDeserialize();
    return record;
}

// Writes by the object's actual class, so fields that a subclass adds are not lost. The registry
// is asked only if that class differs from the declared one.
Json WriteRecord(const TypeInfo& declared, const Object& record) {
    const TypeInfo& type = typeid(record) == *declared.id ? declared : TypeRegistry::Get().Of(typeid(record));
    return type.Write(dynamic_cast<const void*>(&record));
}

// What was not cloned along stands for itself, so a reference out of the cloned group still leads
// to the same object.
Tracked* CloneOf(Tracked* original, const CloneMap& clones) {
    const auto found = clones.find(original);
    return found == clones.end() ? original : found->second;
}

std::vector<BoundCall> BoundCall::ReadAll(const Json& json, ReadContext& context) {
    std::vector<BoundCall> calls;
    if (json.IsNull() || !context.IsContent()) return calls;
    // A single entry is treated as a list of one. An entry is either the method's text or an
    // object with "call" and perhaps "with".
    for (const Json& entry : json.IsArray() ? json.AsArray() : Json::Array{json}) {
        const auto [target, method] =
            context.FindMethod((entry.IsString() ? entry : entry["call"]).AsString());
        // A "with" that is present but null still counts as a given argument; without one, `fixed`
        // stays empty.
        const Json* argument = entry.Find("with");
        calls.push_back({target, method, argument ? method->bind(*argument, context) : nullptr});
    }
    return calls;
}

// Does nothing once the target is gone. A fixed argument was converted at reading and wins over
// the event's; otherwise the event's argument is converted anew at each call.
void BoundCall::Call(const Json& argument) const {
    if (!target) return;
    ReadContext plain;
    (fixed ? fixed : method->bind(argument, plain))(dynamic_cast<void*>(target.Get()));
}

} // namespace detail
} // namespace engine
