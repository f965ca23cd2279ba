#pragma once

#include "engine/ui/Selectable.h"

namespace engine {

class Toggle;

/// Keeps at most one of its toggles on. The old one is turned off before the new one reports.
class ToggleGroup : public Component {
public:
    /// Whether the player may turn the last one off.
    bool allowsNone = false;

    static void Describe(Type<ToggleGroup>& type);

    /// Empty if none is on.
    Ref<Toggle> Active() const;

private:
    friend class Toggle;
    List<Ref<Toggle>> Members() const;

    List<Ref<Toggle>> _joined;
};

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Event<bool> onValueChanged;
    /// Faded in while on.
    Ref<Graphic> checkmark;
    /// Active while on, and while off.
    Ref<SceneObject> onLook, offLook;

    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnSilently(bool on) { Set(on, false); }
    Ref<ToggleGroup> Group() const { return _group; }

    void OnPointerClick(PointerEvent& event) override;
    void OnSubmit() override;

protected:
    void OnEnabled() override;

private:
    void Set(bool on, bool report);
    void Flip();
    void JoinGroup();
    void ShowState(bool instant);

    bool _isOn = false;
    Ref<ToggleGroup> _group;
};

} // namespace engine
