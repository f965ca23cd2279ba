#pragma once

#include "core/ui/UIEventCenter.h"

namespace engine {
class RectTransform;
}

namespace ZemCore {

class UICanvas;

/// The component on the root of everything that the canvas places in a layer.
class UIElementBase : public engine::Component {
public:
    virtual int GetLayerIndex() const = 0;

    /// The canvas calls this once the element is in its layer.
    void Init(Ptr<UIEventCenter> eventCenter);

    bool Visible() const { return _visible; }
    /// Stores the flag and applies it, also when it does not change.
    void SetVisible(bool visible);
    Ref<engine::RectTransform> GetRectTransform();

protected:
    virtual void OnInited() {}
    /// Applies `Visible()`.
    virtual void SetVisible();

    Ptr<UIEventCenter> _eventCenter;
    Ptr<UICanvas> _canvas;

private:
    Ref<engine::RectTransform> _rectTransform;
    bool _visible = true;
};

} // namespace ZemCore
