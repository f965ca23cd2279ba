#pragma once

#include "audio/AudioManager.h"

namespace Script {

inline void PlayUISound(UIAudioEvent sound) { AudioManager::GetInstance()->PlayUIAudioEffect(sound); }

/// The listener of a button that only closes its panel.
template <class Panel>
Action<> HideWithSound(Panel& panel, UIAudioEvent sound) {
    return {&panel, [&panel, sound] {
                PlayUISound(sound);
                panel.Hide();
            }};
}

} // namespace Script
