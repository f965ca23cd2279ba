/*
 * Names the stored records, so that saving and loading use the same key. Values must stay
 * distinct, since two records with one name would share a file. They must also stay stable,
 * because a record saved under an old name is not found under a new one.
 */
#pragma once

namespace Script {

/// The keys of the per-account records, which are also the names of their files.
struct LocalStorageFileName {
    // The endings of constants and values vary, so a key cannot be worked out from its constant's
    // name.
    static constexpr const char* EditSourceFile = "edit_source_file";
    static constexpr const char* SettingFile = "setting_user_data";
    static constexpr const char* AdventureLevelFile = "adventure_level_user_data";
    static constexpr const char* GroupBlockDataFile = "group_block_data";
    static constexpr const char* FavoritesDataFile = "favorites_data";
    static constexpr const char* HotKeyDataFile = "hot_key_data";
    static constexpr const char* PlayerShopFile = "player_shop_data";
    static constexpr const char* UsedOneTimeFile = "used_one_time_data";
    static constexpr const char* PlayerControlFile = "player_control_data";
    static constexpr const char* CustomImageFile = "custom_image_data";
    static constexpr const char* CustomImageLevelManagerFile = "custom_image_level_manager_data";
    static constexpr const char* CustomBackgroundFile = "custom_background_data";
    static constexpr const char* NoticeMessageReadData = "notice_message_read_data";
};

} // namespace Script
