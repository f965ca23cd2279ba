#pragma once

#include "engine/base/Action.h"
#include "engine/base/Map.h"
#include "engine/reflect/Json.h"

#include <typeindex>

namespace engine {

struct TypeInfo;
struct MethodInfo;

/// Where the JSON being read comes from. The plain one is for stored records and replies: it skips unknown
/// keys and follows no reference, so that text from outside can name nothing in the program.
class ReadContext {
public:
    virtual ~ReadContext() = default;
    /// Authored content may name types, assets, scene objects and methods, and an unknown key in it is an
    /// error.
    virtual bool IsContent() const { return false; }
    virtual Ptr<Counted> FindAsset(std::string_view /*kind*/, std::string_view /*name*/) { return {}; }
    /// The scene object, or its first component, that `accepts` takes.
    virtual Tracked* FindInScene(std::string_view /*path*/, bool (* /*accepts*/)(Tracked*)) {
        return nullptr;
    }
    virtual std::pair<Tracked*, const MethodInfo*> FindMethod(std::string_view /*call*/) { return {}; }
    /// Whether the JSON is the reader's to give up: its texts move into what is read instead of being
    /// copied, so that a large record is not held twice while it is read. Each text is read once.
    virtual bool TakesTexts() const { return false; }
};

/// From each scene object and component of an original to its clone.
using CloneMap = std::unordered_map<const Tracked*, Tracked*>;

/// In all three records, `void*` is the address of a whole object of the described type.
struct FieldInfo {
    std::string name;
    std::function<void(void*, const Json&, ReadContext&)> read;
    std::function<Json(const void*)> write;
    std::function<void(void* to, const void* from, const CloneMap&)> copy;
    bool writtenOnlyIfSet = false;
};

struct MethodInfo {
    std::string name;
    /// Reads the argument, if the method takes one, and returns the call.
    std::function<std::function<void(void*)>(const Json&, ReadContext&)> bind;
};

/// What a type's `Describe` said.
struct TypeInfo {
    std::string name;
    const std::type_info* id = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    Object* (*create)() = nullptr;
    /// For a component, a bit for each `Hook` that it overrides.
    unsigned hooks = 0;

    void Read(void* object, const Json& json, ReadContext& context) const;
    Json Write(const void* object) const;
    void Copy(void* to, const void* from, const CloneMap& clones) const;
    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;
};

template <class T>
const TypeInfo& TypeOf();

namespace detail {
bool EqualIgnoringCase(std::string_view a, std::string_view b);
}

/// The name of a class without its namespaces.
std::string TypeName(const std::type_info& id);

/// The types that content can name, and those that are read or written through a pointer to their base.
///
/// A folder of the sources lists its own in "Register.cpp", which the build finds. That of src/core/widgets
/// is `void RegisterCoreWidgets(engine::TypeRegistry& types) { types.Add<UToggle, PageToggle>(); }`, in the
/// global namespace.
class TypeRegistry {
public:
    static TypeRegistry& Get();

    template <class... Types>
    void Add() {
        (Add(TypeOf<Types>()), ...);
    }
    void Add(const TypeInfo& type);
    /// Both throw for a type that was not added.
    const TypeInfo& Named(std::string_view name) const;
    const TypeInfo& Of(const std::type_info& id) const;

    using AssetLoader = Ptr<Counted> (*)(const Bytes& bytes, ReadContext& context);
    /// Says how the bundle entries of one kind become assets.
    void AddAssetKind(std::string_view kind, AssetLoader loader);
    AssetLoader LoaderOf(std::string_view kind) const;

private:
    Map<std::string, const TypeInfo*> _types;
    std::unordered_map<std::type_index, const TypeInfo*> _byId;
    Map<std::string, AssetLoader> _loaders;
};

} // namespace engine
