#pragma once

#include "core/Prelude.h"

namespace Script {

/// The names under which settings are stored and announced.
struct GameSettingOption {
    static constexpr const char* SoundVolume = "SoundVolume";
    static constexpr const char* SoundEffectVolume = "SoundEffectVolume";
    static constexpr const char* VisualQuality = "VisualQuality";
    static constexpr const char* VSync = "VSync";
    static constexpr const char* WindowMode = "WindowMode";
    static constexpr const char* Resolution = "Resolution";
    static constexpr const char* FrameRate = "FrameRate";
};

/// The settings of this device, whoever is logged in. A setter stores, applies and then announces its value.
class GameSetting {
public:
    /// The levels of `VisualQuality`, from 0. The lowest does without bloom.
    static constexpr std::array kQualityNames{"Low", "High", "Ultra"};

    /// Loads the defaults and applies the stored display, frame rate, volumes, quality and language.
    static void Init();
    static void InitWithSetting();
    /// Resets the volumes and the quality.
    static void ResetToDefault();

    /// With a `GameSettingOption`. A change of language is not announced here.
    static Event<const std::string&>& GameSettingChangedEvent();

    /// From 0 to 1.
    static float SoundVolume();
    static float SoundEffectVolume();
    static void SetSoundVolume(float volume);
    static void SetSoundEffect(float volume);

    static int VisualQuality();
    static void SetVisualQuality(int level);
    static bool IsVSync();
    static void SetVsync(bool on);
    static bool IsWindowMode();
    static void SetWindowMode(bool windowed);

    static const List<std::string>& GetResolutionList();
    static int ResolutionIndex();
    static void SetResolutionIndex(int index) { SetResolution(index); }
    static void SetResolution(int index);
    /// The position that the player chose, if any: until then the window keeps the size it was opened at.
    static std::optional<int> ChosenResolution();
    /// Undoes a change of resolution: back to that choice, or to the size that the window had without one.
    static void RestoreResolution(std::optional<int> chosen, engine::Vec2i size);

    static const List<int>& GetFrameRateList();
    /// The chosen position in the list; until one is chosen, the position of the default rate.
    static int FrameRateIndex();
    static void SetFrameRateIndex(int index);

    static List<std::string> GetAllLanguageName();
    static int LanguageIndex();
    /// Both ignore a language that the game lacks.
    static void SetLanguage(int index);
    static void SetLanguage(std::string_view name);
};

} // namespace Script
