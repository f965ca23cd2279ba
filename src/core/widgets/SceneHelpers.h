#pragma once

#include "core/Prelude.h"

namespace ZemCore {

/// Lets a layout's control decide whether touches on the UI are kept from the gesture recogniser.
class UICompatibility : public engine::Component {
public:
    static void Describe(engine::Type<UICompatibility>& type) {
        type.Method("SetCompatibility", &UICompatibility::SetCompatibility);
    }

    void SetCompatibility(bool keepFromGestures);
};

/// Lets a layout's control put one of the built-in scenes into the world.
class LoadExamples : public engine::Component {
public:
    static void Describe(engine::Type<LoadExamples>& type) {
        type.Method("LoadExample", &LoadExamples::LoadExample);
    }

    void LoadExample(const std::string& level);
};

/// A marker that effect templates may carry.
class PEDestoryTimed : public engine::Component {};

/// The kinds of player shop.
namespace Store {
class Store {};
class PlayerSelfStore : public Store {};
class OtherPlayerStore : public Store {};
} // namespace Store

} // namespace ZemCore
