#pragma once

#include "core/Prelude.h"

namespace engine {
class Button;
class Dropdown;
class InputField;
class Text;
class Toggle;
} // namespace engine

namespace Script {

/// Counts, tunings and drawn aids for the game's makers. A field ignores a text that is no number.
class DebugPanel : public engine::Component {
public:
    Ref<engine::Text> ObjectCount, GridObjectCount, MaxRightColumn, ZemTotalCount;
    Ref<engine::Toggle> ShowMusicLineWhenPlay, ShowDistance, ShowFPS, ShowAttackArea, ShowPlayProgress;
    Ref<engine::Button> ClosePanel, ShowHideGridBtn, ShowScreenRefLine, ShowLocationBtn,
        CheckAndDeleteDumplicateBtn;
    Ref<engine::InputField> InputFieldSpeedLevel, InputFieldGravity, InputFieldJumpHeight,
        InputFieldAudioDelay, InputFieldVibrateTime, InputFieldVibrateAmplitude, InputFieldBlockVolume;
    Ref<engine::Dropdown> ServerList;
    Ref<engine::Button> otherPlayerBtn;
    Ref<engine::InputField> otherPlayerId;
    /// The frame-rate counter, which moves out of the panel so that it outlasts it.
    Ref<SceneObject> FPS;

    static void Describe(engine::Type<DebugPanel>& type);

    /// In seconds.
    static float AudioDelay();
    static void SetAudioDelay(float seconds);
    static bool& IsShowMusicLine();
    /// Of the objects that share a layer and a position, the first stays.
    static void RemoveDuplicates();

    void ShowOrHide();
    void Hide() { Owner()->SetActive(false); }

protected:
    void OnCreated() override;

private:
    void BindSwitches();
    void BindFields() const;
    void InitToShow();
    void ShowProgress() const;
    void OnOtherPlayer();
    static void OnServer(int choice);

    bool _showLocation = false;
};

} // namespace Script
