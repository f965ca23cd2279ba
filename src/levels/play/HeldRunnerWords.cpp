#include "levels/play/HeldRunnerWords.h"

#include "core/timers/Timer.h"
#include "objects/logic/player/Player.h"
#include "physics/player/PlayerController.h"
#include "shell/ui/PromptText.h"

namespace Script {

using Self = HeldRunnerWords;

namespace {
/// How far a held runner may sway before it counts as running again.
constexpr float kHeldSlack = 0.25f;
} // namespace

HeldRunnerWords::HeldRunnerWords(Ptr<Player> player, std::string term)
    : _player(std::move(player)), _term(std::move(term)) {}

void HeldRunnerWords::Watch() {
    auto& held = _player->PlayerController()->onStartIdle;
    if (const Action<> onHeld(this, &Self::OnHeld); !held.Contains(onHeld)) held += onHeld;
}

void HeldRunnerWords::Forget() {
    _held = false;
    Timer::RemoveFixedUpdateEvent({this, &Self::CheckStillHeld});
    Say(false);
}

void HeldRunnerWords::SetCovered(bool covered) {
    _covered = covered;
    Say(_held && !_covered);
}

void HeldRunnerWords::Stop() {
    Forget();
    _player->PlayerController()->onStartIdle -= {this, &Self::OnHeld};
}

void HeldRunnerWords::OnHeld() {
    // A wall can hold the runner for as long as the view keeps it in sight.
    if (_held) return;
    _held = true;
    _heldAt = _player->GetPosition().x;
    Timer::AddFixedUpdateEvent({this, &Self::CheckStillHeld});
    Say(!_covered);
}

void HeldRunnerWords::CheckStillHeld() {
    // The runner stands at the wall between steps on the spot, so only its going on counts.
    if (_player->GetPosition().x >= _heldAt + kHeldSlack) Forget();
}

void HeldRunnerWords::Say(bool said) {
    if (std::exchange(_said, said) == said) return;
    said ? PromptText::Hold(_term, PromptTextPosition::Center) : PromptText::Close();
}

} // namespace Script
