/*
 * Shows the items of a request as a grid of icons and sends back the ids chosen. The request is
 * copied into _data and opens the panel, and OnShow rebuilds the grid and the starting choice from
 * it. Clicks change _choose, Refresh updates the marks, the description and the OK button, and OK
 * dispatches the result.
 */
#include "content_editors/choice/ChooseItemPanel.h"

#include "core/ui/UICanvas.h"
#include "engine/render/Sprite.h"
#include "engine/text/Localization.h"
#include "net/resources/ResourceModule.h"
#include "shell/ui/UText.h"

namespace Script {

using engine::Localization;

void ChooseItemGrid::Describe(engine::Type<ChooseItemGrid>& type) {
    type.Field("btn", &ChooseItemGrid::btn)
        .Field("icon", &ChooseItemGrid::icon)
        .Field("maskGo", &ChooseItemGrid::maskGo);
}

void ChooseItemGrid::Init(const EventChooseItemOpenGUI::Item& item) {
    itemId = item.itemId;
    Owner()->SetName(fmt::format("Item{}", itemId));
    Owner()->SetActive(true);
    icon->SetSprite(
        ResourceModule::CreateSprite(ImageCacheType::SourceMaterial, item.overwriteIcon, {0, 0, 96, 96}));
    // An item whose picture gives no sprite has its icon hidden.
    icon->Owner()->SetActive(static_cast<bool>(icon->GetSprite()));
}

void ChooseItemPanel::Describe(engine::Type<ChooseItemPanel>& type) {
    type.Base<CommonPanel>()
        .Field("title", &ChooseItemPanel::title)
        .Field("itemName", &ChooseItemPanel::itemName)
        .Field("itemDesc", &ChooseItemPanel::itemDesc)
        .Field("okBtn", &ChooseItemPanel::okBtn)
        .Field("itemTemplate", &ChooseItemPanel::itemTemplate);
}

void ChooseItemPanel::OnInited() {
    CommonPanel::OnInited();
    _eventCenter->AddEventListener(EventChooseItemOpenGUI::EVENT_NAME,
                                   {this, &ChooseItemPanel::OnOpenRequest});
    okBtn->onClick += {this, &ChooseItemPanel::OnOkBtnClick};
}

void ChooseItemPanel::OnOpenRequest(const CoreEvent& event) {
    const auto* request = event.As<EventChooseItemOpenGUI>();
    if (!request) return;
    _data = request->chooseData;
    Show();
}

const ChooseItemPanel::Item* ChooseItemPanel::ItemWithId(int id) const {
    // Searches from the back, so of two items with one id the later wins. The pointer leads into
    // _data and holds until the next request replaces it.
    const auto found = std::ranges::find(_data.items.rbegin(), _data.items.rend(), id, &Item::itemId);
    return found == _data.items.rend() ? nullptr : &*found;
}

void ChooseItemPanel::OnShow() {
    ShowTerm(*title, _data.overwriteTitle.empty() ? "choose_title" : _data.overwriteTitle);
    _choose.clear();
    // Ids that no item has are skipped, and the rest are cut at maxChoose: with items 3, 5 and 7
    // and a limit of 2, {9, 3, 5, 7} gives {3, 5}.
    for (const int id : _data.chooseItems)
        if (ItemWithId(id) && _choose.Count() < _data.maxChoose) _choose.push_back(id);

    for (const Ref<ChooseItemGrid>& grid : std::exchange(_grids, {})) {
        grid->Owner()->SetActive(false);
        grid->Owner()->Destroy();
    }
    for (const Item& item : _data.items) {
        ChooseItemGrid& grid =
            *_grids.emplace_back(engine::Instantiate(itemTemplate, itemTemplate->Owner()->Parent()));
        // Looked up by id, so that entries sharing an id show the same item that a click
        // describes.
        grid.Init(*ItemWithId(item.itemId));
        grid.btn->onClick += {this, [this, id = item.itemId] { OnGridClick(id); }};
    }
    Refresh(_choose.empty() ? nullptr : ItemWithId(_choose.front()));
}

void ChooseItemPanel::OnGridClick(int id) {
    if (_choose.Contains(id)) {
        _choose.Remove(id);
    } else {
        // With a limit of 1 a click swaps the choice. With a higher limit a click on a further
        // item is ignored once the choice is full, though the item is still described.
        if (_data.maxChoose == 1) _choose.clear();
        if (_choose.Count() < _data.maxChoose) _choose.push_back(id);
    }
    Refresh(ItemWithId(id));
}

void ChooseItemPanel::Refresh(const Item* described) {
    for (const Ref<ChooseItemGrid>& grid : _grids) grid->maskGo->SetActive(_choose.Contains(grid->itemId));
    ShowTerm(*itemName, described ? described->overwriteName : "");
    ShowTerm(*itemDesc, described ? described->overwriteDesc : "");
    okBtn->SetInteractable(_choose.Count() >= _data.minChoose && _choose.Count() <= _data.maxChoose);
}

void ChooseItemPanel::OnOkBtnClick() {
    _eventCenter->DispatchEvent(EventChooseItemResult(_choose));
    Hide();
}

} // namespace Script
