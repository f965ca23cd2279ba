/*
 * Opens the configuration bundle and loads the tables that the game keeps in memory, failing at
 * once if one is absent, so that later readers need not test for it. LoadConfigData has to run
 * before any table is read: it opens the bundle, fills the members through Keep, and then
 * completes the UI list for the platform.
 */
#include "shell/config/DataConfigManager.h"

#include "engine/base/Platform.h"
#include "shell/config/GameConfigData.h"
#include "shell/config/tables/AdConfigData.h"
#include "shell/config/tables/AdventureLevelConfigData.h"
#include "shell/config/tables/AnimationConfigData.h"
#include "shell/config/tables/AudioConfigData.h"
#include "shell/config/tables/BackgroundUIConfigData.h"
#include "shell/config/tables/CustomModelListConfigData.h"
#include "shell/config/tables/CustomSkinCompressCoefficientData.h"
#include "shell/config/tables/DeathTackConfigData.h"
#include "shell/config/tables/EditSourcePageListData.h"
#include "shell/config/tables/GameCameraData.h"
#include "shell/config/tables/MusicCopyrightConfigData.h"
#include "shell/config/tables/NicknameConfigData.h"
#include "shell/config/tables/PageConfigData.h"
#include "shell/config/tables/ResourcesConfigData.h"
#include "shell/config/tables/StageConfigData.h"
#include "shell/config/tables/SuperContinuousControllerConfigData.h"
#include "shell/config/tables/TagConfigData.h"
#include "shell/config/tables/UIConfigData.h"

namespace Script {

DataConfigManager* DataConfigManager::GetInstance() { return &engine::Singleton<DataConfigManager>(); }

// Loads a table into the given pointer and turns a null result into a failure that names the
// table. The row type follows from the pointer, so a call states only where the table goes and
// what it is called.
template <class T>
void DataConfigManager::Keep(Ptr<T>& table, std::string_view name) {
    table = GetConfigData<T>(name);
    if (!table) engine::Fail("the configuration table \"{}\" is missing", name);
}

void DataConfigManager::LoadConfigData() {
    const std::string file = GameConfigData::GetConfigDataRootPath("config_data");
    // The bundle is set before the first Keep, because OpenBundle fails while it is null.
    _bundle = engine::Bundle::Open(file);
    if (!_bundle) engine::Fail("the configuration bundle \"{}\" is missing or damaged", file);

    Keep(_resourceList, ConfigDataName::ResourceListData);
    Keep(_uiList, ConfigDataName::UiListData);
    Keep(_stage, ConfigDataName::StageData);
    Keep(_camera, ConfigDataName::CameraData);
    Keep(_deathTackList, ConfigDataName::DeathTackListData);
    Keep(_backgroundUiList, ConfigDataName::BackgroundUiListData);
    Keep(_adventureLevelList, ConfigDataName::AdventureLevelListData);
    Keep(_animation, ConfigDataName::AnimationData);
    Keep(_audio, ConfigDataName::AudioData);
    Keep(_page, ConfigDataName::PageData);
    Keep(_musicCopyright, ConfigDataName::MusicCopyrightData);
    Keep(_customModelList, ConfigDataName::CustomModelListData);
    Keep(_customSkinCompressCoefficient, ConfigDataName::CustomSkinCompressCoefficientData);
    Keep(_nickname, ConfigDataName::NicknameData);
    Keep(_ad, ConfigDataName::AdData);
    Keep(_editSourcePageList, ConfigDataName::EditSourcePageList);
    Keep(_tagList, ConfigDataName::TagListData);
    Keep(_superContinuousController, ConfigDataName::SuperContinuousControllerData);
    // Must follow the Keep of the UI list, whose rows it extends.
    AddUiOfForm();
    CreateApplicationData();
}

void DataConfigManager::AddUiOfForm() {
    const bool phone = engine::Platform::Form() == engine::Form::Phone;
    Ptr<UIConfigData> ofForm;
    Keep(ofForm, phone ? ConfigDataName::PhoneUiListData : ConfigDataName::DesktopUiListData);
    // Appends to the loaded list itself, so a second call on the same list would add the rows
    // twice. The table of the form is needed only here and is held by a local pointer.
    _uiList->UiResourceItemDatas.Append(ofForm->UiResourceItemDatas);
}

// Gives a reference, so callers need no null test; asking too early ends in a failure with a clear
// message.
engine::Bundle& DataConfigManager::OpenBundle() const {
    if (!_bundle) engine::Fail("a configuration table was asked for before the game had loaded");
    return *_bundle;
}

Ptr<PhysicsPlayerSettings> DataConfigManager::GetDefaultPlayerData(LevelMode levelMode) const {
    // The mode's numeric value is the position in the list, and None takes entry 0. A mode with
    // the value 2 reads entry 2, so the table needs an entry for each mode, and renumbering the
    // enum means reordering the table.
    return _stage->DefaultPlayerConfigs[levelMode == LevelMode::None ? 0 : static_cast<int>(levelMode)];
}

} // namespace Script
