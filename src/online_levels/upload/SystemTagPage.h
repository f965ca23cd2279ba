#pragma once

#include "online_levels/Widgets.h"

namespace Script {

/// Tags as they travel to the server.
std::string JoinTags(const List<std::string>& tags);
/// In the player's language, if the tag is one of the table's.
std::string SystemTagCaption(const std::string& name);
/// Captions a toggle with a system tag, in the player's language as it changes if the tag is one of the
/// table's.
void NameToggle(engine::Toggle& toggle, const std::string& name);

/// Chooses one to three tags of the table, and lets the player propose a new one.
class SystemTagPage : public engine::Component {
public:
    Ref<engine::Toggle> tagToggle;
    Ref<engine::Text> tagSeleteNum;
    Ref<engine::Button> sureBtn, tagSuggestOpen, tagSuggestOK, tagSuggestClose, tagSuggestAreaClose;
    Ref<SceneObject> suggestObj;
    Ref<engine::InputField> suggestTitleInput, suggestContextInput;
    /// With the names, in the order of their choosing.
    Action<const List<std::string>&> onConfirm;

    static void Describe(engine::Type<SystemTagPage>& type);
    void Show(const List<std::string>& chosen);

protected:
    void OnCreated() override;

private:
    void OnToggle(const std::string& name, bool isOn);
    void ShowChoice();
    void SetUpSuggestion();
    void OnSuggest();

    Map<std::string, Ref<engine::Toggle>> configToggles;
    List<std::string> _chosen;
};

} // namespace Script
