#pragma once

#include "editor/palette/SourceConvertHandle.h"
#include "editor/state/StateParams.h"

namespace Script {

// The pages whose entries are groups of blocks.

struct GroupBlockUserData;
struct GroupBlockUserDataItem;

class SourceGroupHandle : public SourceConvertHandle {
public:
    using SourceConvertHandle::SourceConvertHandle;

protected:
    /// Completes the record as that of a group, which every level mode may use, and shows it.
    void ShowGroup(const Record& record, const BlockRecords& blocks);
    PCResourceDragItemEvent RequestFor(const Entry& entry) const override;

    Map<Entry, BlockRecords> _groups;
};

/// The groups that the player has captured, numbered from 1.
class SourceLibraryHandle : public SourceGroupHandle {
public:
    using SourceGroupHandle::SourceGroupHandle;

    void ReloadData() override;
    void Delete(Record record) override;

private:
    Ptr<GroupBlockUserData> _groupBlockUserData;
    /// As they stood when the page was filled.
    List<Ptr<GroupBlockUserDataItem>> _listed;
};

/// The groups of the items that the player has bought, numbered by item and place.
class SourcePlayerShopHandle : public SourceGroupHandle {
public:
    using SourceGroupHandle::SourceGroupHandle;

    /// Fills the page the first time only.
    void LoadData() override;
    void ReloadData() override;
    void Delete(Record record) override;

private:
    bool _isLoad = false;
};

} // namespace Script
