/*
 * Shows online levels page by page in rows taken from the RemoteLevelList pool. OnShow, UpRefresh
 * and DownRefresh set currentPage and then call Refresh, which a derived list supplies; the page
 * comes back through SetList, which ends the wait and fills the rows through AddList. Page 0
 * replaces what is shown, and later pages are appended. IsReflash holds back further loads by
 * scrolling or pulling until Settle clears it. The count of refused levels decides which words the
 * empty view shows.
 */
#include "online_levels/lists/RemoteLevelListBase.h"

#include "core/widgets/MyScrollRect.h"
#include "engine/text/Localize.h"
#include "engine/ui/Layout.h"
#include "online_levels/browser/RemoteLevelList.h"
#include "online_levels/download/DownloadedLevels.h"
#include "shell/ui/UISound.h"

namespace Script {
namespace {

using Self = RemoteLevelListBase;

// Seconds that must pass between two loads at the bottom, because DownRefresh is called at each
// scroll change there.
constexpr float kRefreshInterval = 0.5f;
/// Where the rows that were at the bottom stand once a full pool has taken another page.
constexpr float kDownPosition = 0.6225108f;
// The vertical position runs from 1 at the top to 0 at the bottom, and as a float it may stop just
// short of either end.
constexpr float kEdgeTolerance = 1e-3f;

} // namespace

void RemoteLevelListBase::Describe(engine::Type<Self>& type) { type.Field("scrollRect", &Self::scrollRect); }

void RemoteLevelListBase::OnCreated() {
    scrollRect->OnBeginDragEvent = {this, &Self::OnBeginDrag};
    scrollRect->OnEndDragEvent = {this, &Self::OnEndDrag};
    scrollRect->onValueChanged += {this, &Self::OnScrollValueChange};
}

void RemoteLevelListBase::OnActive(bool isOn) {
    if (!isOn) return OnHide();
    PlayUISound(UIAudioEvent::CLICK);
    OnShow();
}

void RemoteLevelListBase::OnShow() {
    Owner()->SetActive(true);
    Clear();
    // While maxPage is 0, DownRefresh returns early, so scrolling cannot ask for a second page
    // before the first has arrived.
    visableCount = currentPage = maxPage = 0;
    Settle();
    Refresh();
    scrollRect->SetVerticalPosition(1);
}

void RemoteLevelListBase::SetList(Page data) {
    // A dropped page leaves IsReflash as it was; the Settle in OnShow clears it when the list is
    // shown again.
    if (!data || !IsActiveAndEnabled()) return;
    Settle();
    currentPage = data->pageNo;
    const int size = data->pageSize;
    // Division rounded up: 45 levels at 20 a page give 2 + 1 = 3, and 40 give 2. A page size of 0
    // gives 0 instead of dividing by it.
    maxPage = size > 0 ? data->totalNum / size + (data->totalNum % size != 0) : 0;
    // The old rows go only now that their replacement is here, so they stay in view while a pull
    // at the top waits for its answer.
    if (currentPage == 0) Clear();
    if (currentPage == 0 && data->datas.empty()) maxPage = 0;
    AddList(data->type, data->datas);

    visableCount = CountPooledItems();
    // An empty page has added no rows, so the view then stays where the player left it.
    if (visableCount == RemoteLevelList::MAX && !data->datas.empty()) {
        // The position is a share of the content's height, so the new rows must be laid out before
        // it is set.
        engine::Layout::Flush();
        scrollRect->SetVerticalPosition(kDownPosition);
    }
}

void RemoteLevelListBase::Settle() {
    IsReflash = false;
    refresh(false);
    loading(false);
}

void RemoteLevelListBase::AddList(int type, const List<Ptr<RemoteLevelInfo>>& levels) {
    for (const Ptr<RemoteLevelInfo>& level : levels) {
        // The game has refused its package already, and said why.
        if (!level) continue;
        // The level gets no row but is counted, so that a list left empty by refusals can say so.
        if (RemoteLevels().RefusalOf(std::to_string(level->id))) {
            ++_refused;
            continue;
        }
        const Ref<RemoteLevelListItemBase> item = CreateItem();
        item->Owner()->SetParent(ItemRoot(), engine::Keep::Local);
        // A reused row may still stand at its former place among its siblings; this puts it below
        // the rows already filled.
        item->Owner()->SetAsLastSibling();
        item->LevelItemType = type;
        item->SetData(level);
        // If the pool hands back a row that the list already holds, the row moves to the end
        // instead of being listed twice.
        _itemList.Remove(item);
        _itemList.push_back(item);
    }
    SayWhyEmpty();
}

void RemoteLevelListBase::NoteRefused() {
    ++_refused;
    SayWhyEmpty();
}

void RemoteLevelListBase::SayWhyEmpty() {
    const Ref<SceneObject> empty = scrollRect ? scrollRect->emptyState : nullptr;
    const Ref<SceneObject> label = empty ? empty->FindDeep("Label") : nullptr;
    const Ref<engine::Localize> words = label ? label->GetComponent<engine::Localize>() : nullptr;
    if (!words) return;
    // The words that it takes the place of may be another list's, which shares the view.
    constexpr std::string_view kRefused = "online_list_refused";
    // The term is kept only when the refusal's words first take its place. With two refusals in a
    // row, the second call finds kRefused already there and must not store it as the term to
    // restore.
    if (_refused > 0 && words->Term() != kRefused) {
        _emptyTerm = words->Term();
        words->SetTerm(std::string(kRefused));
    } else if (_refused == 0 && words->Term() == kRefused) {
        words->SetTerm(_emptyTerm);
    }
}

Ref<RemoteLevelListItemBase> RemoteLevelListBase::CreateItem() { return RemoteLevelList::Get().CreateItem(); }

Ref<SceneObject> RemoteLevelListBase::ItemRoot() const { return scrollRect->content->Owner(); }

int RemoteLevelListBase::CountPooledItems() const { return RemoteLevelList::Get().GetVisableCount(); }

Ref<RemoteLevelListItemBase> RemoteLevelListBase::FindItem(const std::string& id) const {
    // Another list may have taken the item from the pool since.
    for (const Ref<RemoteLevelListItemBase>& item : _itemList)
        if (item->GetId() == id && item->Owner()->Parent() == ItemRoot()) return item;
    return {};
}

void RemoteLevelListBase::RemoveItemById(const std::string& id) {
    const Ref<RemoteLevelListItemBase> item = FindItem(id);
    if (!item) return;
    RemoteLevelList::Get().RemoveItem(item);
    _itemList.Remove(item);
}

void RemoteLevelListBase::Clear() {
    RemoteLevelList::Get().ClearAll();
    _itemList.clear();
    // The count must be zero before SayWhyEmpty runs, since only then does it put the former words
    // back.
    _refused = 0;
    SayWhyEmpty();
}

void RemoteLevelListBase::OnBeginDrag() {
    if (scrollRect->VerticalPosition() >= 1 - kEdgeTolerance) refresh(true);
}

void RemoteLevelListBase::OnEndDrag() {
    refresh(false);
    // Letting go starts a reload only with the view at its very top or beyond, and not while
    // another page is awaited.
    if (scrollRect->VerticalPosition() >= 1 && !IsReflash) UpRefresh();
}

void RemoteLevelListBase::OnScrollValueChange(Vec2 position) {
    if (position.y <= kEdgeTolerance) DownRefresh();
    if (visableCount == RemoteLevelList::MAX && position.y >= kDownPosition) scrollRect->StopMovement();
}

void RemoteLevelListBase::UpRefresh() {
    IsReflash = true;
    loading(true);
    currentPage = 0;
    Refresh();
}

void RemoteLevelListBase::DownRefresh() {
    // lastRefleshTime starts at -1, so even a first load at time 0 passes the interval test: 0 -
    // (-1) = 1, which is more than 0.5.
    if (IsReflash || currentPage >= maxPage || engine::Time::Now() - lastRefleshTime < kRefreshInterval)
        return;
    lastRefleshTime = engine::Time::Now();
    IsReflash = true;
    loading(true);
    // Refresh asks for whatever currentPage holds, so it is raised first. SetList then overwrites
    // it with the page number of the reply.
    ++currentPage;
    Refresh();
}

} // namespace Script
