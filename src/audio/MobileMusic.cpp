/*
 * Passes the music player's reports on as events, pauses and resumes it with the application, and
 * stops it on quitting.
 */
#include "audio/MobileMusic.h"

#include "core/android/MobileUtils.h"
#include "desktop/Activity.h"
#include "engine/Engine.h"

namespace Script {

desktop::MusicPlayer& MobileMusic::Player() const { return MobileUtils::AndroidJavaObject().Music(); }

void MobileMusic::OnCreated() {
    Player().LoadedComplete += {this, &MobileMusic::LoadedComplete};
    Player().PlayComplete += {this, &MobileMusic::PlayComplete};
    engine::Engine::Paused() += {this, &MobileMusic::OnApplicationPause};
    engine::Engine::Quitting() += {this, [this] { Player().StopMusic(); }};
}

void MobileMusic::OnApplicationPause(bool paused) {
    // Noted only on pausing, so music that was already silent stays silent on return.
    if (paused) _lastIsPlaying = Player().IsPlaying();
    if (_lastIsPlaying) paused ? Player().PauseMusic() : Player().Restart();
}

} // namespace Script
