#pragma once

#include "core/Prelude.h"

namespace desktop {
class MusicPlayer;
}

namespace Script {

/// The scene's end of the activity's music player: it hears its reports, and holds the music while the
/// application is in the background.
class MobileMusic : public engine::Component {
public:
    /// Both with the track's path.
    Event<const std::string&> AudioLoadedCompleteEvent;
    Event<const std::string&> AudioCompleteEvent;

    desktop::MusicPlayer& Player() const;

protected:
    void OnCreated() override;

private:
    void LoadedComplete(const std::string& path) const { AudioLoadedCompleteEvent(path); }
    void PlayComplete(const std::string& path) const { AudioCompleteEvent(path); }
    void OnApplicationPause(bool paused);

    bool _lastIsPlaying = false;
};

} // namespace Script
