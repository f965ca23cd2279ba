#pragma once

#include "shell/storage/HotKeyUserData.h"

namespace engine {
class InputField;
class Text;
} // namespace engine

namespace Script {

/// The two keys of one action. A slot is set by selecting its field and typing a character.
class HotKeySettingItem : public engine::Component {
public:
    Ref<engine::Text> ActualText1, ActualText2;
    Ref<engine::InputField> Key1, Key2;
    /// Whether a key may be bound to this row.
    std::function<bool(const std::string&)> CheckingFunc;
    /// After a change, both with the two key names: the one to apply it, then the one to store it.
    Event<const std::string&, const std::string&> KeyModEvent;
    Event<const std::string&, const std::string&> KeyConfirmEvent;

    static void Describe(engine::Type<HotKeySettingItem>& type);

    /// Shows the first two.
    void SetKey(const HotKeyList& keyList);
    /// The name of the key that types the character.
    static std::string GetStringFromChar(char32_t addChar);

protected:
    void OnCreated() override;

private:
    void AddNewKey(std::string& slot, char32_t addedChar);
    void ShowKeys();

    std::string _key1;
    std::string _key2;
};

} // namespace Script
