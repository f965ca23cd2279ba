#include "core/ui/UILayer.h"

#include "core/ui/UICanvas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace ZemCore {

UILayer::UILayer(const UICanvas& canvas, const UILayerData& data)
    : _container(SceneObject::Create(data.Name, canvas.GetCanvas()->Owner())) {
    // Stretched, so that what is anchored to an edge follows a resized window.
    engine::RectTransform::Of(*_container)->Stretch();
}

void UILayer::AddElement(Ref<UIElementBase> element) {
    element->Owner()->SetParent(_container, engine::Keep::Local);
    _elements.push_back(element);
}

} // namespace ZemCore
