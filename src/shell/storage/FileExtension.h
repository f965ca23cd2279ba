/*
 * Gathers the file extensions in one place, so that code that writes a file and code that looks
 * for it agree. The leading dot is part of each value, so it is appended to a bare name as it
 * stands: "a" becomes "a.qvd". Changing a value would leave files already on disk under the old
 * extension.
 */
#pragma once

namespace Script {

/// The extensions of the game's own files.
struct FileExtension {
    static constexpr const char* AUDIO = ".qva";
    static constexpr const char* IMAGE = ".qvt";
    static constexpr const char* LEVEL_DATA = ".qvd";
    static constexpr const char* LEVEL_INFO = ".qvi";
    static constexpr const char* LEVEL_EDIT_INFO = ".qve";
    static constexpr const char* LEVEL_PLAYER_INFO = ".qvp";
    static constexpr const char* LEVEL_CUSTOM_BLOCK = ".qvc";
    static constexpr const char* LEVEL_TEMP = ".tmp";
    static constexpr const char* AUDIO_INFO = ".info";
    static constexpr const char* PLAYER_SHOP_THUMB = ".playershopthumb";
    static constexpr const char* PLAYER_SHOP_LIB_THUMB = ".playershoplibthumb";
    static constexpr const char* REMOTE_LEVEL_THUMB = ".remotelevelthumb";
    static constexpr const char* PNG = ".png";
    static constexpr const char* JPG = ".jpg";
};

} // namespace Script
