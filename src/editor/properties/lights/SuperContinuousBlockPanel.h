#pragma once

#include "editor/panels/EditCommonPanel.h"
#include "editor/properties/lights/NumberRow.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Script {

class SuperContinuousBlockController;

/// The controls for one blink of a controller: that of the borders, or that of the faces.
class BlinkGroup : public engine::Component {
public:
    /// Its share of the record.
    struct Settings {
        bool &enabled, &oneColor, &followsMusic;
        Color &firstColor, &secondColor;
        float &valueMin, &valueMax, &duration, &delay, &startOffset;
    };

    Ref<engine::Toggle> enableToggle, oneColorToggle, audioToggle;
    Ref<engine::Graphic> firstColor, secondColor;
    Ref<SceneObject> details, valueField, blinkField;
    Ref<NumberRow> valueMin, valueMax, duration, delay, startOffset;

    static void Describe(engine::Type<BlinkGroup>& type);

    /// A brief group always blinks between two colours, and folds away while it is off.
    void Init(bool isBrief);
    void Load(const Settings& settings) const;
    void Save(const Settings& settings) const;

private:
    void ShowWhatApplies() const;

    bool _isBrief = false;
};

/// Edits a controller. Nothing reaches the record before the player saves.
class SuperContinuousBlockPanelBase : public EditCommonPanel {
public:
    Ref<BlinkGroup> border, bg;
    Ref<engine::Button> saveBtn, closeBtn, comfirmColor, cancelColor;
    Ref<SceneObject> colorPanel;
    Ref<engine::ColorPicker> colorPicker;

    static void Describe(engine::Type<SuperContinuousBlockPanelBase>& type);
    List<ObjectType> GetObjectTypes() const override { return {ObjectType::SuperContinuousBlockController}; }
    void SetObjectData(Ptr<IPanelEditableObject> object) override;

protected:
    void OnInited() override;
    /// Closes the colour sheet while it is open, and otherwise the panel.
    void OnKeyClose() override { CloseTopLayer(); }
    void CloseTopLayer();
    void Discard();

    /// Shows the colour sheet, or hides it.
    virtual void ShowColorPanel(bool shown);
    virtual bool IsBrief() const = 0;
    virtual void OfferSources(const SuperContinuousBlockController& controller, int stored) = 0;
    virtual int ChosenSource(int stored) const = 0;

private:
    void OpenColorPanel(Ref<engine::Graphic> swatch);
    void OnSaveBtnClick();

    Ref<engine::Graphic> _currentSelectedImage;
};

/// Lets the player choose among the kinds of cell in the level.
class SuperContinuousBlockPanel : public SuperContinuousBlockPanelBase {
public:
    Ref<engine::Dropdown> sourceIdDropdown;

    static void Describe(engine::Type<SuperContinuousBlockPanel>& type);

private:
    bool IsBrief() const override { return false; }
    void OfferSources(const SuperContinuousBlockController& controller, int stored) override;
    int ChosenSource(int stored) const override;

    List<int> _sources;
};

/// The kind of cell follows from the kind of controller.
class MobileSuperContinuousBlockPanel : public SuperContinuousBlockPanelBase {
public:
    Ref<engine::Text> title;
    /// The areas around the panel and around the colour sheet. A tap there closes the sheet while it is open,
    /// and otherwise the panel.
    Ref<engine::Button> areaCloseBtn, colorAreaCloseBtn;
    /// The panel's body, which gives way to the colour sheet.
    Ref<SceneObject> contextObj;

    static void Describe(engine::Type<MobileSuperContinuousBlockPanel>& type);

private:
    /// The height of a group, whose timings are hidden while it blinks with the music.
    static constexpr float kGroupWithMusic = 240, kGroupWithTimings = 900;

    void OnInited() override;
    void ShowColorPanel(bool shown) override;
    bool IsBrief() const override { return true; }
    void OfferSources(const SuperContinuousBlockController& controller, int stored) override;
    int ChosenSource(int /*stored*/) const override { return _sourceId; }

    int _sourceId = 0;
};

} // namespace Script
