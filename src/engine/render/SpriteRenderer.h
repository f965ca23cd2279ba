#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// Draws a sprite around its pivot.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Type<SpriteRenderer>& type);

    const Ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Ptr<Sprite> sprite);
    /// The sprite's own size until one is set.
    Vec2 Size() const;
    void SetSize(Vec2 size);

    SpriteMode mode = SpriteMode::Simple;

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) override;

private:
    Vec3 Mirror() const { return {_flipX ? -1 : 1, _flipY ? -1 : 1, 1}; }

    Ptr<Sprite> _sprite;
    std::optional<Vec2> _size;
    bool _flipX = false;
    bool _flipY = false;
};

} // namespace engine
