#pragma once

#include "core/events/UICoreEvent.h"
#include "levels/files/LevelInfo.h"
#include "shell/ui/CommonPanel.h"

namespace engine {
class Button;
class InputField;
} // namespace engine

namespace Script {

/// The name offered for a new level: the house word and the first three-digit number that no level of the
/// player's has yet. A copy of another player's level takes it too.
std::string ProposedLevelName();

/// Asks for the name of a new level, or for a new name of an existing one.
class CreateLevelInfoPanel : public CommonPanel {
public:
    Ref<engine::InputField> inputField;
    Ref<engine::Button> confirmBtn, cancelBtn, closeBtn, areaClose;

    static void Describe(engine::Type<CreateLevelInfoPanel>& type);

protected:
    void OnInited() override;
    void OnEvent(const UICoreEvent& event) override;
    void OnShow() override;

private:
    void CreateNewLevel();
    void RenameShow(const Ptr<LevelInfo>& level);
    void OnConfirm();
    /// False, with an alert, if another level has that name.
    bool CheckExistName(const std::string& newName) const;

    LevelMode _levelMode = LevelMode::Parkour;
    /// The level being renamed; empty while a new one is named.
    Ptr<LevelInfo> _levelInfo;
};

struct CreateLevelInfoPanelEvent : UICoreEvent {
    static constexpr std::string_view CREATELEVEL = "create_level";
    static constexpr std::string_view RENAMELEVEL = "rename_level";

    CreateLevelInfoPanelEvent(std::string_view name, Ptr<LevelInfo> levelInfo)
        : UICoreEvent(name, typeid(CreateLevelInfoPanel)), levelInfo(std::move(levelInfo)) {}

    /// Of a new level, only the mode counts.
    Ptr<LevelInfo> levelInfo;
};

} // namespace Script
