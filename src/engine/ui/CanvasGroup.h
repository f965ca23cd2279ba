/*
 * Holds an opacity and two switches for a subtree. Other code reads them through the overrides of
 * `UiComponent`: a raycast, for one, passes over the whole subtree when `AdmitsPointers` is false.
 */
#pragma once

#include "engine/ui/UiComponent.h"

namespace engine {

/// Fades or disables its object with all below it.
class CanvasGroup : public UiComponent {
public:
    bool interactable = true;
    bool takesPointers = true;

    static void Describe(Type<CanvasGroup>& type) {
        type.Field("alpha", &CanvasGroup::_alpha)
            .Field("interactable", &CanvasGroup::interactable)
            .Field("takesPointers", &CanvasGroup::takesPointers);
    }

    float Alpha() const { return _alpha; }
    // Clamps, so 1.5 is stored as 1.
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

    float Opacity() const override { return _alpha; }
    bool AdmitsPointers() const override { return takesPointers; }

private:
    float _alpha = 1;
};

} // namespace engine
