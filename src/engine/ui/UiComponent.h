#pragma once

#include "engine/ui/RectTransform.h"

namespace engine {

/// The base of the toolkit's components. A subclass that overrides a hook calls its base's.
class UiComponent : public Component {
public:
    /// The rectangle of its object.
    RectTransform& Rectangle() const { return *_rectangle; }

    /// A factor on the alpha of its object and all below it.
    virtual float Opacity() const { return 1; }
    /// False hides its object and all below it from pointers.
    virtual bool AdmitsPointers() const { return true; }
    /// The part of the screen to which its object and all below it are cut.
    virtual std::optional<Rect> Clip() const { return std::nullopt; }
    /// The size that its content asks for. A height is for the present width.
    virtual float PreferredSize(Axis /*axis*/) const { return 0; }

protected:
    friend class RectTransform;
    void OnAttached() override { _rectangle = RectTransform::Of(*Owner()); }
    /// The rectangle has a new size or pivot.
    virtual void OnResized() {}

private:
    Ref<RectTransform> _rectangle;
};

} // namespace engine
