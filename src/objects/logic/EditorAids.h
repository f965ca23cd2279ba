#pragma once

#include "core/Prelude.h"

namespace Script {

class GLDraw;

/// An upright line through the target, across the whole stage. It starts hidden.
Ref<GLDraw> AddGuideLine(SceneObject& owner, Ref<SceneObject> target, Color color);
/// Switches the content's child "handle_icon", if it has one.
void ShowHandleIcon(const SceneObject& content, bool shown, bool signsShown = true);
/// Switches every renderer on the content and below it.
void ShowRenderers(const SceneObject& content, bool shown);

} // namespace Script
