#pragma once

#include "shell/storage/UserStorageData.h"

namespace Script {

struct PlayerControlUserData : UserStorageData {
    /// A `ControlMode`; at first that of touches anywhere on the screen.
    int Mode = 2;

    static void Describe(engine::Type<PlayerControlUserData>& type);
};

} // namespace Script
