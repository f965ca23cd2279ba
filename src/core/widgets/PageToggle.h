#pragma once

#include "core/Prelude.h"
#include "engine/ui/Selectable.h"

namespace ZemCore {

/// A tab that reports its id. Any click flips it, also while it is not interactable: an owner that wants one
/// tab on at a time answers with `OnlyChangeState`.
class PageToggle : public engine::Selectable, public engine::IPointerClickHandler {
public:
    int id = 0;
    /// Shown while on, and while off. Either may be empty.
    Ref<SceneObject> on, off;
    Event<const engine::PointerEvent&, int> onEnter, onExit;
    Event<int> onValueChangedById;
    Event<bool> onValueChanged;
    Action<int> onClick;
    Event<int> onClickEvent;

    static void Describe(engine::Type<PageToggle>& type);

    bool isOn() const { return _isOn; }
    void SetIsOn(bool value);
    /// Raises no event.
    void OnlyChangeState(bool value);
    /// Shows that look, whatever the state.
    void Set(bool value);

    void OnPointerEnter(engine::PointerEvent& event) override;
    void OnPointerExit(engine::PointerEvent& event) override;
    void OnPointerClick(engine::PointerEvent& event) override;

private:
    bool _isOn = false;
};

} // namespace ZemCore
