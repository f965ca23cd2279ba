#pragma once

#include "core/Prelude.h"

#include <filesystem>

namespace ZemCore {

/// Where a template is read from.
enum class ResourceLocation : std::uint8_t { BuiltIn, BlockBundle, Http, Development };

constexpr auto EnumNames(ResourceLocation) {
    return std::array{"BuiltIn", "BlockBundle", "Http", "Development"};
}

class ResourceItemData : public Counted {
public:
    int Id = 0;
    ResourceLocation Location = ResourceLocation::BuiltIn;
    std::string Path;
    /// A UI template so marked is loaded behind the loading screen, the others after it.
    bool IsPreLoad = false;

    static void Describe(engine::Type<ResourceItemData>& type);
};

class UIResourceItemData : public ResourceItemData {};

class ObjectResourceItemData : public ResourceItemData {
public:
    std::string Substitute;
    /// In cells.
    int Width = 0, Height = 0, Length = 0;

    Vec3 GetSize() const { return Vec3(Width, Height, Length); }

    static void Describe(engine::Type<ObjectResourceItemData>& type);
};

/// The templates by resource id, and the roots under which they lie.
class GameResourceConfig : public Counted {
public:
    std::string ResourceRemoteAddress;
    std::filesystem::path StorageRootPath;
    std::filesystem::path PackageRootPath;
    std::filesystem::path ImageRootPath;
    std::filesystem::path AudioRootPath;
    Map<int, Ptr<UIResourceItemData>> UiResourceData;
    Map<int, Ptr<ObjectResourceItemData>> ObjectResourceData;

    std::string GetRemotePath(std::string_view path) const;
    std::filesystem::path GetPackagePath(std::string_view path) const { return PackageRootPath / path; }
};

} // namespace ZemCore
