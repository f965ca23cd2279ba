/*
 * Sizes graphics from the measured width of a label. An underline is fitted again at each layout
 * change of its label, while a background is fitted only when its Rebuild runs.
 */
#include "core/widgets/LabelFitters.h"

#include "core/utils/UtilString.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ZemCore {

void FitUnderline(engine::Graphic& bar, const engine::Text& label) {
    bar.Rectangle().SetSizeDelta({UtilString::CalculateTextLength(label), 3});
}

void ImageToFontLength::Describe(engine::Type<ImageToFontLength>& type) {
    type.Field("text", &ImageToFontLength::text).Field("image", &ImageToFontLength::image);
}

void ImageToFontLength::OnFirstFrame() {
    text->onLayoutChanged += {this, &ImageToFontLength::OnChanged};
    // The label may have been laid out before the subscription was made, so the first fit is done
    // directly.
    OnChanged();
}

void AdaptiveTextBackground::Describe(engine::Type<AdaptiveTextBackground>& type) {
    type.Field("text", &AdaptiveTextBackground::text)
        .Field("m_LeftRightSpace", &AdaptiveTextBackground::m_LeftRightSpace);
}

void AdaptiveTextBackground::Rebuild() {
    const auto background = Owner()->GetComponent<engine::RectTransform>();
    if (!background || !text) return;
    const auto margin = static_cast<float>(m_LeftRightSpace);
    // A text 100 wide with a margin of 10 makes the background 120 wide; the offsets below then
    // inset the label by 10 on the left and right.
    background->SetSize(engine::Axis::X, text->PreferredWidth() + 2 * margin);
    text->Rectangle().Stretch();
    text->Rectangle().SetOffsets({margin, 0}, {-margin, 0});
}

} // namespace ZemCore
