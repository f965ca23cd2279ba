#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

/// How an image that is not full is cut: from the left, from the bottom, or clockwise from the top.
enum class Fill { Horizontal, Vertical, Radial };
constexpr auto EnumNames(Fill) { return std::array{"Horizontal", "Vertical", "Radial"}; }

/// A sprite, nine-sliced if it has a border; without one, a box of its colour that stays sharp at any size.
class Image : public Graphic {
public:
    static void Describe(Type<Image>& type);

    const Ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Ptr<Sprite> sprite);
    /// Gives the rectangle the size of the sprite, a unit for a pixel.
    void SetNativeSize();
    void SetFillAmount(float amount);
    /// Whether the sprite keeps its proportions, and whether it then covers the rectangle rather than fits
    /// within it.
    bool KeepsAspect() const { return _keepAspect; }
    bool Covers() const { return _cover; }
    /// Rounds the corners, of a box or of a sprite.
    void SetRadius(float radius);

    Ptr<Texture> DrawnTexture() const override;
    float PreferredSize(Axis axis) const override;

protected:
    void OnBuildMesh(UiMesh& mesh) override;

private:
    void BuildSprite(UiMesh& mesh, Rect rect) const;

    Ptr<Sprite> _sprite;
    bool _keepAspect = false;
    /// With its proportions kept, the sprite covers the rectangle and overflows it.
    bool _cover = false;
    Fill _fill = Fill::Horizontal;
    float _fillAmount = 1;
    float _radius = 0;
    float _outline = 0;
    Color _outlineColor;
    /// Leaves out the inside of a box.
    bool _hollow = false;
    /// How much darker a box is at the bottom than at the top.
    float _shade = 0;
    /// The reach of a soft halo around a box: a glow, or in black a shadow.
    float _glow = 0;
    Color _glowColor;
};

} // namespace engine
