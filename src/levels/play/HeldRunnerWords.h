#pragma once

#include "core/Prelude.h"

namespace Script {

class Player;

/// In a run that goes on by itself, says how it ends for as long as a wall holds the runner.
class HeldRunnerWords : public Counted {
public:
    /// `term` says how the player ends the run.
    HeldRunnerWords(Ptr<Player> player, std::string term);

    void Watch();
    /// Forgets the wall, as when the runner has fallen or starts again: the words come back at the next one.
    void Forget();
    /// While a dialog covers the run, the words wait below it.
    void SetCovered(bool covered);
    /// Forgets the wall and leaves the runner's events.
    void Stop();

private:
    void OnHeld();
    void CheckStillHeld();
    void Say(bool said);

    const Ptr<Player> _player;
    const std::string _term;
    bool _held = false;
    bool _covered = false;
    bool _said = false;
    float _heldAt = 0;
};

} // namespace Script
