#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/ui/CommonPanel.h"

namespace Script {

/// Records up to three seconds while its button is held, and makes a voice block of them.
class AudioRecorderPanel : public CommonPanel {
public:
    Ref<engine::Button> recordBtn, ConfirmBtn;
    Ref<engine::Image> recordImage;
    Ptr<engine::Sprite> startRecordSprite, onRecordingSprite, restartRecordSprite;
    Ref<engine::Text> timeText;
    /// Scaled sideways with the loudness.
    Ref<SceneObject> meterLeftBar, meterRightBar;

    static void Describe(engine::Type<AudioRecorderPanel>& type);

protected:
    void OnInited() override;
    void OnShow() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    /// Says that the game may not record, and asks the player.
    void AskForPermission();
    Task RequestPermission();
    static void ShowPrompt(const char* term);
    void StartRecord();
    void StopRecord();
    void ShowLevel(float level) const;
    Task PlayRecordedSound(int times);
    void OnConfirm();
    /// Returns the voice block's source id, or 0 if all are taken.
    static int StoreRecording();

    bool _isRecording = false;
    bool _isRecorded = false;
};

} // namespace Script
