/*
 * Lists the occasions for sounds as enums, each paired with an EnumNames overload that gives their
 * texts. The unnamed parameter only picks the overload by its type.
 */
#pragma once

#include <array>

namespace Script {

// The occasions for which the audio table names a sound.

enum class BlockAudioEvent { Enter, Falling, Down };

// The texts stand in the order of the enumerators, so that a value is also the index of its text:
// Down is 2.
constexpr auto EnumNames(BlockAudioEvent) { return std::array{"Enter", "Falling", "Down"}; }

enum class PlayerAudioEvent { JUMP, STAMP, GROUONDATTACK, AIRATTACK, DIE, SILDERATTACK };

constexpr auto EnumNames(PlayerAudioEvent) {
    return std::array{"JUMP", "STAMP", "GROUONDATTACK", "AIRATTACK", "DIE", "SILDERATTACK"};
}

enum class GunAudioEvent { Fire };

constexpr auto EnumNames(GunAudioEvent) { return std::array{"Fire"}; }

enum class UIAudioEvent {
    CLICK,
    RETURN,
    ADVENTURE,
    CANCEL,
    PAGE,
    EXPAND,
    EDIT,
    SWITCH,
    CLOSEWINDOW,
    WIN1,
    WIN2,
    WIN3,
    COIN,
    DIAMOND,
    WELCOME,
    CREATELEVEL,
    DELETELEVEL,
    PAUSE,
    UPLOADSUCESSFUL,
    SCREENSHOTS
};

// A new enumerator needs its text at the same place, or later ones shift: WIN1 is 9 and finds the
// tenth text.
constexpr auto EnumNames(UIAudioEvent) {
    return std::array{"CLICK",       "RETURN",      "ADVENTURE", "CANCEL",          "PAGE",
                      "EXPAND",      "EDIT",        "SWITCH",    "CLOSEWINDOW",     "WIN1",
                      "WIN2",        "WIN3",        "COIN",      "DIAMOND",         "WELCOME",
                      "CREATELEVEL", "DELETELEVEL", "PAUSE",     "UPLOADSUCESSFUL", "SCREENSHOTS"};
}

} // namespace Script
