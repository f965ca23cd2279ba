/*
 * Lets the player bind up to two keys to one action. A key typed into either field goes through
 * the validator to AddNewKey, which checks it, stores its name, refreshes the texts and raises the
 * events with both names.
 */
#include "screens/settings/HotKeySettingItem.h"

#include "engine/input/Key.h"
#include "engine/text/Localization.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "shell/ui/PromptText.h"

namespace Script {

void HotKeySettingItem::Describe(engine::Type<HotKeySettingItem>& type) {
    type.Field("ActualText1", &HotKeySettingItem::ActualText1)
        .Field("ActualText2", &HotKeySettingItem::ActualText2)
        .Field("Key1", &HotKeySettingItem::Key1)
        .Field("Key2", &HotKeySettingItem::Key2);
}

void HotKeySettingItem::OnCreated() {
    const auto listen = [this](engine::InputField& field, std::string& slot) {
        field.waitsForKey = true;
        // The slot is a reference to _key1 or _key2, so AddNewKey changes the member itself. The
        // null character returned keeps nothing of the input; ShowKeys writes the name into a
        // separate text.
        field.validator = [this, &field, &slot](const std::string&, int, char32_t added) {
            field.Unfocus();
            AddNewKey(slot, added);
            return U'\0';
        };
    };
    listen(*Key1, _key1);
    listen(*Key2, _key2);
}

// Missing entries become empty names, and no event is raised.
void HotKeySettingItem::SetKey(const HotKeyList& keyList) {
    _key1 = keyList.HasIndex(0) ? keyList[0] : "";
    _key2 = keyList.HasIndex(1) ? keyList[1] : "";
    ShowKeys();
}

std::string HotKeySettingItem::GetStringFromChar(char32_t addChar) {
    // Capitals are mapped to the small letter's key, so 'Q' and 'q' give the same name.
    const bool upperCase = addChar >= U'A' && addChar <= U'Z';
    return engine::KeyName(static_cast<engine::Key>(upperCase ? addChar - U'A' + U'a' : addChar));
}

void HotKeySettingItem::AddNewKey(std::string& slot, char32_t addedChar) {
    const std::string name = GetStringFromChar(addedChar);
    // Comes before the conflict check, so pressing the slot's present key again is silently
    // ignored.
    if (name == slot) return;
    // A refused key leaves the slot and the shown texts unchanged.
    if (!CheckingFunc(name)) return PromptText::ShowWithKey("setting_key_conflict");
    slot = name;
    ShowKeys();
    KeyModEvent(_key1, _key2);
    KeyConfirmEvent(_key1, _key2);
}

void HotKeySettingItem::ShowKeys() {
    // A key is stored by its name; the keys that have a word of the player's language are shown in it.
    const auto shown = [](const std::string& key) {
        return engine::Localization::Find("keys_name_" + key).value_or(key);
    };
    ActualText1->SetText(shown(_key1));
    ActualText2->SetText(_key2.empty() ? "——" : shown(_key2));
}

} // namespace Script
