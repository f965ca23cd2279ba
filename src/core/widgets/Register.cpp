/*
 * Adds the widget component types to the registry it is given, grouped roughly by what they do.
 */
#include "core/events/UIEventTrigger.h"
#include "core/widgets/AnimationFrameEvent.h"
#include "core/widgets/HoverFollowers.h"
#include "core/widgets/ItemDrag.h"
#include "core/widgets/ItemInfo.h"
#include "core/widgets/LabelFitters.h"
#include "core/widgets/LongPressToggle.h"
#include "core/widgets/MaterialAnimations.h"
#include "core/widgets/MyScrollRect.h"
#include "core/widgets/PageToggle.h"
#include "core/widgets/SceneHelpers.h"
#include "core/widgets/Spinners.h"
#include "core/widgets/ToggleFollowers.h"
#include "core/widgets/UButton.h"
#include "core/widgets/UIBackgroundMove.h"
#include "core/widgets/UIButton.h"
#include "core/widgets/UITweeners.h"
#include "core/widgets/UToggle.h"
#include "core/widgets/VectorField.h"
#include "core/widgets/XSlider.h"
#include "core/widgets/XToggle.h"

void RegisterCoreWidgets(engine::TypeRegistry& types) {
    using namespace ZemCore;
    types.Add<UToggle, PageToggle, XToggle, LongPressToggle, UButton, UIButton, XSlider, UIEventTrigger>();
    // HoverFollower, the base of the last three, is not listed: its Follow is pure virtual, so no
    // object of it can be created.
    types.Add<ToggleFont, ToggleImage, UIToggleFont, XButton, TextPointEnter, MouseEvent>();
    types.Add<UITweenerMove, UITweenerScale, UIBackgroundMove, UVScroll, AutoPlayMat, Rotation,
              RotationSelf>();
    // The Store classes that share a header with some of these are plain classes and not
    // components, so they have no place here.
    types.Add<AnimationFrameEvent, PEDestoryTimed, UICompatibility, LoadExamples>();
    // MyScrollRect and ItemDrag declare no Describe of their own, unlike the other types in this
    // line whose headers define their fields.
    types.Add<MyScrollRect, ItemDrag, ItemInfo, AdaptiveTextBackground, ImageToFontLength, VectorField>();
}
