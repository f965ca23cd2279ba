#pragma once

#include "core/Prelude.h"

#include <functional>

namespace engine {
class Button;
class InputField;
} // namespace engine
namespace ZemCore {
class PageToggle;
}

namespace Script {

/// Marks a layer of the interface that Back closes: a window, a screen, a dialog inside one, a fold-out. Back
/// (Escape, a phone's back key) closes the topmost shown layer, and only that one, as its own button would.
class BackLayer : public engine::Component {
public:
    /// The layer's own way back. A layer without one leaves Back to the panel that holds it.
    Ref<engine::Button> back;
    /// Or the toggle that unfolds the layer, which Back turns off.
    Ref<PageToggle> unfold;
    /// A layer in front of this one that is no widget, such as the editor's selection: closes it, and says
    /// whether it was open. Back closes it first.
    std::function<bool()> closeNearer;
    /// A dialog, whose fields Escape leaves and cancels it with, words and all; a screen's fields it only
    /// leaves, with their words kept, so that a second Escape goes back. A form that is filled in and sent,
    /// or closed unsent, is a dialog.
    bool isDialog = false;

    static void Describe(engine::Type<BackLayer>& type);

    /// The last shown layer under `root` in drawing order, which is the one in front, of those that the
    /// player has seen: one shown in this frame has not been drawn yet. Empty when none is.
    static Ref<BackLayer> TopUnder(const Ref<SceneObject>& root);
    /// Presses the layer's back button, with its sound and effects, or folds it; false when it has neither.
    bool GoBack() const;
    /// Whether Escape, once it has left the field, goes back too: in the field of a dialog it does.
    static bool EscapeGoesBackFrom(const engine::InputField& field);

protected:
    void OnEnabled() override;

private:
    /// The frame in which the layer last showed.
    int _shownFrame = -1;
};

} // namespace Script
