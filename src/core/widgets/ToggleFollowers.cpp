/*
 * Turns a toggle's value changes into a look for labels and pictures. Each component subscribes
 * its Follow once, at creation, and the event hands it the new value. ToggleFont also listens to
 * its label's layout, because the width of its underline depends on the text.
 */
#include "core/widgets/ToggleFollowers.h"

#include "core/widgets/LabelFitters.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace ZemCore {

void ToggleFont::Describe(engine::Type<ToggleFont>& type) {
    type.Field("toggle", &ToggleFont::toggle)
        .Field("text", &ToggleFont::text)
        .Field("onColor", &ToggleFont::onColor)
        .Field("offColor", &ToggleFont::offColor)
        .Field("onSize", &ToggleFont::onSize)
        .Field("offSize", &ToggleFont::offSize)
        .Field("image", &ToggleFont::image);
}

void ToggleFont::OnCreated() {
    // Follow fits the underline itself, so this first call does not rely on the layout
    // subscription made below.
    Follow(false);
    toggle->onValueChanged += {this, &ToggleFont::Follow};
    text->onLayoutChanged += {this, &ToggleFont::ResizeBar};
}

void ToggleFont::Follow(bool on) {
    text->SetFontSize(on ? onSize : offSize);
    text->SetColor(on ? onColor : offColor);
    image->Owner()->SetActive(on);
    // The font size changes the width of the text, so the bar is fitted after the size has been
    // set.
    ResizeBar();
}

// Kept apart from Follow because the text can change while the toggle does not, for instance when
// the label gets a new caption.
void ToggleFont::ResizeBar() { FitUnderline(*image, *text); }

void ToggleImage::Describe(engine::Type<ToggleImage>& type) {
    type.Field("toggle", &ToggleImage::toggle)
        .Field("Background", &ToggleImage::Background)
        .Field("Checkmark", &ToggleImage::Checkmark);
}

void ToggleImage::OnCreated() {
    Follow(false);
    toggle->onValueChanged += {this, &ToggleImage::Follow};
}

void ToggleImage::Follow(bool on) {
    // Both objects are set from the same value, so one is shown exactly when the other is hidden.
    Background->SetActive(!on);
    Checkmark->SetActive(on);
}

void UIToggleFont::Describe(engine::Type<UIToggleFont>& type) {
    type.Field("Toggle", &UIToggleFont::Toggle)
        .Field("Text", &UIToggleFont::Text)
        .Field("onColor", &UIToggleFont::onColor)
        .Field("offColor", &UIToggleFont::offColor);
}

void UIToggleFont::OnCreated() {
    Follow(false);
    Toggle->onValueChanged += {this, &UIToggleFont::Follow};
}

void UIToggleFont::Follow(bool on) { Text->SetColor(on ? onColor : offColor); }

} // namespace ZemCore
