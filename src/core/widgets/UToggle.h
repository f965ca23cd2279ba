#pragma once

#include "core/Prelude.h"
#include "engine/ui/Selectable.h"

namespace ZemCore {

/// A toggle that swaps its target graphic for another, where the toolkit's lays a mark over it.
class UToggle : public engine::Selectable,
                public engine::IPointerClickHandler,
                public engine::ISubmitHandler {
public:
    enum class ToggleTransition { None, Fade };
    friend constexpr auto EnumNames(ToggleTransition) { return std::array{"None", "Fade"}; }

    /// The look while on. Without one, the target graphic always shows.
    Ref<engine::Graphic> m_ChangeImage;
    ToggleTransition toggleTransition = ToggleTransition::Fade;
    Event<bool> onValueChanged;

    static void Describe(engine::Type<UToggle>& type);

    bool IsOn() const { return m_IsOn; }
    bool IsSelected() const { return m_IsOn; }
    /// The first is silent; the second reports a change.
    void SetIsOn(bool on) { Set(on, false); }
    void SetIsSelected(bool on) { Set(on, true); }
    void Set(bool value, bool sendCallback = true);

    void OnPointerClick(engine::PointerEvent& event) override;
    void OnSubmit() override { InternalToggle(); }

protected:
    void OnEnabled() override;

private:
    void InternalToggle();
    void PlayEffect(bool instant);

    bool m_IsOn = false;
};

} // namespace ZemCore
