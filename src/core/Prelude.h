#pragma once

// The engine's vocabulary, which all game code uses without qualification.

#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/base/NullableString.h"
#include "engine/base/Run.h"
#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"

/// The core framework.
namespace ZemCore {
using engine::Action, engine::Event, engine::Task, engine::TaskHandle;
using engine::Bounds, engine::Color, engine::Quat, engine::Rect, engine::Vec2, engine::Vec3;
using engine::Bytes, engine::List, engine::Map, engine::NullableString, engine::Values;
using engine::Counted, engine::Link, engine::Make, engine::Ptr, engine::Ref, engine::SceneObject;
} // namespace ZemCore

/// The game built on it.
namespace Script {
using namespace ZemCore;
} // namespace Script
