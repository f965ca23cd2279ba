#include "screens/debug/LookAt.h"

#include "engine/render/LineRenderer.h"

namespace Script {

void LookAt::Describe(engine::Type<LookAt>& type) {
    type.Field("offset", &LookAt::offset)
        .Field("target", &LookAt::target)
        .Field("clearLine", &LookAt::clearLine);
}

void LookAt::OnCreated() {
    _path = Owner()->AddComponent<engine::LineRenderer>();
    _path->startColor = _path->endColor = Color{0, 1, 0, 1};
    _path->SetWidth(0.03f);
}

void LookAt::OnStep() {
    if (!target) return;
    const int count = _path->Points().Count();
    _path->SetPointCount(count + 1);
    _path->SetPoint(count, Vec3(Vec2(target->Position()), 0));
}

void LookAt::OnLateFrame() {
    if (target) Owner()->SetPosition(Vec3(Vec2(target->Position()), Owner()->Position().z) + offset);
    if (std::exchange(clearLine, false)) _path->SetPointCount(0);
}

} // namespace Script
