#pragma once

#include "account/AccountModule.h"
#include "audio/AudioManager.h"
#include "core/events/UIEventDispatcher.h"
#include "levels/LevelManager.h"
#include "levels/play/LevelPlayLocalTrick.h"
#include "objects/logic/player/Player.h"
#include "objects/model/ObjectManager.h"
#include "screens/StartGamePanel.h"
#include "support/GameDriver.h"
#include "support/HandMadeLevel.h"

namespace Script {

/// The game with a guest logged in, who is given levels to play. Benchmarks use it as it is.
class LevelDriver : public GameDriver {
public:
    static constexpr int kStone = 1, kSpikes = 200, kCoin = 250, kMoonstone = 139, kCheckPoint = 255;

    explicit LevelDriver(app::Options options = {}) : GameDriver(std::move(options)) {
        EnterAsGuest();
        // As when the player has left the menu, which would otherwise take the keys.
        UIEventDispatcher::GetInstance()->GetPanel<StartGamePanel>()->Hide();
    }

    static LevelManager& Levels() { return *LevelManager::GetInstance(); }
    static LocalLevelHandler& Local() { return *Levels().GetLocalLevelHandler(); }
    static Player& Runner() { return *ObjectManager::GetInstance()->GetPlayer(); }
    static AudioManager& Music() { return *AudioManager::GetInstance(); }

    /// Adds it to the guest's own levels.
    static std::filesystem::path Install(const HandMadeLevel& level, const std::string& id = "1") {
        level.WriteTo(Local().GetLevelDirectoryPath(id));
        Local().AddLevelInfo(Local().GetLevelDataFromFileName<LevelInfo>(id, LevelFileName::kInfo));
        return Local().GetLevelDirectoryPath(id);
    }

    /// Returns in the frame in which the run starts.
    void Play(const HandMadeLevel& level, Ptr<LevelPlayTrickBase> trick = Make<LevelPlayLocalTrick>()) {
        Install(level);
        Levels().PlayLevel(LevelType::Local, "1", std::move(trick));
        WaitUntil("the level has started", [] { return Levels().IsLevelStarted; });
    }

    /// Runs frames until the event is raised.
    template <class... Args>
    void Await(Event<Args...>& event, double seconds = 20) {
        const auto raised = std::make_shared<bool>();
        const Action<Args...> listener = [raised] { *raised = true; };
        event += listener;
        WaitUntil("the event has been raised", [&] { return *raised; }, seconds);
        event -= listener;
    }
};

class LevelGame : public testing::Test, public LevelDriver {
public:
    using LevelDriver::Run;
};

} // namespace Script
