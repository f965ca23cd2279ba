/*
 * Keeps the device's settings in the preferences and falls back on a built-in table of defaults
 * where nothing is stored. Init must run before the rest, since most getters and setters read that
 * table through Defaults(). Most setters write the preference, pass the value to the display,
 * audio or engine, and then raise the shared change event with the option's name, so a listener
 * reads the new value back through the getter.
 */
#include "shell/game/GameSetting.h"

#include "audio/AudioManager.h"
#include "engine/Engine.h"
#include "engine/assets/Bundle.h"
#include "engine/files/Preferences.h"
#include "engine/render/Display.h"
#include "engine/text/Localization.h"
#include "shell/config/tables/GameSettingConfigData.h"

namespace Script {

namespace {

using engine::Display, engine::Localization, engine::Preferences;
using Option = GameSettingOption;

constexpr int kStartFrameRate = 60;

struct Settings {
    Ptr<GameSettingConfigData> defaults;
    Event<const std::string&> changed;
};

// Valid only after Init has stored the table; before that the pointer is null.
const GameSettingConfigData& Defaults() { return *engine::RunState<Settings>().defaults; }

void Announce(const char* option) { GameSetting::GameSettingChangedEvent()(option); }

// NaN becomes 0 before the clamp, as comparisons with NaN are false and could let it through.
// Otherwise 1.7 is stored as 1 and -0.2 as 0.
float StoreVolume(const char* option, float volume) {
    volume = std::isnan(volume) ? 0 : engine::Clamp01(volume);
    Preferences::SetFloat(option, volume);
    return volume;
}

// With rates {30, 60, 120}, a stored index of 2 caps at 120. A missing index reads as -1 and, like
// one past the end or a rate that is not positive, gives kStartFrameRate.
void ApplyFrameRate() {
    const int index = Preferences::GetInt(Option::FrameRate, -1);
    const List<int>& rates = Defaults().FrameRateList;
    engine::Engine::SetFrameCap(rates.HasIndex(index) && rates[index] > 0 ? rates[index] : kStartFrameRate);
}

/// The window stays as it was opened until the player has chosen otherwise.
void ApplyChosenDisplay() {
    if (const int index = Preferences::GetInt(Option::Resolution, -1);
        Defaults().ResolutionList.HasIndex(index))
        Display::SetSize(Defaults().GetResolution(index));
    // The getters return the default when nothing is stored, so only Has can tell a player's
    // choice from a default.
    if (Preferences::Has(Option::WindowMode)) Display::SetFullscreen(!GameSetting::IsWindowMode());
    if (Preferences::Has(Option::VSync)) Display::SetVSync(GameSetting::IsVSync());
}

} // namespace

void GameSetting::Init() {
    constexpr auto kName = "Data/game_setting_data";
    const auto defaults = engine::Resources().Load<GameSettingConfigData>(kName);
    if (!defaults) engine::Fail("the built-in resource \"{}\" is missing", kName);
    // Has to precede InitWithSetting, whose getters already need the defaults.
    engine::RunState<Settings>().defaults = defaults;
    InitWithSetting();
}

// Volumes and quality go through their setters, so they are written back and announced, and the
// defaults become stored values on the first start. Display and frame rate are merely applied, so
// an option that the player never chose stays absent.
void GameSetting::InitWithSetting() {
    ApplyChosenDisplay();
    ApplyFrameRate();
    SetSoundVolume(SoundVolume());
    SetSoundEffect(SoundEffectVolume());
    SetVisualQuality(VisualQuality());
    SetLanguage(LanguageIndex());
}

void GameSetting::ResetToDefault() {
    SetSoundVolume(Defaults().SoundVolume);
    SetSoundEffect(Defaults().SoundEffectVolume);
    SetVisualQuality(Defaults().QualityIndex);
}

Event<const std::string&>& GameSetting::GameSettingChangedEvent() {
    return engine::RunState<Settings>().changed;
}

float GameSetting::SoundVolume() {
    return Preferences::GetFloat(Option::SoundVolume, Defaults().SoundVolume);
}

float GameSetting::SoundEffectVolume() {
    return Preferences::GetFloat(Option::SoundEffectVolume, Defaults().SoundEffectVolume);
}

void GameSetting::SetSoundVolume(float volume) {
    StoreVolume(Option::SoundVolume, volume);
    // Reads the volume back instead of passing the argument, so the audio gets the cleaned value:
    // 1.5 arrives as 1.
    AudioManager::GetInstance()->SetSoundVolume(SoundVolume());
    Announce(Option::SoundVolume);
}

void GameSetting::SetSoundEffect(float volume) {
    StoreVolume(Option::SoundEffectVolume, volume);
    AudioManager::GetInstance()->SetSoundEffectVolume(SoundEffectVolume());
    Announce(Option::SoundEffectVolume);
}

int GameSetting::VisualQuality() {
    return Preferences::GetInt(Option::VisualQuality, Defaults().QualityIndex);
}

// Stores and announces the level but applies nothing itself; listeners fetch it through
// VisualQuality().
void GameSetting::SetVisualQuality(int level) {
    Preferences::SetInt(Option::VisualQuality, level);
    Announce(Option::VisualQuality);
}

bool GameSetting::IsVSync() { return Preferences::GetInt(Option::VSync, Defaults().IsVSync) == 1; }

void GameSetting::SetVsync(bool on) {
    Preferences::SetInt(Option::VSync, on);
    Display::SetVSync(on);
    Announce(Option::VSync);
}

bool GameSetting::IsWindowMode() {
    return Preferences::GetInt(Option::WindowMode, Defaults().IsWindowMode) == 1;
}

void GameSetting::SetWindowMode(bool windowed) {
    Preferences::SetInt(Option::WindowMode, windowed);
    Display::SetFullscreen(!windowed);
    Announce(Option::WindowMode);
}

const List<std::string>& GameSetting::GetResolutionList() { return Defaults().ResolutionList; }

int GameSetting::ResolutionIndex() {
    return Preferences::GetInt(Option::Resolution, Defaults().ResolutionIndex);
}

void GameSetting::SetResolution(int index) {
    Preferences::SetInt(Option::Resolution, index);
    Display::SetSize(Defaults().GetResolution(index));
    // Applies the window mode again after the new size, using the default mode if the player has
    // chosen none.
    Display::SetFullscreen(!IsWindowMode());
    Announce(Option::Resolution);
}

// Unlike ResolutionIndex, this keeps "never chosen" apart from "chose the default", which
// RestoreResolution needs. Call it before changing the resolution.
std::optional<int> GameSetting::ChosenResolution() {
    if (!Preferences::Has(Option::Resolution)) return std::nullopt;
    return Preferences::GetInt(Option::Resolution);
}

void GameSetting::RestoreResolution(std::optional<int> chosen, engine::Vec2i size) {
    if (chosen) return SetResolution(*chosen);
    // Removing the entry, rather than storing a default, lets ApplyChosenDisplay leave the window
    // alone at the next start.
    Preferences::Remove(Option::Resolution);
    Display::SetSize(size);
    Announce(Option::Resolution);
}

const List<int>& GameSetting::GetFrameRateList() { return Defaults().FrameRateList; }

// With rates {30, 60, 120} and a default of 60 the fallback is 1; a default that is not in the
// list gives 0.
int GameSetting::FrameRateIndex() {
    // The preference holds a position; without one, the position of the default rate.
    const int fallback = std::max(0, Defaults().FrameRateList.IndexOf(Defaults().GetFrameRate()));
    return Preferences::GetInt(Option::FrameRate, fallback);
}

void GameSetting::SetFrameRateIndex(int index) {
    Preferences::SetInt(Option::FrameRate, index);
    ApplyFrameRate();
    Announce(Option::FrameRate);
}

List<std::string> GameSetting::GetAllLanguageName() { return Localization::LanguageNames(); }

// A current language that is not in the list counts as the first one.
int GameSetting::LanguageIndex() {
    return std::max(0, GetAllLanguageName().IndexOf(Localization::LanguageName()));
}

void GameSetting::SetLanguage(int index) {
    if (const List<std::string> names = GetAllLanguageName(); names.HasIndex(index))
        SetLanguage(names[index]);
}

void GameSetting::SetLanguage(std::string_view name) { Localization::SetLanguage(name); }

} // namespace Script
