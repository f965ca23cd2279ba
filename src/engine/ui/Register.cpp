/*
 * Adds the engine's UI component types to a type registry, in groups: structure and input,
 * graphics, layout, controls and composite widgets.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FilePicker.h"
#include "engine/ui/FrameRateOverlay.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/Mask.h"
#include "engine/ui/NeedsText.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

void RegisterEngineUi(engine::TypeRegistry& types) {
    using namespace engine;
    types.Add<RectTransform, Canvas, CanvasScaler, Raycaster, EventSystem, CanvasGroup, Mask>();
    types.Add<Image, RawImage, Text>();
    // LayoutGroup and LineLayout are left out because they cannot be created by themselves: one is
    // abstract, the other has a protected constructor. Their fields reach the concrete layouts
    // through Describe.
    types.Add<RowLayout, ColumnLayout, FlowLayout, GridLayout, LayoutItem, SizeToContent>();
    types.Add<Selectable, Button, Toggle, ToggleGroup, Slider, Scrollbar, ScrollView, Dropdown, InputField>();
    types.Add<ColorField, ColorPicker, Joystick, FilePicker, FrameRateOverlay, NeedsText>();
}
