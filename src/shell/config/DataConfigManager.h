#pragma once

#include "engine/assets/Bundle.h"
#include "levels/LevelMode.h"
#include "shell/config/ConfigDataName.h"
#include "shell/game/ManagerBase.h"

namespace ZemCore {
class GameApplicationConfig;
}

namespace Script {

class AdConfigData;
class AdventureLevelConfigData;
class AnimationConfigData;
class AudioConfigData;
class BackgroundUIConfigData;
class CustomModelListConfigData;
class CustomSkinCompressCoefficientData;
class DeathTackConfigData;
class EditSourcePageListData;
class GameCameraData;
class MusicCopyrightConfigData;
class NicknameConfigData;
class PageConfigData;
class ResourcesConfigData;
class StageConfigData;
class SuperContinuousControllerConfigData;
class TagConfigData;
class UIConfigData;
struct PhysicsPlayerSettings;

/// The configuration tables, which can be read once the game has loaded. Each is one object for the whole
/// run.
class DataConfigManager : public ManagerBase {
public:
    static DataConfigManager* GetInstance();

    /// Opens the bundle, loads the tables that are kept at hand and builds the application's configuration.
    /// Throws, naming it, if the bundle or one of those tables is missing.
    void LoadConfigData();

    /// Loads the table at its first use. Null if there is none of that name and class.
    template <class T>
    Ptr<T> GetConfigData(std::string_view configName) const {
        return OpenBundle().Load<T>(configName);
    }
    template <class T>
    Ptr<T> GetPlayerData(std::string_view dataName) const {
        return GetConfigData<T>(dataName);
    }

    Ptr<ResourcesConfigData> GetResourcesConfigData() const { return _resourceList; }
    Ptr<UIConfigData> GetUiConfigData() const { return _uiList; }
    Ptr<DeathTackConfigData> GetDeathTackConfigData() const { return _deathTackList; }
    Ptr<BackgroundUIConfigData> GetBackgroundUIData() const { return _backgroundUiList; }
    Ptr<AdventureLevelConfigData> GetAdventureLevelConfigData() const { return _adventureLevelList; }
    Ptr<AnimationConfigData> GetAnimationConfigData() const { return _animation; }
    Ptr<AudioConfigData> GetAudioConfigData() const { return _audio; }
    Ptr<PageConfigData> GetPageConfigData() const { return _page; }
    Ptr<MusicCopyrightConfigData> GetMusicCopyrightConfigData() const { return _musicCopyright; }
    Ptr<CustomModelListConfigData> GetCustomModelListConfigData() const { return _customModelList; }
    Ptr<CustomSkinCompressCoefficientData> GetCustomSkinCompressCoefficientData() const {
        return _customSkinCompressCoefficient;
    }
    Ptr<NicknameConfigData> GetNicknameData() const { return _nickname; }
    Ptr<AdConfigData> GetAdsCofigData() const { return _ad; }
    Ptr<EditSourcePageListData> GetEditSourcePageListData() const { return _editSourcePageList; }
    Ptr<TagConfigData> GetTagCofigData() const { return _tagList; }
    Ptr<SuperContinuousControllerConfigData> GetSuperContinuousControllerConfigData() const {
        return _superContinuousController;
    }

    /// `None` takes the settings of Parkour.
    Ptr<PhysicsPlayerSettings> GetDefaultPlayerData(LevelMode levelMode) const;

    void CreateApplicationData();
    Ptr<GameApplicationConfig> GetGameApplicationConfig() const { return _applicationConfig; }
    /// The smallest canvas of the screen's shape that holds 1920 by 1080 units.
    static Vec2 GetCanvasSize(int width, int height);
    static Vec2 GetScreenPixelDimensions();

protected:
    void OnGameLoaded() override { LoadConfigData(); }

private:
    engine::Bundle& OpenBundle() const;
    void AddUiOfForm();
    template <class T>
    void Keep(Ptr<T>& table, std::string_view name);

    Ptr<engine::Bundle> _bundle;
    Ptr<GameApplicationConfig> _applicationConfig;
    Ptr<ResourcesConfigData> _resourceList;
    Ptr<UIConfigData> _uiList;
    Ptr<StageConfigData> _stage;
    Ptr<GameCameraData> _camera;
    Ptr<DeathTackConfigData> _deathTackList;
    Ptr<BackgroundUIConfigData> _backgroundUiList;
    Ptr<AdventureLevelConfigData> _adventureLevelList;
    Ptr<AnimationConfigData> _animation;
    Ptr<AudioConfigData> _audio;
    Ptr<PageConfigData> _page;
    Ptr<MusicCopyrightConfigData> _musicCopyright;
    Ptr<CustomModelListConfigData> _customModelList;
    Ptr<CustomSkinCompressCoefficientData> _customSkinCompressCoefficient;
    Ptr<NicknameConfigData> _nickname;
    Ptr<AdConfigData> _ad;
    Ptr<EditSourcePageListData> _editSourcePageList;
    Ptr<TagConfigData> _tagList;
    Ptr<SuperContinuousControllerConfigData> _superContinuousController;
};

} // namespace Script
