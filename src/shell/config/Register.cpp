/*
 * Enters the configuration table classes in the engine's type registry with a single call. The
 * includes are needed in full, because the registry is handed the classes themselves and a forward
 * declaration, as in the manager's header, would not tell it what they contain. The includes and
 * the list below run in the same order, which makes a gap easy to spot. `CommonObjectConfigData`
 * is the exception: it has no include of its own name and stands next to `ObjectTypeConfigData`.
 */
#include "shell/config/tables/AdConfigData.h"
#include "shell/config/tables/AdventureLevelConfigData.h"
#include "shell/config/tables/AnimationConfigData.h"
#include "shell/config/tables/AudioConfigData.h"
#include "shell/config/tables/BackgroundUIConfigData.h"
#include "shell/config/tables/BossConfigData.h"
#include "shell/config/tables/CollidableObjectConfigData.h"
#include "shell/config/tables/CustomEditSourceListData.h"
#include "shell/config/tables/CustomModelListConfigData.h"
#include "shell/config/tables/CustomSkinCompressCoefficientData.h"
#include "shell/config/tables/DeathTackConfigData.h"
#include "shell/config/tables/DiamondExchangeConfigData.h"
#include "shell/config/tables/EditSourceListData.h"
#include "shell/config/tables/EditSourcePageListData.h"
#include "shell/config/tables/EffectConfigData.h"
#include "shell/config/tables/EmitterUIConfigData.h"
#include "shell/config/tables/GameCameraData.h"
#include "shell/config/tables/GameItemConfigData.h"
#include "shell/config/tables/GameSettingConfigData.h"
#include "shell/config/tables/GlobalVarConfigData.h"
#include "shell/config/tables/ItemConfigData.h"
#include "shell/config/tables/LevelConfigData.h"
#include "shell/config/tables/LoadPromptConfigData.h"
#include "shell/config/tables/LoginRewardConfigData.h"
#include "shell/config/tables/MusicCopyrightConfigData.h"
#include "shell/config/tables/NetErrorConfigData.h"
#include "shell/config/tables/NicknameConfigData.h"
#include "shell/config/tables/ObjectTypeConfigData.h"
#include "shell/config/tables/OfficialGoodsConfig.h"
#include "shell/config/tables/OutstandingCustomLevelConfigData.h"
#include "shell/config/tables/PageConfigData.h"
#include "shell/config/tables/PhysicConfigData.h"
#include "shell/config/tables/PlatformDirectionData.h"
#include "shell/config/tables/PlayerLevelConfigData.h"
#include "shell/config/tables/PortraitConfigData.h"
#include "shell/config/tables/ProducerLevelConfigData.h"
#include "shell/config/tables/ResourcesConfigData.h"
#include "shell/config/tables/RestrictWordFilterData.h"
#include "shell/config/tables/ShareConfigData.h"
#include "shell/config/tables/ShopConfigData.h"
#include "shell/config/tables/ShopGoodsConfigData.h"
#include "shell/config/tables/StageConfigData.h"
#include "shell/config/tables/SuperContinuousControllerConfigData.h"
#include "shell/config/tables/TagConfigData.h"
#include "shell/config/tables/TurretBulletConfigData.h"
#include "shell/config/tables/UIConfigData.h"

// The function sits outside the `Script` namespace, so a caller declares and calls it by its
// global name; the using directive inside it lets the list name the tables without a prefix.
void RegisterShellConfig(engine::TypeRegistry& types) {
    using namespace Script;
    // A new table class needs both its include above and its name here. The row types inside a
    // table are a different matter: `AdCofigItem`, for one, has a `Describe` of its own and yet
    // isn't listed, while the `AdConfigData` that holds its rows is.
    types.Add<AdConfigData, AdventureLevelConfigData, AnimationConfigData, AudioConfigData,
              BackgroundUIConfigData, BossConfigData, CollidableObjectConfigData, CustomEditSourceListData,
              CustomModelListConfigData, CustomSkinCompressCoefficientData, DeathTackConfigData,
              DiamondExchangeConfigData, EditSourceListData, EditSourcePageListData, EffectConfigData,
              EmitterUIConfigData, GameCameraData, GameItemConfigData, GameSettingConfigData,
              GlobalVarConfigData, ItemConfigData, LevelConfigData, LoadPromptConfigData,
              LoginRewardConfigData, MusicCopyrightConfigData, NetErrorConfigData, NicknameConfigData,
              ObjectTypeConfigData, CommonObjectConfigData, OfficialGoodsConfig,
              OutstandingCustomLevelConfigData, PageConfigData, PhysicConfigData, PlatformDirectionData,
              PlayerLevelConfigData, PortraitConfigData, ProducerLevelConfigData, ResourcesConfigData,
              RestrictWordFilterData, ShareConfigData, ShopConfigData, ShopGoodsConfigData, StageConfigData,
              SuperContinuousControllerConfigData, TagConfigData, TurretBulletConfigData, UIConfigData>();
}
