#pragma once

#include "core/Prelude.h"

namespace desktop {
class Activity;
}

namespace Script {

class AudioDetailInfo;

/// The game's one way to the device's activity. Any callback may be empty.
class MobileUtils {
public:
    using TextCallback = Action<const std::string&>;
    using MusicCallback = Action<Ptr<AudioDetailInfo>>;

    struct Vibration {
        int VibrateTime = 1, Amplitude = 1;
    };
    static Vibration& VibrationSettings() { return engine::RunState<Vibration>(); }

    /// The activity itself, for the music player.
    static desktop::Activity& AndroidJavaObject();

    static int Install(const std::string& path);
    static std::string GetBrand();
    static std::string GetModel();
    static std::string GetAndroidID();
    static std::string GetCountryCode();
    static void CopyTextToClipboard(const std::string& text);
    static void Vibrate(int /*time*/, int /*amplitude*/) {}

    /// These three never throw: a failure to start goes to `onError`.
    static void OpenGallery(TextCallback onComplete, Action<> onCancel = {}, TextCallback onError = {});
    static void SearchFile(Action<> onComplete, MusicCallback onFindMusic, TextCallback onFindFile = {},
                           TextCallback onError = {});
    static void SearchMusic(Action<> onComplete, MusicCallback onFind, TextCallback onError = {});
    static void StopSearchMusic();
    static void StopSearchFile();
};

} // namespace Script
