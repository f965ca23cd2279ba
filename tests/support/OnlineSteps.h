#pragma once

#include "support/Driver.h"

namespace Script {

/// Waits for the control and for every answer of the server, then clicks it.
void ClickWhenAnswered(engine::test::Driver& game, std::string_view path);
/// Waits for the result of a run, closes it and leaves the level.
void LeaveResult(engine::test::Driver& game);

} // namespace Script
