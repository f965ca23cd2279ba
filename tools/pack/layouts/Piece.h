#pragma once

#include "pack/Project.h"

namespace pack {

/// Marks a node whose name a piece of the shared kit gave it. Scripts are not bound to those.
inline constexpr const char* kInnerKey = "inner";
void MarkInnerNames(Json& piece);

/// The piece's node, with the arguments of the node that uses it filled in and its other keys laid over it.
Json Instantiate(const Json& piece, const Json& use);

/// Objects are merged member by member, a null takes a member out, and anything else replaces what was there.
void Merge(Json& base, const Json& patch);

} // namespace pack
