/*
 * Raises one event for both a pointer click and a submit. Each handler first asks an inherited
 * check, and does nothing if that refuses.
 */
#pragma once

#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Event<> onClick;

    static void Describe(Type<Button>& type) { type.Base<Selectable>().Field("onClick", &Button::onClick); }

    void OnPointerClick(PointerEvent& event) override {
        if (Accepts(event)) onClick();
    }
    void OnSubmit() override {
        if (IsUsable()) onClick();
    }
};

} // namespace engine
