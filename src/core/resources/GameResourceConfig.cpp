/*
 * Describes the fields of resource entries for the type registry, and builds remote paths from the
 * configured address.
 */
#include "core/resources/GameResourceConfig.h"

namespace ZemCore {

void ResourceItemData::Describe(engine::Type<ResourceItemData>& type) {
    type.Field("Id", &ResourceItemData::Id)
        .Field("Location", &ResourceItemData::Location)
        .Field("Path", &ResourceItemData::Path)
        .Field("IsPreLoad", &ResourceItemData::IsPreLoad);
}

void ObjectResourceItemData::Describe(engine::Type<ObjectResourceItemData>& type) {
    // Takes over the fields described for the base, so Id, Location, Path and IsPreLoad are listed
    // in one place.
    type.Base<ResourceItemData>()
        .Field("Substitute", &ObjectResourceItemData::Substitute)
        .Field("Width", &ObjectResourceItemData::Width)
        .Field("Height", &ObjectResourceItemData::Height)
        .Field("Length", &ObjectResourceItemData::Length);
}

std::string GameResourceConfig::GetRemotePath(std::string_view path) const {
    // Joins with a forward slash on every platform: "base" and "ui/a" give "base/ui/a". The path
    // must be relative, since joining a rooted one would drop the address.
    return (std::filesystem::path(ResourceRemoteAddress) / path).generic_string();
}

} // namespace ZemCore
