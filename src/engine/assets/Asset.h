#pragma once

#include "engine/base/Ptr.h"

#include <string>
#include <string_view>

namespace engine {

/// Something loaded by name from a bundle. In content, a `Ptr` field to one is written as its name.
///
/// This base is of the kind "data": a JSON object whose "$type" names a registered class. Sprites, sounds and
/// the like give their own `kAssetKind` and register a loader with `TypeRegistry::AddAssetKind`.
class Asset : public Counted {
public:
    static constexpr std::string_view kAssetKind = "data";

    const std::string& AssetName() const { return _assetName; }
    void SetAssetName(std::string name) { _assetName = std::move(name); }

    virtual void OnBeforeSerialize() {}
    /// Runs each time the fields have been filled from content.
    virtual void OnAfterDeserialize() {}

private:
    std::string _assetName;
};

} // namespace engine
