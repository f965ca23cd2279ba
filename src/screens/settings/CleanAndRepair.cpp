/*
 * Shows the size of the stored levels, images, audio and user audio, and deletes the kinds whose
 * toggles are on. Sizes are read each time the panel is shown and again after cleaning. The work
 * itself is done by SystemModule and, for user audio, by LocalStorageManager.
 */
#include "screens/settings/CleanAndRepair.h"

#include "engine/text/Unicode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "shell/game/SystemModule.h"
#include "shell/storage/LocalStorageManager.h"
#include "shell/ui/Alert.h"

namespace Script {

void CleanAndRepair::Describe(engine::Type<CleanAndRepair>& type) {
    type.Base<CommonPanel>()
        .Field("LevelSizeText", &CleanAndRepair::LevelSizeText)
        .Field("LevelToggle", &CleanAndRepair::LevelToggle)
        .Field("ImageSizeText", &CleanAndRepair::ImageSizeText)
        .Field("ImageToggle", &CleanAndRepair::ImageToggle)
        .Field("AudioSizeText", &CleanAndRepair::AudioSizeText)
        .Field("AudioToggle", &CleanAndRepair::AudioToggle)
        .Field("UserAudioText", &CleanAndRepair::UserAudioText)
        .Field("UserAudioToggle", &CleanAndRepair::UserAudioToggle)
        .Field("CleanBtn", &CleanAndRepair::CleanBtn)
        .Field("CloseBtn", &CleanAndRepair::CloseBtn);
}

std::string CleanAndRepair::GetSizeString(std::int64_t size) {
    // Divides by 1 << 20, which is 1048576, so 5000000 gives "4.77 M".
    return engine::unicode::FormatFixed(static_cast<float>(size) / (1 << 20), 2) + " M";
}

void CleanAndRepair::OnInited() {
    CommonPanel::OnInited();
    CleanBtn->onClick += {this, &CleanAndRepair::OnClean};
    CloseBtn->onClick += {this, &CleanAndRepair::Hide};
    // User audio starts out unselected, and setting it silently before the handler is attached
    // raises no warning.
    UserAudioToggle->SetIsOnSilently(false);
    UserAudioToggle->onValueChanged += &OnUserValueChanged;
}

void CleanAndRepair::ShowSizes() {
    const SystemModule& system = RequireModule<SystemModule>();
    LevelSizeText->SetText(GetSizeString(system.GetCachedLevelSize()));
    ImageSizeText->SetText(GetSizeString(system.GetCachedImageSize()));
    AudioSizeText->SetText(GetSizeString(system.GetCachedAudioSize()));
    UserAudioText->SetText(GetSizeString(LocalStorageManager::GetInstance()->GetAllUserAudioSize()));
}

void CleanAndRepair::OnClean() {
    const SystemModule& system = RequireModule<SystemModule>();
    bool complete = true;
    const auto clean = [&](const Ref<engine::Toggle>& selected, auto work) {
        // Each kind is guarded by itself, so a failure in one does not keep the others from being
        // cleaned; it only turns complete to false. An unselected kind leaves complete as it is.
        if (selected->IsOn()) complete &= engine::Guarded("cleaning a cache", work);
    };
    clean(LevelToggle, [&] { system.CleanCachedLevel(); });
    clean(ImageToggle, [&] { system.CleanCachedImage(); });
    clean(AudioToggle, [&] { system.CleanCachedAudio(); });
    clean(UserAudioToggle, [] { LocalStorageManager::GetInstance()->DeleteAllUserAudio(); });
    // Read again after the work, so the sizes show what is really left, also after a failure.
    ShowSizes();
    Alert::ShowWithKey(complete ? "清理完毕" : "clean_incomplete");
}

// Warns only when the toggle is switched on. The selection stays, and nothing is deleted before
// OnClean.
void CleanAndRepair::OnUserValueChanged(bool on) {
    if (on) Alert::ShowWithKey("清除用户导入音乐会导致用到这些音乐的关卡没有音乐，请谨慎操作!");
}

} // namespace Script
