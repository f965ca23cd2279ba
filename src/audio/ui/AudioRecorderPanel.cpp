/*
 * Runs a hold-to-record panel. OnFrame polls the mouse: a press on the button starts a recording,
 * and the release ends it, after which StopRecord plays the take back. OnConfirm stores the take
 * as an audio file under a free source id and sends that id out in an event. AudioProcessor keeps
 * the sound itself; here _isRecording marks a take in progress and _isRecorded one that can be
 * confirmed.
 */
#include "audio/ui/AudioRecorderPanel.h"

#include "audio/AudioProcessor.h"
#include "engine/audio/Microphone.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/text/Localization.h"
#include "engine/ui/RectTransform.h"
#include "levels/LevelManager.h"
#include "levels/files/LevelSourceHandler.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/CustomEditSourceListData.h"
#include "shell/game/events/PaletteEvents.h"
#include "shell/game/events/PanelEvents.h"
#include "shell/ui/Alert.h"
#include "shell/ui/PromptText.h"
#include "shell/ui/UISound.h"

namespace Script {

using engine::Input, engine::Microphone, engine::MouseButton;
using Self = AudioRecorderPanel;

namespace {
constexpr int kPlaybacks = 3;
constexpr float kRate = AudioProcessor::kRecordingSampleRate;
} // namespace

void AudioRecorderPanel::Describe(engine::Type<Self>& type) {
    type.Base<CommonPanel>()
        .Field("recordBtn", &Self::recordBtn)
        .Field("ConfirmBtn", &Self::ConfirmBtn)
        .Field("recordImage", &Self::recordImage)
        .Field("startRecordSprite", &Self::startRecordSprite)
        .Field("onRecordingSprite", &Self::onRecordingSprite)
        .Field("restartRecordSprite", &Self::restartRecordSprite)
        .Field("timeText", &Self::timeText)
        .Field("meterLeftBar", &Self::meterLeftBar)
        .Field("meterRightBar", &Self::meterRightBar);
}

void AudioRecorderPanel::OnInited() {
    CommonPanel::OnInited();
    ConfirmBtn->onClick += {this, &Self::OnConfirm};
    _eventCenter->AddEventListener(AudioRecorderPanelEvent::OpenAudioRecorderPanel, {this, &Self::Show});
}

// Each opening starts afresh: an earlier take no longer counts, so confirming at once just closes
// the panel.
void AudioRecorderPanel::OnShow() {
    Owner()->SetAsLastSibling();
    _isRecorded = false;
    recordImage->SetSprite(startRecordSprite);
    timeText->SetText("0:00");
    ShowLevel(0);
    if (!Microphone::HasPermission()) AskForPermission();
}

void AudioRecorderPanel::AskForPermission() {
    ShowPrompt("麦克风权限没有开启");
    StartTask(RequestPermission());
}

Task AudioRecorderPanel::RequestPermission() {
    Microphone::RequestPermission();
    // At least one frame passes before the first look, so a request that is not yet marked as
    // pending is not mistaken for an answered one.
    do co_await engine::NextFrame();
    while (Microphone::IsAskingPermission());
    ShowPrompt(Microphone::HasPermission() ? "开启麦克风权限" : "未授权麦克风");
}

void AudioRecorderPanel::ShowPrompt(const char* term) {
    PromptText::Show(engine::Localization::Translate(term), 0.5f, 1.5f);
}

void AudioRecorderPanel::OnDisabled() {
    // The exchange stands first so that it runs in any case: a take cut off by closing the panel
    // must not be carried on by OnFrame at the next opening. _isRecorded is left for OnShow to
    // reset.
    if (!std::exchange(_isRecording, false) && !_isRecorded) return;
    Microphone::Stop();
    AudioProcessor::Instance().RestoreGameAudioSource();
}

void AudioRecorderPanel::OnFrame() {
    // Polled rather than bound to onClick, because a click comes only with the release and the
    // recording runs while the button is held.
    if (Input::WasPressed(MouseButton::Left) &&
        recordBtn->Rectangle().ContainsScreenPoint(Input::PointerPosition()))
        StartRecord();
    if (!_isRecording) return;
    // Position counts samples, so dividing by the rate gives seconds: a position of twice kRate
    // shows as 2 seconds.
    timeText->SetText(AudioProcessor::GetFormattedTime(static_cast<float>(Microphone::Position()) / kRate));
    ShowLevel(AudioProcessor::Instance().GetRecordingPeak());
    // The microphone is asked as well, since it can stop while the button is still held.
    if (!Input::IsHeld(MouseButton::Left) || !Microphone::IsRecording()) StopRecord();
}

// Checks for a device, then for permission, then whether the recording really began. Each failure
// returns before the flags and the picture change, so the panel stays as it was.
void AudioRecorderPanel::StartRecord() {
    if (!Microphone::IsAvailable()) return ShowPrompt("没有检测到麦克风");
    if (!Microphone::HasPermission()) return AskForPermission();
    AudioProcessor::Instance().StartRecord();
    if (!Microphone::IsRecording()) return ShowPrompt("没有检测到麦克风");
    // Ends the playback of an earlier take, which would otherwise call PlayRecording again in the
    // middle of the new one.
    StopAllTasks();
    _isRecorded = _isRecording = true;
    recordImage->SetSprite(onRecordingSprite);
}

void AudioRecorderPanel::StopRecord() {
    _isRecording = false;
    recordImage->SetSprite(restartRecordSprite);
    ShowLevel(0);
    AudioProcessor::Instance().StopRecord();
    StartTask(PlayRecordedSound(kPlaybacks));
}

void AudioRecorderPanel::ShowLevel(float level) const {
    // The clamp keeps the bars within their full width: a level of 1.3 is drawn as 1.
    for (const Ref<SceneObject>& meter : {meterLeftBar, meterRightBar})
        meter->SetLocalScale({engine::Clamp01(level), 1, 1});
}

Task AudioRecorderPanel::PlayRecordedSound(int times) {
    timeText->SetText("0:00");
    // Each round waits for the seconds that PlayRecording returns before the next begins. If it
    // returns 2, three rounds take about 6 seconds.
    for (int i = 0; i < times; ++i) co_await engine::Seconds(AudioProcessor::Instance().PlayRecording());
}

int AudioRecorderPanel::StoreRecording() {
    const LocalLevelHandler& level = *LevelManager::GetInstance()->GetLocalLevelHandler();
    Ptr<LevelCustomBlock> table = level.GetCustomBlockData();
    // A level without a table of custom blocks starts with an empty one, which is written together
    // with its first entry.
    if (!table) table = Make<LevelCustomBlock>();
    const auto sources = DataConfigManager::GetInstance()->GetConfigData<CustomEditSourceListData>(
        "edit_source_custom_page_list");
    for (const Ptr<CustomEditSourceItemData>& source :
         sources->GetEditSourceItemDatasByType(CustomEditSourceType::Audio)) {
        // The first free id in the order of the list wins: with ids 11, 12 and 13 listed and 11 in
        // the table, the take goes to 12. The audio file is saved only after a free id is found,
        // so a full table leaves no stray file.
        if (table->VoiceBlock.Contains(source->SrcId)) continue;
        const std::string file = LevelSourceHandler(LevelType::Local, {})
                                     .SaveAudio(AudioProcessor::Instance().GetSampleClipData());
        table->VoiceBlock.Add(source->SrcId, {source->SrcId, file});
        if (!level.SaveCustomBlockData(table)) engine::Fail("the table of custom blocks cannot be written");
        return source->SrcId;
    }
    // Nothing has been saved on this path, and OnConfirm passes the 0 on in its event.
    return 0;
}

void AudioRecorderPanel::OnConfirm() {
    PlayUISound(UIAudioEvent::CLICK);
    if (!_isRecorded) return Hide();
    int sourceId = 0;
    try {
        sourceId = StoreRecording();
    } catch (const engine::Error& error) {
        engine::Log::Warning("Cannot keep the recording: {}", error.what());
        // The panel stays open and _isRecorded stays set, so the player can confirm the same take
        // again.
        return void(Alert::ShowWithKey("recorder_save_failed"));
    }
    _eventCenter->DispatchEvent(
        CustomBlockEvent(CustomBlockEvent::CustomBlockConfirm, sourceId, CustomType::Voice));
    Hide();
}

} // namespace Script
