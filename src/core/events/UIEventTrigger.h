#pragma once

#include "core/Prelude.h"
#include "engine/ui/PointerEvent.h"

namespace ZemCore {

/// Turns the pointer events of one UI object into callbacks, each of which is given that object.
class UIEventTrigger : public engine::Component,
                       public engine::IPointerClickHandler,
                       public engine::IPointerDownHandler,
                       public engine::IPointerEnterHandler,
                       public engine::IPointerExitHandler,
                       public engine::IPointerUpHandler,
                       public engine::ISelectHandler {
public:
    Action<Ref<SceneObject>> onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect;

    /// The object's trigger, which is added if it has none.
    static Ref<UIEventTrigger> Get(Ref<SceneObject> object) {
        return object->GetOrAddComponent<UIEventTrigger>();
    }

    void OnPointerClick(engine::PointerEvent&) override { onClick(Owner()); }
    void OnPointerDown(engine::PointerEvent&) override { onDown(Owner()); }
    void OnPointerEnter(engine::PointerEvent&) override { onEnter(Owner()); }
    void OnPointerExit(engine::PointerEvent&) override { onExit(Owner()); }
    void OnPointerUp(engine::PointerEvent&) override { onUp(Owner()); }
    void OnSelect() override { onSelect(Owner()); }
    void OnUpdateSelected() override { onUpdateSelect(Owner()); }
};

} // namespace ZemCore
