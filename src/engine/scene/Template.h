#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

class Bundle;

/// Builds a tree that is never active from its JSON form, in which every key is optional:
///
///     {"name": "Door", "active": true, "tag": "", "layer": "Ground",
///      "position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1],
///      "components": {"SpriteRenderer": {"sprite": "objects/door"}, "Door": {"enabled": false, "lamp":
///      "Lamp"}}, "children": [...]}
///
/// A second component of one class is written "Class#2". A child without a layer takes its parent's.
/// A `Ref` field names the nearest node of that name (descendants first), a path such as "Bar/Label" from
/// such a node, "." for its own node, or "@name" for the root of another template. An `Event` field holds a
/// call or a list of them: "Class.Method" on the nearest such component, "Node:Class.Method", or {"call":
/// ..., "with": argument}.
///
/// Throws, naming the place, for anything unknown. Assets come from the bundle and the built-in resources.
Ref<SceneObject> BuildTemplate(const Json& json, Bundle* bundle = nullptr);
/// The same tree, built live at the scene's root as a copy of the template would be, with the name for a root
/// that the JSON leaves unnamed.
Ref<SceneObject> BuildLive(const Json& json, Bundle* bundle = nullptr, std::string_view name = {});

} // namespace engine
