/*
 * Works the level list and the editor's palette by clicks, as a player would. CreateLevel and
 * ClickOnLevel both pass through OpenOwnLevels, so they can start from the menu or from the list.
 * PickSource opens the right page through OpenPage before it looks for the thing.
 */
#include "core/widgets/PageToggle.h"
#include "editor/palette/PCResourceDragItem.h"
#include "engine/ui/ScrollView.h"
#include "levels/files/LevelInfo.h"
#include "levels/screens/LevelFileListItem.h"
#include "shell/config/DataConfigManager.h"
#include "support/GameDriver.h"

using namespace Script;

GameDriver& GameDriver::OpenOwnLevels() {
    // With the list already showing, the button is left alone and the call merely confirms the
    // list.
    if (!IsShown("LevelFileList")) Click("MyLevelBtn");
    WaitFor("LevelFileList");
    return *this;
}

GameDriver& GameDriver::CreateLevel(const std::string& name, std::string_view modeButton) {
    OpenOwnLevels().Click("createLevelBtn");
    Click(modeButton);
    TypeInto("CreateLevelInfoPanel/inputField", name);
    Click("CreateLevelInfoPanel/confirmBtn");
    Click("DirectEditBtn");
    return WaitForEditor();
}

// Rows without level info are passed over, and the first of two levels with the same name wins.
// The click goes by the row object's name, not the level's, so rows need distinct object names.
GameDriver& GameDriver::ClickOnLevel(const std::string& name, std::string_view button) {
    for (const auto& row :
         OpenOwnLevels().Find("LevelFileList")->GetComponentsInChildren<LevelFileListItem>())
        if (row->GetLevelInfo() && row->GetLevelInfo()->Name == name) {
            Click(fmt::format("{}/{}", row->Owner()->Name(), button));
            return *this;
        }
    engine::Fail("no level \"{}\" is listed", name);
}

GameDriver& GameDriver::WaitForEditor() {
    // The save button alone is not enough: the list has to be gone as well.
    WaitUntil("the editor is open", [&] { return IsShown("SaveLevelBtn") && !IsShown("LevelFileList"); });
    Run(1);
    return *this;
}

GameDriver& GameDriver::OpenPage(const std::string& page) {
    // Judged by the library's tab, whatever page is asked for.
    const bool folded = !IsShown("page_library");
    if (folded) Click(IsShown("modelToggle") ? "modelToggle" : "unfoldToggle");
    Click(page);
    if (IsShown("toggleListParent")) Click("unfoldToggle");
    return *this;
}

GameDriver& GameDriver::PickSource(const std::string& thing, engine::MouseButton button) {
    // One test serves twice, for the table's record and for the entry in the list; "coin" is
    // sought as "thing_coin".
    const auto isWanted = [&](const Ptr<EditSourcePageItemData>& record) {
        return record && record->NameKey == "thing_" + thing;
    };
    OpenPage(
        DataConfigManager::GetInstance()->GetEditSourcePageListData()->SourceList.Find(isWanted)->PageName);
    const Ref<engine::ScrollView> list = Find("scrollRect")->GetComponent<engine::ScrollView>();
    const auto entry = list->Owner()->GetComponentsInChildren<PCResourceDragItem>().Find(
        [&](const Ref<PCResourceDragItem>& candidate) { return isWanted(candidate->ItemData()); });

    // Measured anew at each call, since scrolling moves the entry.
    const auto centre = [&] { return entry->Rectangle().ScreenRect().Center(); };
    // Tries up to 17 positions from 0 to 1 and stops once the centre is in view. A step of 1/16 is
    // exact in binary, so the end of the list is reached exactly.
    for (float share = 0; share <= 1 && !list->viewport->ContainsScreenPoint(centre()); share += 0.0625f)
        list->SetNormalizedPosition(Vec2(share));
    ClickAt(centre(), button);
    return *this;
}
