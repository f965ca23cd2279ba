#pragma once

#include "screens/settings/SettingScreen.h"
#include "shell/game/HotKeyActionDefine.h"

namespace Script {

class HotKeySettingItem;

/// Rebinds jumping and attacking, walking and digging in a Free level, and the editor's keys that its tools
/// show. An accepted key is stored at once.
class KeySettingPanel : public SettingScreen {
public:
    Ref<HotKeySettingItem> JumpKey, AttackKey, EraseKey, CopyKey, PropertyEditKey;
    Ref<HotKeySettingItem> MoveLeftKey, MoveRightKey, DigUpKey, DigDownKey;
    Ref<engine::Button> DefaultBtn;

    static void Describe(engine::Type<KeySettingPanel>& type);

    /// Whether the key is still free in play, and in the editor.
    static bool CheckPlayKey(const std::string& keyString);
    static bool CheckEditKey(const std::string& keyString);

protected:
    void OnInited() override;
    void ShowValues() override;

private:
    static void BindRow(HotKeySettingItem& row, HotKeyActionDefine action,
                        bool (*isFree)(const std::string&));
    /// The keys that only a Free level uses, with their actions.
    std::array<std::pair<Ref<HotKeySettingItem>, HotKeyActionDefine>, 4> FreeLevelRows() const;
    /// The rows of the editor's chosen keys, in their order.
    std::array<std::pair<Ref<HotKeySettingItem>, HotKeyActionDefine>, 3> EditorRows() const;
    static void OnKeyConfirm();
    void OnDefault();
};

} // namespace Script
