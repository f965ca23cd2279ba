#pragma once

#include "core/Prelude.h"
#include "engine/ui/PointerEvent.h"

namespace Script {

/// Turns the mirror's runner about its upright axis while the pointer is dragged across this area.
class ModelDrag : public engine::Component, public engine::IPointerDownHandler, public engine::IDragHandler {
public:
    static constexpr float kDegreesPerPixel = 0.5f;

    float offsetTime = 0.01f;

    static void Describe(engine::Type<ModelDrag>& type) { type.Field("offsetTime", &ModelDrag::offsetTime); }

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;

private:
    bool Inside(const engine::PointerEvent& event) const;

    Vec2 _st{}, _end{};
    float _timer = 0;
};

/// Shows what the mirror films.
class MirrorImage : public engine::Component {
public:
    static void Describe(engine::Type<MirrorImage>&) {}

protected:
    void OnEnabled() override;
};

} // namespace Script
