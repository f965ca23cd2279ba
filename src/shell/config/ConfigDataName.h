/*
 * Gathers the table names as compile-time strings, so that code which loads a table refers to a
 * constant and a misspelt one fails to build. DataConfigManager passes them to Keep, which uses
 * the name both to find the table and to report it when it is missing.
 */
#pragma once

namespace Script {

/// The names of the tables in the bundle "config_data".
struct ConfigDataName {
    // One of the names that LoadConfigData asks for at the start, where a missing table stops the
    // load. A name listed here is not loaded by that alone: it also needs a Keep there or a
    // request of its own.
    static constexpr const char* AdventureLevelListData = "adventure_level_list_data";
    static constexpr const char* AdData = "ad_data";
    static constexpr const char* AnimationData = "animation_data";
    static constexpr const char* AudioData = "audio_data";
    static constexpr const char* BackgroundUiListData = "background_ui_list_data";
    static constexpr const char* BossListData = "boss_list_data";
    static constexpr const char* BossPresetsData = "boss_presets_data";
    static constexpr const char* CameraData = "camera_data";
    static constexpr const char* ColliderData = "collider_data";
    static constexpr const char* CustomModelListData = "custom_model_list_data";
    static constexpr const char* CustomSkinCompressCoefficientData = "custom_skin_compress_coefficient_data";
    static constexpr const char* DeathTackListData = "death_tack_list_data";
    // The capital letter belongs to the string, as it does in ProducerLevelData. The strings have
    // to match the bundle, so do not bring them into line with their neighbours.
    static constexpr const char* DiamondExchangeData = "diamondExchange_data";
    // Differs from EditSourcePageList by one word; LoadConfigData keeps that one and not this one.
    static constexpr const char* EditSourceCustomPageList = "edit_source_custom_page_list";
    static constexpr const char* EditSourceListData = "edit_source_list_data";
    static constexpr const char* EditSourcePageList = "edit_source_page_list";
    static constexpr const char* EffectData = "effect_data";
    static constexpr const char* EmitterUiConfig = "emitter_ui_config";
    static constexpr const char* GameItemData = "game_item_data";
    static constexpr const char* GlobalVarData = "global_var_data";
    static constexpr const char* ItemData = "item_data";
    static constexpr const char* KeywordFilterData = "keyword_filter_data";
    static constexpr const char* LevelData = "level_data";
    static constexpr const char* LoadPromptData = "load_prompt_data";
    static constexpr const char* LoginRewardData = "login_reward_data";
    static constexpr const char* MusicCopyrightData = "music_copyright_data";
    static constexpr const char* NetErrorCode = "net_error_code";
    static constexpr const char* NicknameData = "nickname_data";
    static constexpr const char* ObjectTypeData = "object_type_data";
    static constexpr const char* OfficialShopGoods = "official_shop_goods";
    static constexpr const char* OutstandingCustomLevelData = "outstanding_custom_level_data";
    static constexpr const char* PageData = "page_data";
    static constexpr const char* PhysicConfigData = "physic_config_data";
    static constexpr const char* PlayerLevelData = "player_level_data";
    static constexpr const char* PortraitData = "portrait_data";
    static constexpr const char* ProducerLevelData = "producerLevel_data";
    static constexpr const char* ResourceListData = "resource_list_data";
    static constexpr const char* ShareData = "share_data";
    // The spelling is part of the name. This and ShopGoodssss are separate entries from ShopConfig
    // and ShopGoods, so one cannot stand in for another.
    static constexpr const char* Shopaaa = "shopaaa";
    static constexpr const char* ShopConfig = "shop_config";
    static constexpr const char* ShopGoods = "shop_goods";
    static constexpr const char* ShopGoodssss = "shop_goodssss";
    static constexpr const char* ShopPart = "shop_part";
    static constexpr const char* StageData = "stage_data";
    static constexpr const char* SuperContinuousControllerData = "super_continuous_controller_data";
    static constexpr const char* TagListData = "tag_list_data";
    static constexpr const char* TurretBulletData = "turret_bullet_data";
    // The rows common to all forms. AddUiOfForm appends those of one of the two lists below, so
    // the list is complete only after that step.
    static constexpr const char* UiListData = "ui_list_data";
    /// What each form adds to the UI list.
    static constexpr const char* DesktopUiListData = "ui_list_data_desktop";
    // Chosen when the platform's form is Phone; any other form takes the desktop list.
    static constexpr const char* PhoneUiListData = "ui_list_data_phone";
};

} // namespace Script
