#pragma once

#include "core/ui/UICanvasConfig.h"

namespace ZemCore {

class UICanvas;
class UIElementBase;

/// One level of the UI's stacking order.
class UILayer : public Counted {
public:
    UILayer(const UICanvas& canvas, const UILayerData& data);

    void AddElement(Ref<UIElementBase> element);
    /// Only from the list: the element stays where it is.
    void RemoveElement(Ref<UIElementBase> element) { _elements.Remove(element); }
    const List<Ref<UIElementBase>>& GetAllElements() const { return _elements; }
    void SetVisible(bool visible) { _container->SetActive(visible); }
    /// The parent of the layer's elements, which are drawn in its order of children.
    Ref<SceneObject> GetContainer() const { return _container; }

private:
    List<Ref<UIElementBase>> _elements;
    Ref<SceneObject> _container;
};

} // namespace ZemCore
