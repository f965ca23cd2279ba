#pragma once

#include "core/Prelude.h"

namespace engine {
class LineRenderer;
}

namespace Script {

/// A developer's aid that follows an object and draws its path in green.
class LookAt : public engine::Component {
public:
    Vec3 offset{};
    Ref<SceneObject> target;
    /// Asks for the path to be forgotten.
    bool clearLine = false;

    static void Describe(engine::Type<LookAt>& type);

protected:
    void OnCreated() override;
    void OnStep() override;
    void OnLateFrame() override;

private:
    Ref<engine::LineRenderer> _path;
};

} // namespace Script
