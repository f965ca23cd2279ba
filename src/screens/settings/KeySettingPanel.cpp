/*
 * Ties each row of the key screen to one action. OnInited gives the rows a test for free keys and
 * two handlers, and ShowValues fills them from HotKeyModule. A change travels back through the
 * row's events, first into ModKeyList and then into Save. Jump and attack are handled one by one,
 * while the other rows come from two arrays of pairs that binding and showing both walk, so a row
 * added to an array gets both.
 */
#include "screens/settings/KeySettingPanel.h"

#include "engine/ui/Button.h"
#include "screens/settings/HotKeySettingItem.h"
#include "shell/game/HotKeyModule.h"
#include "shell/ui/Alert.h"
#include "shell/ui/PromptText.h"

namespace Script {

using enum HotKeyActionDefine;

void KeySettingPanel::Describe(engine::Type<KeySettingPanel>& type) {
    type.Base<SettingScreen>()
        .Field("JumpKey", &KeySettingPanel::JumpKey)
        .Field("AttackKey", &KeySettingPanel::AttackKey)
        .Field("EraseKey", &KeySettingPanel::EraseKey)
        .Field("CopyKey", &KeySettingPanel::CopyKey)
        .Field("PropertyEditKey", &KeySettingPanel::PropertyEditKey)
        .Field("MoveLeftKey", &KeySettingPanel::MoveLeftKey)
        .Field("MoveRightKey", &KeySettingPanel::MoveRightKey)
        .Field("DigUpKey", &KeySettingPanel::DigUpKey)
        .Field("DigDownKey", &KeySettingPanel::DigDownKey)
        .Field("DefaultBtn", &KeySettingPanel::DefaultBtn);
}

bool KeySettingPanel::CheckPlayKey(const std::string& keyString) {
    return !HotKeyModule::IsGameKey(keyString);
}

// Stricter than the test for play: a key is refused if either the editor or the system has it.
// Keys of the game are not asked about, so they give no reason to refuse one here.
bool KeySettingPanel::CheckEditKey(const std::string& keyString) {
    return !HotKeyModule::IsEditorKey(keyString) && !HotKeyModule::IsSystemKey(keyString);
}

// The handlers are added with +=, so this has to run once for a panel; a second run would apply
// and save each change twice.
void KeySettingPanel::OnInited() {
    SettingScreen::OnInited();
    DefaultBtn->onClick += {this, &KeySettingPanel::OnDefault};
    BindRow(*JumpKey, Jump, CheckPlayKey);
    BindRow(*AttackKey, Attack, CheckPlayKey);
    for (const auto& [row, action] : FreeLevelRows()) BindRow(*row, action, CheckPlayKey);
    for (const auto& [row, action] : EditorRows()) BindRow(*row, action, CheckEditKey);
}

void KeySettingPanel::BindRow(HotKeySettingItem& row, HotKeyActionDefine action,
                              bool (*isFree)(const std::string&)) {
    row.CheckingFunc = isFree;
    // The action is captured by value because the handler runs long after BindRow has returned.
    row.KeyModEvent += [action](const std::string& key1, const std::string& key2) {
        // An empty second name means an unused slot and must not enter the list: "J" and "" store
        // {"J"}, while "J" and "K" store {"J", "K"}.
        HotKeyModule::ModKeyList(action, key2.empty() ? HotKeyList{key1} : HotKeyList{key1, key2});
    };
    row.KeyConfirmEvent += &OnKeyConfirm;
}

void KeySettingPanel::ShowValues() {
    JumpKey->SetKey(engine::Required(HotKeyModule::GetGameHotKeyList(Jump)));
    AttackKey->SetKey(engine::Required(HotKeyModule::GetGameHotKeyList(Attack)));
    for (const auto& [row, action] : FreeLevelRows())
        row->SetKey(engine::Required(HotKeyModule::GetGameHotKeyList(action)));
    for (const auto& [row, action] : EditorRows())
        row->SetKey(engine::Required(HotKeyModule::GetEditorHotKeyList(action)));
}

std::array<std::pair<Ref<HotKeySettingItem>, HotKeyActionDefine>, 4> KeySettingPanel::FreeLevelRows() const {
    return {{{MoveLeftKey, MoveLeft}, {MoveRightKey, MoveRight}, {DigUpKey, DigUp}, {DigDownKey, DigDown}}};
}

std::array<std::pair<Ref<HotKeySettingItem>, HotKeyActionDefine>, 3> KeySettingPanel::EditorRows() const {
    // The pairing goes by position, so the order of kChosenEditorKeys decides which action each
    // row edits. The assertion catches a change in the number of keys, but not a change in their
    // order.
    constexpr auto& actions = HotKeyModule::kChosenEditorKeys;
    static_assert(actions.size() == 3);
    return {{{EraseKey, actions[0]}, {CopyKey, actions[1]}, {PropertyEditKey, actions[2]}}};
}

void KeySettingPanel::OnKeyConfirm() {
    PromptText::ShowWithKey("setting_key_success", PromptText::kBelowDialog);
    HotKeyModule::Save();
}

void KeySettingPanel::OnDefault() {
    Alert::ShowWithKey("setting_confirm_set_default", AlertShowType::OK_Cancel, {},
                       {this, [this](AlertCloseType answer) {
                            // Any answer but OK leaves the keys as they are. After the reset the
                            // rows must be filled again, since each holds its own copy of its two
                            // key names.
                            if (answer != AlertCloseType::OK) return;
                            HotKeyModule::SaveByDefault();
                            ShowValues();
                        }});
}

} // namespace Script
