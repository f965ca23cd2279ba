#pragma once

#include "core/Prelude.h"

namespace ZemCore {

/// Turns its image into an endless strip of copies that moves along x.
class UIBackgroundMove : public engine::Component {
public:
    /// Each frame moves the strip by this times the length of a physics step.
    float speed = 0;
    /// By how much the copies overlap.
    float error = 0.01f;
    int count = 2;

    static void Describe(engine::Type<UIBackgroundMove>& type);

protected:
    void OnEnabled() override;
    void OnFrame() override;

private:
    void MakeTiles();

    float _width = 0;
    /// From left to right.
    List<Ref<SceneObject>> _tiles;
};

} // namespace ZemCore
