#pragma once

#include "shell/storage/UserStorageData.h"

namespace Script {

/// What the account is asked or taught only once.
struct UsedOneTimeData : UserStorageData {
    bool IsMusicUploadAgree = false;
    bool TutorialJump = false;
    bool TutorialAttack = false;

    static void Describe(engine::Type<UsedOneTimeData>& type);
};

} // namespace Script
