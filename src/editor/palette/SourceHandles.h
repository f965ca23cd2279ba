#pragma once

#include "editor/palette/SourceConvertHandle.h"

namespace Script {

// The pages whose entries are single sources.

/// The configured pages, among them those of the official materials.
class SourceConfigurationHandle : public SourceConvertHandle {
public:
    using SourceConvertHandle::SourceConvertHandle;

    /// A page that does not exist is empty.
    void Show(int pageId);
    void Show(std::span<const int> pageIds);
    /// Every page but the first.
    void ShowAll();
};

class SourceCustomImageHandle : public SourceConvertHandle {
public:
    using SourceConvertHandle::SourceConvertHandle;

    void ReloadData() override;
    void Delete(Record record) override;
    /// A boss is placed once for each pick.
    void CheckCancelSelect() override;
};

/// The stored favourites, then the favourite custom images.
class SourceFavoritesHandle : public SourceConvertHandle {
public:
    using SourceConvertHandle::SourceConvertHandle;

    void ReloadData() override;
    void Add(Record record);
    void Delete(Record record) override;
};

} // namespace Script
