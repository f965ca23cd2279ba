#pragma once

#include "core/Prelude.h"

namespace engine {
class Material;
class Sprite;
} // namespace engine

namespace ZemCore {

/// Slides the picture of its object's renderer, on game time.
class UVScroll : public engine::Component {
public:
    float SpeedX = 0, SpeedY = 0, Direction = 0;

    static void Describe(engine::Type<UVScroll>& type);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Ptr<engine::Material> _material;
    Vec2 _offset{};
};

/// Shows pictures in turn on its object's mesh renderer, the first after one interval.
class AutoPlayMat : public engine::Component {
public:
    List<Ptr<engine::Sprite>> Texture2Ds;
    float Interval = 0.5f;

    static void Describe(engine::Type<AutoPlayMat>& type);

protected:
    void OnFrame() override;

private:
    int _index = 0;
    float _currentTime = 0;
};

} // namespace ZemCore
