#pragma once

#include "editor/palette/PCResourceDragItem.h"

namespace Script {

struct PCResourceDragItemEvent;

/// Fills one kind of palette page, and turns the picks on it into requests to draw.
class SourceConvertHandle : public Counted {
public:
    using Entry = Ref<PCResourceDragItem>;
    using Record = Ptr<EditSourcePageItemData>;
    using AddItem = std::function<Entry(Record)>;

    Event<Entry> onClick, cancelClick, rightClick;
    Event<Record> onDelete;

    explicit SourceConvertHandle(AddItem add) : _add(std::move(add)) {}

    virtual void LoadData() {}
    /// Fills the page.
    virtual void ReloadData() {}
    virtual void Delete(Record record) { onDelete(record); }
    /// Drops the pick.
    virtual void SetEmpty() { SetCurrentItem({}); }
    /// Unlights the pick and asks the editor for nothing: it has already left drawing for another tool.
    void LetGo();
    /// Drops a pick that is good for one object only.
    virtual void CheckCancelSelect();

protected:
    /// Gets an entry for the record, and joins it.
    Entry Show(Record record);
    /// That for a single source, or for a custom image.
    virtual PCResourceDragItemEvent RequestFor(const Entry& entry) const;
    /// Empty while nothing is picked.
    Record PickedRecord() const { return _currentItem ? _currentItem->ItemData() : nullptr; }

private:
    void Click(Entry entry);
    void Cancel(Entry entry);
    void RightClick(Entry entry) { rightClick(entry); }
    void SetCurrentItem(Entry entry);

    AddItem _add;
    Entry _currentItem;
};

} // namespace Script
