#pragma once

#include "support/Driver.h"

namespace Script {

/// Waits for the control and for every answer of the server, then clicks it.
void ClickWhenAnswered(engine::test::Driver& game, std::string_view path);
/// From the start menu to the details of the house's first level, found by a search for its name.
void OpenFirstHouseLevel(engine::test::Driver& game);
/// Waits for the result of a run, closes it and leaves the level.
void LeaveResult(engine::test::Driver& game);
/// A package that the server takes, as the client uploads it: the first level of the house.
engine::Bytes PlayableLevelPackage();
/// Uploads a level by that name straight to the server, as the player that is logged in.
void PostLevel(engine::test::Driver& game, const std::string& name,
               const engine::Bytes& package = PlayableLevelPackage());
/// Puts that package in place of what the server holds for the level of that name, as a server that checks
/// nothing might hand it out.
void SpoilPackage(const engine::test::Driver& game, const std::string& name, const engine::Bytes& package);

} // namespace Script
