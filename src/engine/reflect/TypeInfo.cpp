/*
 * Reads, writes and copies objects through untyped addresses, by calling the functions that each
 * described field stores. The registry finds a description by short class name for content, or by
 * type id when only a base pointer is at hand. It keeps addresses, not copies, so a registered
 * `TypeInfo` must stay in place.
 */
#include "engine/reflect/TypeInfo.h"

#include <cxxabi.h>

#include <ranges>

namespace engine {

// Folds only A to Z, so other bytes must match exactly, whatever the locale.
bool detail::EqualIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

void TypeInfo::Read(void* object, const Json& json, ReadContext& context) const {
    // The JSON's keys drive the loop, so a field without a key keeps the value it had.
    for (const auto& [key, value] : json.AsObject()) {
        const FieldInfo* field = FindField(key);
        if (!field) {
            if (context.IsContent() && key != "$type") Fail("{} has no field \"{}\"", name, key);
            continue;
        }
        try {
            field->read(object, value, context);
        } catch (const Error& error) {
            // Each nested record puts its own place in front, so a deep error reads like "Outer.a:
            // Inner.b: reason".
            Fail("{}.{}: {}", name, key, error.what());
        }
    }
}

Json TypeInfo::Write(const void* object) const {
    Json::Members members;
    members.reserve(fields.size());
    for (const FieldInfo& field : fields) {
        Json value = field.write(object);
        if (field.writtenOnlyIfSet && (value.IsNull() || value == Json(0))) continue;
        members.emplace_back(field.name, std::move(value));
    }
    return members;
}

void TypeInfo::Copy(void* to, const void* from, const CloneMap& clones) const {
    for (const FieldInfo& field : fields) field.copy(to, from, clones);
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    // An exact match wins over an earlier field that differs only in case. The result points into
    // `fields`, so adding a field can invalidate it.
    auto found = std::ranges::find(fields, fieldName, &FieldInfo::name);
    if (found == fields.end())
        found = std::ranges::find_if(
            fields, [&](const FieldInfo& field) { return detail::EqualIgnoringCase(field.name, fieldName); });
    return found == fields.end() ? nullptr : &*found;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    // From the back, so that a class's own method hides its base's.
    const auto found = std::ranges::find(methods.rbegin(), methods.rend(), methodName, &MethodInfo::name);
    return found == methods.rend() ? nullptr : &*found;
}

std::string TypeName(const std::type_info& id) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(id.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string_view name = readable ? readable.get() : id.name();
    // Searching only before the first "<" skips scopes inside template arguments: "a::Box<b::C>"
    // becomes "Box<b::C>".
    const std::size_t scope = name.substr(0, name.find('<')).rfind("::");
    return std::string(scope == name.npos ? name : name.substr(scope + 2));
}

TypeRegistry& TypeRegistry::Get() {
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::Add(const TypeInfo& type) {
    // The id is dereferenced here, so it must be set before a type is added.
    _byId[*type.id] = &type;
    _types.Set(type.name, &type);
}

const TypeInfo& TypeRegistry::Named(std::string_view name) const {
    const TypeInfo* type = _types.ValueOr(std::string(name));
    if (!type) Fail("there is no class \"{}\"", name);
    return *type;
}

const TypeInfo& TypeRegistry::Of(const std::type_info& id) const {
    // Matches the exact class only; a registered base does not stand in for it.
    const auto found = _byId.find(id);
    if (found == _byId.end()) Fail("{} is missing from its folder's Register.cpp", TypeName(id));
    return *found->second;
}

void TypeRegistry::AddAssetKind(std::string_view kind, AssetLoader loader) {
    _loaders.Set(std::string(kind), loader);
}

TypeRegistry::AssetLoader TypeRegistry::LoaderOf(std::string_view kind) const {
    return _loaders.At(std::string(kind));
}

} // namespace engine
