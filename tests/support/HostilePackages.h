#pragma once

#include "core/utils/Containers.h"
#include "engine/base/List.h"

#include <string>

namespace Script {

/// A level package as a server that checks nothing might hand it out, built from the first level of the
/// house.
struct HostilePackage {
    /// What is wrong with it.
    std::string fault;
    engine::Bytes bytes;
    /// The term with which the game refuses it. Empty for one that only a server refuses, because the game
    /// opens it well.
    std::string term;
};

/// One of each kind, the large ones included: a million objects, a bomb of values in a few kilobytes.
std::vector<HostilePackage> HostilePackages();

/// A player shop's package of block groups, each its members' source ids and records, as the sell form
/// writes one.
engine::Bytes GoodsPackage(const std::vector<engine::List<UTuple<int, std::string>>>& groups);

/// The members of a group a row taller than the stage that players place on, wherever it is placed.
engine::List<UTuple<int, std::string>> GroupTallerThanTheStage();

/// Goods as a seller's game that checks nothing might put them on sale, each with a group past one of the
/// bounds in which a level takes a group.
struct HostileGoods {
    std::string fault;
    engine::Bytes package;
};
std::vector<HostileGoods> HostileGoodsPackages();

} // namespace Script
