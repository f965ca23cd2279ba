#pragma once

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

} // namespace Script
