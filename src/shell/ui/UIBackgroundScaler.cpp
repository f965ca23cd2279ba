/*
 * Compares the shape of the screen with that of the backdrop on creation and enlarges the backdrop
 * if the screen is relatively narrower. Both sides are scaled by one factor, so the picture keeps
 * its proportions.
 */
#include "shell/ui/UIBackgroundScaler.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shell/config/DataConfigManager.h"

namespace Script {

void UIBackgroundScaler::Describe(engine::Type<UIBackgroundScaler>& type) {
    type.Field("BackgroundImage", &UIBackgroundScaler::BackgroundImage);
}

void UIBackgroundScaler::OnCreated() {
    if (!BackgroundImage) BackgroundImage = Owner()->GetComponent<engine::Image>();
    _canvasSize = DataConfigManager::GetScreenPixelDimensions();
    const Vec2 image = BackgroundImage->Rectangle().Size();
    // For a 900 by 1600 screen and a 1000 by 1000 image, 0.56 is less than 1, so the height
    // decides: the factor is 1.6 and the image becomes 1600 by 1600.
    if (_canvasSize.x / _canvasSize.y < image.x / image.y) ScaleByHeight();
}

void UIBackgroundScaler::Enlarge(int axis) {
    engine::RectTransform& image = BackgroundImage->Rectangle();
    const float factor = _canvasSize[axis] / image.SizeDelta()[axis];
    // It only grows, never shrinks. A size of 0 on this axis would make the factor infinite, and
    // the image is then left as it is.
    if (factor > 1 && std::isfinite(factor)) image.SetSizeDelta(image.SizeDelta() * factor);
}

} // namespace Script
