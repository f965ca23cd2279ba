/*
 * Follows the game from its first frame to its registered modules, and checks the settings that
 * outlast a restart. The plain TEST cases create a GameDriver themselves, so that they can
 * subscribe to events or swap a file before loading ends, while the tests on StartedGame begin
 * with a game that has loaded. GameManager links the two: its events tell how far the start has
 * come, and its module list shows the order of registration.
 */
#include "account/AccountModule.h"
#include "account/friends/FriendModule.h"
#include "audio/RemoteMusicModule.h"
#include "core/application/GameApplication.h"
#include "core/camera/GameCamera.h"
#include "economy/currency/CurrencyModule.h"
#include "economy/rewards/AdsModule.h"
#include "economy/rewards/LootModule.h"
#include "economy/shop/ShopModule.h"
#include "economy/shop/mirror/DrassingMirror.h"
#include "engine/assets/Bundle.h"
#include "engine/files/Files.h"
#include "engine/files/Preferences.h"
#include "levels/RewardModule.h"
#include "levels/items/GameItemModule.h"
#include "levels/stage/EffectModule.h"
#include "levels/stage/StageModule.h"
#include "levels/stage/ViewModule.h"
#include "net/resources/ResourceModule.h"
#include "online_levels/Praise.h"
#include "physics/settings/PhysicsPlayerSettings.h"
#include "screens/revive/ReviveModule.h"
#include "screens/tutorial/TutorialModule.h"
#include "shell/StartedGame.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/GameConfigData.h"
#include "shell/game/FeedbackModule.h"
#include "shell/game/GameModuleBase.h"
#include "shell/game/GameRequestModule.h"
#include "shell/game/GameSetting.h"
#include "shell/game/HotKeyModule.h"
#include "shell/game/PlayerControlModule.h"
#include "shell/game/PlayerItem.h"
#include "shell/game/RestrictWordFilterModule.h"
#include "shell/game/SystemModule.h"
#include "shell/ui/UIModule.h"

namespace Script {
namespace {

using engine::Preferences;
using testing::ElementsAre;

TEST(StartUp, RaisesItsEventsOnceEachInOrder) {
    // Declared ahead of the game and so destroyed after it; the listeners below write to it by
    // reference for as long as the game lives.
    std::vector<std::string> heard;
    GameDriver game;
    GameManager& manager = *GameManager::GetInstance();
    EXPECT_TRUE(manager.GetApplication());
    // The tables are not open yet at this point, and asking for one throws instead of returning
    // null.
    EXPECT_THROW(DataConfigManager::GetInstance()->GetConfigData<engine::Asset>("level_data"), engine::Error);

    // Makes a listener that records what the manager already offers at the moment of its event, so
    // the expected lines also state what code on that event can count on. For example,
    // "application" has a camera but no modules yet.
    const auto note = [&](const char* name) {
        // The name is copied because this parameter is gone by the time the event is raised.
        return [&, name] {
            heard.push_back(fmt::format("{} loaded={} camera={} modules={}", name, manager.HasLoaded(),
                                        static_cast<bool>(manager.GetApplication()->AppCamera()),
                                        manager.GetModule<RestrictWordFilterModule>() != nullptr));
        };
    };
    // The subscriptions run in the reverse of the expected order, so the order below can come only
    // from the game.
    manager.GameInitedEvent += note("inited");
    manager.GameModuleInited += note("modules");
    manager.GameApplicationInitedEvent += note("application");
    manager.GameLoadedEvent += note("loaded");
    // No "state" line is expected below: starting the game does not raise this event.
    manager.GameStateChangedEvent += note("state");
    game.WaitUntil("the game has loaded", [&] { return manager.HasLoaded(); });
    // HasLoaded is already true at the first event, so the wait may end before the other three
    // have been raised.
    game.Run(1);

    // ElementsAre also compares the number of lines, so an event that is raised twice fails here.
    EXPECT_THAT(heard, ElementsAre("loaded loaded=true camera=false modules=false",
                                   "application loaded=true camera=true modules=false",
                                   "modules loaded=true camera=true modules=true",
                                   "inited loaded=true camera=true modules=true"));
}

TEST(StartUp, AMissingTableEndsTheRunWithItsName) {
    GameDriver game;
    GameManager& manager = *GameManager::GetInstance();
    // Ahead of the managers, so that the bundle is swapped between its unpacking and its opening.
    Event<> listeners;
    listeners += [] {
        // A bundle with no entries can still be opened. The run therefore ends on the missing
        // table, whose name the error must carry, and not on a file that cannot be read.
        engine::Files::Replace(GameConfigData::GetConfigDataRootPath("config_data"),
                               engine::Bundle::Encode({}));
    };
    // Puts the listeners that are already there behind the swap; assigning the whole event back
    // then makes the swap the first to run.
    for (const auto& listener : manager.GameLoadedEvent.Listeners()) listeners += listener;
    manager.GameLoadedEvent = listeners;

    // Has to be set before the wait, because the error turns up while the game runs there.
    game.ExpectError("\"resource_list_data\" is missing");
    game.WaitUntil("the run has ended", &engine::Engine::IsQuitting);
    EXPECT_THROW(game.GetEngine().Run(), engine::Error);
}

TEST_F(StartedGame, TheModulesStartInTheirFixedOrder) {
    // Each module is initialised as it is registered, so it can count on those above it.
    const std::vector<std::pair<std::type_index, const char*>> order = {
        {typeid(RestrictWordFilterModule), "word filter"},
        {typeid(AccountModule), "account"},
        {typeid(StageModule), "stage"},
        {typeid(UIModule), "UI"},
        {typeid(RewardModule), "reward"},
        {typeid(SystemModule), "system"},
        {typeid(ViewModule), "view"},
        {typeid(EffectModule), "effect"},
        {typeid(HotKeyModule), "hot key"},
        {typeid(ResourceModule), "resource"},
        {typeid(CurrencyModule), "currency"},
        {typeid(PlayerItem), "player item"},
        {typeid(ShopModule), "shop"},
        {typeid(RemoteMusicModule), "remote music"},
        {typeid(PlayerControlModule), "player control"},
        {typeid(FriendModule), "friend"},
        {typeid(DrassingMirror), "outfit mirror"},
        {typeid(GameRequestModule), "game request"},
        {typeid(ReviveModule), "revive"},
        {typeid(TutorialModule), "tutorial"},
        {typeid(FeedbackModule), "feedback"},
        {typeid(Praise), "praise"},
        {typeid(GameItemModule), "game item"},
        {typeid(LootModule), "loot"},
        {typeid(AdsModule), "advertisement"},
    };
    std::vector<std::string> expected, started;
    for (const auto& [type, name] : order) expected.emplace_back(name);
    // Goes through the modules in the manager's own order and passes over classes that the table
    // does not list. An unlisted module can thus be added anywhere, while a listed one that is
    // absent, repeated or out of place breaks the comparison.
    for (const auto& [type, module] : GameManager::GetInstance()->GetModules()) {
        const auto known = std::ranges::find(order, type, &std::pair<std::type_index, const char*>::first);
        if (known != order.end()) started.emplace_back(known->second);
    }
    EXPECT_EQ(started, expected);
}

TEST_F(StartedGame, ASecondModuleOfAClassIsNeverInitialised) {
    struct Probe : GameModuleBase {
        int inits = 0;
        void OnInited() override { ++inits; }
    };
    GameManager& manager = *GameManager::GetInstance();
    const auto first = Make<Probe>(), second = Make<Probe>();
    manager.AddModule(first);
    manager.AddModule(second);
    // The module was initialised when it was added, so this further call must leave the count at
    // 1.
    first->Init();
    EXPECT_EQ(first, manager.GetModule<Probe>());
    EXPECT_EQ(first->inits, 1);
    EXPECT_EQ(second->inits, 0);
    // Modules are looked up by their exact class: the base class finds nothing, although Probe
    // derives from it.
    EXPECT_FALSE(manager.GetModule<GameModuleBase>());
}

TEST_F(StartedGame, TheTablesMakeAPlayableStage) {
    const Rect view = GameApplication::Current().AppCamera()->GetViewBounds();
    EXPECT_TRUE(view.Contains({0.5f, 1.5f})) << "the ground's first cell is in view";
    for (const LevelMode mode : {LevelMode::None, LevelMode::Parkour, LevelMode::Free, LevelMode::Shooter})
        EXPECT_EQ(DataConfigManager::GetInstance()->GetDefaultPlayerData(mode)->speedList.Count(), 20);
}

TEST_F(StartedGame, VolumesStartAtHalfAndAreClampedWhenRead) {
    EXPECT_EQ(Preferences::GetFloat("SoundVolume"), 0.5f);
    // The stored values lie outside the range on both sides. The restart makes GameSetting read
    // them again, and it limits them to 0 to 1: 7 becomes 1 and -1 becomes 0.
    Preferences::SetFloat("SoundVolume", 7);
    Preferences::SetFloat("SoundEffectVolume", -1);
    Restart();
    EXPECT_EQ(GameSetting::SoundVolume(), 1);
    EXPECT_EQ(GameSetting::SoundEffectVolume(), 0);

    std::vector<std::string> announced;
    // Subscribed after the restart, so only the reset is heard. The event passes the name of the
    // option, one call for each.
    GameSetting::GameSettingChangedEvent() += [&](const std::string& option) { announced.push_back(option); };
    GameSetting::ResetToDefault();
    EXPECT_THAT(announced, ElementsAre("SoundVolume", "SoundEffectVolume", "VisualQuality"));
    EXPECT_EQ(GameSetting::SoundVolume(), 0.5f);
}

TEST_F(StartedGame, TheChosenFrameRateOutlastsARestart) {
    // The choice is set as a position in the list of rates, so the position of 30 has to be looked
    // up first.
    GameSetting::SetFrameRateIndex(GameSetting::GetFrameRateList().IndexOf(30));
    Restart();
    // Asks the engine and not the setting, which shows that the start applies the stored choice.
    EXPECT_EQ(engine::Engine::FrameCap(), 30);
}

TEST_F(StartedGame, BannedWordsMatchExactlyAndAnywhere) {
    for (const char* text : {"shit", "oh shit!", "你是傻逼吗"})
        EXPECT_TRUE(RestrictWordFilterModule::Validate(text)) << text;
    // Near misses: nothing, a gap inside the word, a word without its end, and one character of
    // two. The last text is the first two bytes of the three (E5 82 BB) that encode 傻 in UTF-8, so
    // a broken character must not match either.
    for (const char* text : {"", "s hit", "shi", "傻", "\xe5\x82"})
        EXPECT_FALSE(RestrictWordFilterModule::Validate(text)) << text;
}

} // namespace
} // namespace Script
