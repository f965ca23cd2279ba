#include "support/OnlineSteps.h"

#include "core/events/UIEventDispatcher.h"
#include "levels/LevelManager.h"
#include "net/protocol/NetManager.h"
#include "screens/results/CheckpointCompetePanel.h"

namespace Script {

void ClickWhenAnswered(engine::test::Driver& game, std::string_view path) {
    game.WaitFor(path);
    game.WaitUntil("the server has answered", [] { return !NetManager::GetInstance()->HasMessageInQueue(); });
    game.Run(0.6);
    game.Click(path);
}

void LeaveResult(engine::test::Driver& game) {
    const auto result = UIEventDispatcher::GetInstance()->GetPanel<CheckpointCompetePanel>();
    game.WaitUntil("the result is shown", [&] { return result->IsActiveAndEnabled(); });
    result->Hide();
    LevelManager::GetInstance()->QuitLevel();
}

} // namespace Script
