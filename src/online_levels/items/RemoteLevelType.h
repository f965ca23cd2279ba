#pragma once

namespace Script {

/// What a list asks the server for.
struct RemoteLevelType {
    static constexpr int LATEST_LIST = 0, UPLOAD = 1, PLAYED = 2, TAG = 3, DIFFICULTY = 4, MUSIC = 5,
                         PLAYER = 6, LIKED = 7, FOCUS = 8;
};

} // namespace Script
