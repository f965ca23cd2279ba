#pragma once

#include "engine/reflect/Codec.h"

namespace engine {

/// What a record's or component's `static void Describe(engine::Type<T>& type)` fills in, once. From it come
/// JSON reading and writing, filling from a template, cloning, and the methods that a template binds by name.
/// A class without a `Describe` of its own has that of its base.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : _info(info) {}

    /// Takes over the base's fields and methods. Comes first.
    template <class B>
    Type& Base() {
        detail::Inherit(_info, TypeOf<B>(),
                        [](void* self) -> void* { return static_cast<B*>(static_cast<T*>(self)); });
        return *this;
    }

    template <class V, class Owner>
    Type& Field(const char* name, V Owner::* member) {
        _info.fields.push_back(
            {name,
             [member](void* self, const Json& json, ReadContext& context) {
                 Codec<V>::Read(static_cast<T*>(self)->*member, json, context);
             },
             [member](const void* self) { return Codec<V>::Write(static_cast<const T*>(self)->*member); },
             [member](void* to, const void* from, const CloneMap& clones) {
                 detail::Copy(static_cast<T*>(to)->*member, static_cast<const T*>(from)->*member, clones);
             }});
        return *this;
    }

    /// A field that is left out of the writing while it is null or the whole number 0.
    template <class V, class Owner>
    Type& FieldIfSet(const char* name, V Owner::* member) {
        Field(name, member);
        _info.fields.back().writtenOnlyIfSet = true;
        return *this;
    }

    template <class R, class Owner>
    Type& Method(const char* name, R (Owner::*method)()) {
        _info.methods.push_back({name, [method](const Json&, ReadContext&) {
                                     return
                                         [method](void* self) { (void)(static_cast<T*>(self)->*method)(); };
                                 }});
        return *this;
    }

    template <class R, class Owner, class Argument>
    Type& Method(const char* name, R (Owner::*method)(Argument)) {
        _info.methods.push_back({name, [method](const Json& json, ReadContext& context) {
                                     std::decay_t<Argument> value{};
                                     Codec<decltype(value)>::Read(value, json, context);
                                     return
                                         [=](void* self) { (void)(static_cast<T*>(self)->*method)(value); };
                                 }});
        return *this;
    }

private:
    TypeInfo& _info;
};

namespace detail {
template <class T, class Describer>
void RunDescribe(TypeInfo& info, void (*describe)(Type<Describer>&)) {
    Type<T> type(info);
    if constexpr (std::same_as<T, Describer>)
        describe(type);
    else
        type.template Base<Describer>();
}
} // namespace detail

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo described = [] {
        TypeInfo info;
        info.id = &typeid(T);
        info.name = TypeName(typeid(T));
        if constexpr (requires { &T::Describe; }) detail::RunDescribe<T>(info, &T::Describe);
        if constexpr (std::derived_from<T, Object> && requires { new T(); })
            info.create = []() -> Object* { return new T(); };
        if constexpr (requires { T::template HooksOf<T>(); }) info.hooks = T::template HooksOf<T>();
        return info;
    }();
    return described;
}

template <class T>
Json ToJson(const T& value) {
    return Codec<T>::Write(value);
}
template <class T>
std::string ToJsonText(const T& value) {
    return ToJson(value).Dump();
}

/// Reads a value, or for `Ptr<Record>` a new record (none for null). Throws for JSON of the wrong shape.
template <class T>
T FromJson(const Json& json) {
    T value{};
    ReadContext plain;
    Codec<T>::Read(value, json, plain);
    return value;
}
/// The same from JSON that is given up: its texts move into the value.
template <class T>
T FromJson(Json&& json) {
    class Taking : public ReadContext {
        bool TakesTexts() const override { return true; }
    };
    T value{};
    Taking taking;
    Codec<T>::Read(value, json, taking);
    return value;
}
template <class T>
T FromJsonText(std::string_view text) {
    return FromJson<T>(Json::Parse(text));
}

} // namespace engine
