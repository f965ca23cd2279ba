/*
 * Binds palette entries to their handle and turns picks into draw requests for the editor. A click
 * makes the entry the current pick, tells the listeners and raises a request on the app canvas's
 * event centre; a cancel raises one with id 0 and the flag off. A handle has at most one pick at a
 * time.
 */
#include "editor/palette/SourceConvertHandle.h"

#include "core/application/GameApplication.h"
#include "core/ui/UICanvas.h"
#include "editor/palette/CustomImages.h"
#include "editor/palette/PhotoBlocks.h"
#include "editor/state/StateParams.h"
#include "shell/game/events/PaletteEvents.h"

namespace Script {
namespace {

void Raise(const PCResourceDragItemEvent& request) {
    GameApplication::Current().AppUiCanvas()->GetUiEventCenter()->DispatchEvent(request);
}

} // namespace

SourceConvertHandle::Entry SourceConvertHandle::Show(Record record) {
    const Entry entry = _add(std::move(record));
    // Assigned, not added: the pool hands out entries used before, and a former handle's callback
    // must not stay on them.
    entry->ClickEvent = {this, &SourceConvertHandle::Click};
    entry->CancleEvent = {this, &SourceConvertHandle::Cancel};
    entry->OnRightClick = {this, &SourceConvertHandle::RightClick};
    return entry;
}

PCResourceDragItemEvent SourceConvertHandle::RequestFor(const Entry& entry) const {
    PCResourceDragItemEvent request(entry->ItemData()->SrcId, true, {}, {});
    // A plain source sends its id alone. A custom image of 2 by 3 adds that size, its path and its
    // id; a photo block adds a size of 1 and its skin name.
    if (const Ptr<UserCustomImageDataItem> image = ImageOf(*entry->ItemData())) {
        request.DrawMode = BlockDrawMode::CustomDraw;
        request.CustomParams =
            CustomSkinDrawParams{Vec2(image->width, image->height), image->path, image->id};
    } else if (PhotoBlocks::Has(*entry->ItemData())) {
        request.DrawMode = BlockDrawMode::CustomDraw;
        request.CustomParams = CustomSkinDrawParams{Vec2(1), PhotoBlocks::SkinName(*entry->ItemData())};
    }
    return request;
}

void SourceConvertHandle::Click(Entry entry) {
    SetCurrentItem(entry);
    onClick(entry);
    Raise(RequestFor(entry));
}

void SourceConvertHandle::Cancel(Entry entry) {
    Raise(PCResourceDragItemEvent(0, false, {}, {}));
    _currentItem = nullptr;
    cancelClick(entry);
}

void SourceConvertHandle::SetCurrentItem(Entry entry) {
    // Clicking the picked entry again must not close its toggle, hence the comparison.
    if (_currentItem && _currentItem != entry) _currentItem->CloseToggle();
    _currentItem = entry;
}

void SourceConvertHandle::LetGo() {
    // The pick is emptied before its toggle closes, so nothing that runs meanwhile finds it still
    // picked.
    if (const Entry picked = std::exchange(_currentItem, {})) picked->CloseToggleSilently();
}

void SourceConvertHandle::CheckCancelSelect() {
    if (const Record picked = PickedRecord(); picked && picked->Unselect) SetEmpty();
}

} // namespace Script
