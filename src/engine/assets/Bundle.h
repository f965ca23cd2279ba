#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Map.h"
#include "engine/scene/SceneObject.h"

#include <filesystem>

namespace engine {

/// One file of named entries, each of a kind. An entry is loaded once and then shared. What an entry refers
/// to is looked for in its own bundle, then among the built-in resources.
class Bundle : public Counted {
public:
    struct Entry {
        std::string kind;
        std::string name;
        Bytes bytes;
    };
    static constexpr std::string_view kTemplateKind = "template";

    /// The content of a bundle file.
    static Bytes Encode(const List<Entry>& entries);
    /// Empty for a file that is missing or damaged.
    static Ptr<Bundle> Open(const std::filesystem::path& file);
    static Ptr<Bundle> FromEntries(const List<Entry>& entries);

    /// Empty if there is no such entry, or it is no `T`. Throws for a damaged one.
    template <class T>
    Ptr<T> Load(std::string_view name) {
        return Load(T::kAssetKind, name).template As<T>();
    }
    Ptr<Counted> Load(std::string_view kind, std::string_view name);
    /// A tree that is never active, to be copied with `Instantiate`. Empty if there is none.
    Ref<SceneObject> LoadTemplate(std::string_view name);
    /// A live tree of the template, for what is made once: built from the entry itself, and not kept, unless
    /// the template is kept already, which is then copied. Empty if there is none.
    Ref<SceneObject> BuildOnce(std::string_view name);
    std::optional<Bytes> Read(std::string_view kind, std::string_view name) const;
    bool Contains(std::string_view kind, std::string_view name) const;
    List<std::string> Names(std::string_view kind) const;

private:
    struct Stored;
    std::shared_ptr<Stored> _stored;
};

/// The built-in resources, which are there before any package is.
Bundle& Resources();
void SetResources(Ptr<Bundle> bundle);

} // namespace engine
