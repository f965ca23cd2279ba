/*
 * Chooses at compile time how a field's type is read from JSON, written to it and copied into a
 * clone. Containers and pointers hand their contents on to the codec of the inner type, so nested
 * types work without code of their own, and described structs go through their `TypeInfo`.
 * `detail::Copy` decides between a codec's own copy and plain assignment. The clone map passed
 * along a copy leads from originals to their clones, and with it references and listeners inside a
 * cloned group are pointed at the new objects.
 */
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/NullableString.h"
#include "engine/reflect/TypeInfo.h"

#include <optional>

namespace engine {

/// How values of one type are read and written. This general form is for described structs.
/// A codec has a `Copy` only where plain assignment would not do for a clone.
template <class T>
struct Codec {
    static_assert(requires { &T::Describe; }, "a field of this type needs a Describe or a Codec");

    static void Read(T& value, const Json& json, ReadContext& context) {
        TypeOf<T>().Read(&value, json, context);
    }
    static Json Write(const T& value) { return TypeOf<T>().Write(&value); }
    static void Copy(T& to, const T& from, const CloneMap& clones) {
        // The assignment also brings over members that are not described. It has to come first,
        // since the described fields are then copied again with their references led to the
        // clones. A type that cannot be assigned gets its described fields alone.
        if constexpr (std::is_copy_assignable_v<T>) to = from;
        TypeOf<T>().Copy(&to, &from, clones);
    }
};

namespace detail {
// Also false where a codec's `Copy` has a constraint that fails: a `List<int>` is assigned whole,
// while a `List<Ref<T>>` is copied item by item.
template <class T>
concept HasOwnCopy = requires { &Codec<T>::Copy; };

template <class T>
void Copy(T& to, const T& from, const CloneMap& clones) {
    if constexpr (HasOwnCopy<T>)
        Codec<T>::Copy(to, from, clones);
    else
        to = from;
}

// Appends the base's fields and methods to those of `derived`. `upcast` takes a pointer to the
// derived object and returns one to its base part.
void Inherit(TypeInfo& derived, const TypeInfo& base, void* (*upcast)(void*));
/// A new record of the class that content names with "$type", or else of the field's own class.
Ptr<Counted> ReadRecord(const TypeInfo& declared, const Json& json, ReadContext& context);
// Uses the object's actual class, which may be a subclass of the declared one.
Json WriteRecord(const TypeInfo& declared, const Object& record);
// The clone made of `original`, or `original` itself if the map does not have it.
Tracked* CloneOf(Tracked* original, const CloneMap& clones);

/// A listener that a template named.
struct BoundCall {
    // Looked at on each call, so a listener whose target has gone is passed over.
    Ref<Tracked> target;
    const MethodInfo* method = nullptr;
    /// Set where the template gave the argument; otherwise the event's own is passed.
    std::function<void(void*)> fixed;

    // Gives an empty list for null and for JSON that is not content.
    static std::vector<BoundCall> ReadAll(const Json& json, ReadContext& context);
    void Call(const Json& argument) const;

    // Passes on the first argument at most, and that only if it is a number, a truth value, a
    // text, a `Color` or a `Vec2`. An event raised with (3, "x") passes 3; one whose first
    // argument is of another type passes null.
    template <class First, class... Rest>
    void operator()(const First& first, const Rest&...) const {
        if constexpr (std::is_arithmetic_v<First> || std::derived_from<First, std::string> ||
                      std::same_as<First, Color> || std::same_as<First, Vec2>)
            Call(Codec<First>::Write(first));
        else
            Call({});
    }
    void operator()() const { Call({}); }
};
} // namespace detail

/// A codec whose two functions are compiled once, in Codec.cpp.
template <class T>
struct PlainCodec {
    static void Read(T& value, const Json& json, ReadContext& context);
    static Json Write(const T& value);
};

// These codecs have no `Copy`, so a clone takes such values by assignment.
template <class T>
    requires std::floating_point<T> || std::same_as<T, bool> || std::same_as<T, std::string> ||
             std::same_as<T, NullableString> || std::same_as<T, Json> || std::same_as<T, Vec2> ||
             std::same_as<T, Vec3> || std::same_as<T, Vec4> || std::same_as<T, Vec2i> ||
             std::same_as<T, Color> || std::same_as<T, Rect> || std::same_as<T, Bytes>
struct Codec<T> : PlainCodec<T> {};

// `bool` is an integral type too and would otherwise match two specialisations.
template <std::integral T>
    requires(!std::same_as<T, bool>)
struct Codec<T> {
    static void Read(T& value, const Json& json, ReadContext&) {
        const std::int64_t number = json.AsInt();
        // A number that does not fit fails instead of wrapping: 300 is refused for an 8-bit field.
        if (!std::in_range<T>(number)) Fail("{} is out of range", number);
        value = static_cast<T>(number);
    }
    static Json Write(T value) { return value; }
};

/// An enumeration is written as its number. It can be read by name, and is named as a map's key, if
/// `EnumNames(E)` stands beside it: an array of the names from 0 up, or of (name, value) pairs.
template <class T>
    requires std::is_enum_v<T>
struct Codec<T> {
    // Names are matched exactly, case included. A text that is no name goes on to the number
    // reader, so "2" gives the value 2 and other words fail. A number is checked against the
    // underlying type's range, not against the names.
    static void Read(T& value, const Json& json, ReadContext& context) {
        if (json.IsString())
            for (const auto& [name, named] : Names())
                if (name == json.AsString()) return void(value = named);
        std::underlying_type_t<T> number{};
        Codec<decltype(number)>::Read(number, json, context);
        value = static_cast<T>(number);
    }
    static Json Write(T value) { return static_cast<std::int64_t>(value); }

    // If two names share a value, the first is used. A value without a name gives its number as
    // text, which `Read` accepts again, so map keys survive the round trip.
    static std::string NameOf(T value) {
        for (const auto& [name, named] : Names())
            if (named == value) return std::string(name);
        return Write(value).Dump();
    }

private:
    // Brings both forms of `EnumNames` to pairs, and gives an empty list where there is none. The
    // views do not own their text, so `EnumNames` must return names that outlive its array.
    static std::vector<std::pair<std::string_view, T>> Names() {
        std::vector<std::pair<std::string_view, T>> names;
        if constexpr (requires { EnumNames(T()); })
            for (const auto& entry : EnumNames(T())) {
                // In the plain form the position is the value: the list's size before the addition
                // gives 0, 1, 2 and so on.
                if constexpr (requires { entry.second; })
                    names.emplace_back(entry.first, entry.second);
                else
                    names.emplace_back(entry, static_cast<T>(names.size()));
            }
        return names;
    }
};

template <class T>
struct Codec<std::optional<T>> {
    // `emplace` starts from a fresh value, so members missing from the JSON get their defaults and
    // not what the optional held before.
    static void Read(std::optional<T>& value, const Json& json, ReadContext& context) {
        json.IsNull() ? value.reset() : Codec<T>::Read(value.emplace(), json, context);
    }
    static Json Write(const std::optional<T>& value) { return value ? Codec<T>::Write(*value) : Json(); }
};

/// Null reads as an empty list. A list that can be null in writing is an optional or a
/// `Ptr<Shared<List<T>>>`.
template <class T>
struct Codec<List<T>> {
    // Replaces the old contents. Each item starts from a fresh value; if one fails, those before
    // it remain in the list.
    static void Read(List<T>& list, const Json& json, ReadContext& context) {
        list.clear();
        if (json.IsNull()) return;
        for (const Json& item : json.AsArray()) {
            T value{};
            Codec<T>::Read(value, item, context);
            list.push_back(std::move(value));
        }
    }
    static Json Write(const List<T>& list) {
        Json::Array items;
        items.reserve(list.size());
        for (const T& item : list) items.push_back(Codec<T>::Write(item));
        return items;
    }
    // Needed where items hold references or listeners that must follow the clone. Without this
    // overload the list is simply assigned.
    static void Copy(List<T>& to, const List<T>& from, const CloneMap& clones)
        requires detail::HasOwnCopy<T>
    {
        to.resize(from.size());
        for (int i = 0; i < from.Count(); ++i) detail::Copy(to[i], from[i], clones);
    }
};

template <class T, std::size_t N>
struct Codec<std::array<T, N>> {
    static void Read(std::array<T, N>& values, const Json& json, ReadContext& context) {
        // The length is fixed, so too few items fail just as too many do, and null is not taken
        // for an empty array.
        if (json.AsArray().size() != N) Fail("expected {} items", N);
        for (std::size_t i = 0; i < N; ++i) Codec<T>::Read(values[i], json.AsArray()[i], context);
    }
    static Json Write(const std::array<T, N>& values) {
        return Codec<List<T>>::Write({values.begin(), values.end()});
    }
    static void Copy(std::array<T, N>& to, const std::array<T, N>& from, const CloneMap& clones) {
        for (std::size_t i = 0; i < N; ++i) detail::Copy(to[i], from[i], clones);
    }
};

template <class K, class V>
struct Codec<Map<K, V>> {
    static void Read(Map<K, V>& map, const Json& json, ReadContext& context) {
        map.clear();
        if (json.IsNull()) return;
        for (const auto& [name, item] : json.AsObject()) {
            K key{};
            // The member name is handed over as a JSON text, so the key's codec must accept texts:
            // "12" becomes 12 for an integer key, and an enumeration's key can be its name.
            Codec<K>::Read(key, name, context);
            Codec<V>::Read(map.GetOrAdd(key), item, context);
        }
    }
    static Json Write(const Map<K, V>& map) {
        Json::Members members;
        for (const auto& [key, value] : map) {
            // Member names have to be texts. Enumerations use their names, and other keys whatever
            // `fmt` prints, which `Read` must be able to take back.
            if constexpr (std::is_enum_v<K>)
                members.emplace_back(Codec<K>::NameOf(key), Codec<V>::Write(value));
            else
                members.emplace_back(fmt::format("{}", key), Codec<V>::Write(value));
        }
        return members;
    }
    static void Copy(Map<K, V>& to, const Map<K, V>& from, const CloneMap& clones) {
        to.clear();
        for (const auto& [key, value] : from) detail::Copy(to.GetOrAdd(key), value, clones);
    }
};

/// A record in place, or in content the name of an asset. A clone shares it with the original.
template <class T>
struct Codec<Ptr<T>> {
    static void Read(Ptr<T>& pointer, const Json& json, ReadContext& context) {
        if (json.IsNull()) return void(pointer = nullptr);
        // Only classes with a `kAssetKind` can be given by name; for the others a text goes on to
        // the record reader.
        if constexpr (requires { T::kAssetKind; })
            if (json.IsString())
                return void(pointer = context.FindAsset(T::kAssetKind, json.AsString()).template Cast<T>());
        pointer = detail::ReadRecord(TypeOf<T>(), json, context).template Cast<T>();
    }
    // Writes the record in full, also for an asset that was read by name.
    static Json Write(const Ptr<T>& pointer) {
        return pointer ? detail::WriteRecord(TypeOf<T>(), *pointer) : Json();
    }
};

template <class T>
struct Codec<Ptr<Shared<T>>> {
    static void Read(Ptr<Shared<T>>& pointer, const Json& json, ReadContext& context) {
        // Makes a new shared object on every read, so others that hold the old one do not see the
        // change.
        pointer = json.IsNull() ? nullptr : Make<Shared<T>>();
        if (pointer) Codec<T>::Read(*pointer, json, context);
    }
    static Json Write(const Ptr<Shared<T>>& pointer) { return pointer ? Codec<T>::Write(*pointer) : Json(); }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& ref, const Json& json, ReadContext& context) {
        // Handed to the search so that it can tell objects of the wanted class from others. The
        // result is still a `Tracked*` and needs the cast.
        const auto accepts = [](Tracked* candidate) { return dynamic_cast<T*>(candidate) != nullptr; };
        ref = json.IsNull() ? nullptr : dynamic_cast<T*>(context.FindInScene(json.AsString(), accepts));
    }
    // References are written as null, so they do not survive a round trip through JSON.
    static Json Write(const Ref<T>&) { return {}; }
    // If A refers to B and both are cloned, the clone of A refers to the clone of B. If A alone is
    // cloned, its clone refers to B itself.
    static void Copy(Ref<T>& to, const Ref<T>& from, const CloneMap& clones) {
        to = dynamic_cast<T*>(detail::CloneOf(dynamic_cast<Tracked*>(from.Get()), clones));
    }
};

/// A clone gets the listeners that a template named, and not those that joined in code.
template <class... Args>
struct Codec<Event<Args...>> {
    // Adds to the listeners already there, so reading the same JSON twice would call each of them
    // twice.
    static void Read(Event<Args...>& event, const Json& json, ReadContext& context) {
        for (detail::BoundCall& call : detail::BoundCall::ReadAll(json, context)) event += std::move(call);
    }
    static Json Write(const Event<Args...>&) { return {}; }
    // Say `to` has a code listener C1 and a template listener T1, and `from` has C2 and T2. The
    // result is C1 followed by T2, with T2's target led to its clone. Dropping T1 keeps repeated
    // copies from piling up listeners.
    static void Copy(Event<Args...>& to, const Event<Args...>& from, const CloneMap& clones) {
        Event<Args...> copy;
        for (const auto& listener : to.Listeners())
            if (!listener.template Closure<detail::BoundCall>()) copy += listener;
        for (const auto& listener : from.Listeners())
            if (const auto* call = listener.template Closure<detail::BoundCall>())
                copy +=
                    detail::BoundCall{detail::CloneOf(call->target.Get(), clones), call->method, call->fixed};
        to = copy;
    }
};

} // namespace engine
