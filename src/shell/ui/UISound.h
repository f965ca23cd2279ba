#pragma once

#include "audio/AudioManager.h"

namespace Script {

inline void PlayUISound(UIAudioEvent sound) { AudioManager::GetInstance()->PlayUIAudioEffect(sound); }

} // namespace Script
