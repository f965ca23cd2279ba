#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

enum class VisualState { Normal, Hovered, Pressed, Disabled };

/// The base of the controls: it follows the pointer, takes the focus when pressed, and shows its state by
/// lightening or darkening its target graphic. One that is not interactable is dimmed as a whole.
class Selectable : public UiComponent,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler {
public:
    Ref<Graphic> targetGraphic;
    float disabledOpacity = 0.4f;

    static void Describe(Type<Selectable>& type);

    /// Also false below a group that is not.
    bool IsInteractable() const;
    void SetInteractable(bool interactable);
    /// Active, enabled and interactable.
    bool IsUsable() const { return IsActiveAndEnabled() && IsInteractable(); }
    VisualState State() const { return _state; }
    /// Takes the keyboard's focus.
    void Select();

    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    float Opacity() const override { return _interactable ? 1 : disabledOpacity; }

protected:
    /// Runs on each change of state, and when the control is enabled.
    virtual void OnVisualState(VisualState state, bool instant);
    /// Whether a pointer's event should work the control.
    bool Accepts(const PointerEvent& event) const {
        return event.button == PointerButton::Left && IsUsable();
    }
    void OnEnabled() override;
    void OnDisabled() override;

private:
    VisualState DueState() const;
    void RefreshState();

    VisualState _state = VisualState::Normal;
    bool _interactable = true;
    bool _hovered = false;
    bool _pressed = false;
};

} // namespace engine
