#pragma once

#include "editor/panels/EditCommonPanel.h"

namespace engine {
class Button;
class ColorPicker;
class InputField;
class Slider;
class Text;
} // namespace engine

namespace ZemCore {
class InputLimitTool;
}

namespace Script {

struct TextBlockData;

/// Edits a text block's own record, and hands it to the block after every change.
class TextBlockSettingPanel : public EditCommonPanel {
public:
    /// Each child is a swatch: an image of its colour, with a `PageToggle`.
    Ref<SceneObject> btnParent;
    Ref<engine::InputField> textInputField;
    Ref<engine::Button> enlargeBtn, narrowBtn, closeBtn;
    /// The preview, and the size's level.
    Ref<engine::Text> text, textLevel;
    Ref<engine::ColorPicker> CumstomColor;

    static void Describe(engine::Type<TextBlockSettingPanel>& type);
    List<ObjectType> GetObjectTypes() const override;
    void SetObjectData(Ptr<IPanelEditableObject> object) override;

protected:
    /// The font size of one level.
    static constexpr int kSizeStep = 15;

    void OnInited() override;
    void OnShow() override;
    virtual void SetFontSize();
    TextBlockData& Record() const;

private:
    void UpdateData();
    bool IsBanned(const std::string& typed) const;
    /// The text as the field shows it.
    std::string Shown() const;
    /// Whether the level has room for the typed text in the place of the block's own: if not, the field
    /// shows the block's own again, and the player is told that the level is full.
    bool HasRoomFor(const std::string& typed);
    void OnTextChanged(const std::string& typed);
    void OnInputEditEnd(const std::string& typed);
    void OnNarrowClick();
    void OnEnlargeClick();
    void SetColor(Color color);
    void OnToggleClick(int index);

    Ptr<InputLimitTool> _inputLimitTool;
    /// What the field falls back to when a banned word is typed.
    std::string _orginalText;
};

/// Sets the size by a slider, and keeps the colour picker on a sheet of its own.
class MobileTextBlockSettingPanel : public TextBlockSettingPanel {
public:
    Ref<engine::Button> moreColorBtn, confirmBtn, colorPanelCloseBtn;
    /// Beside the sheet: a tap there closes it as its cross does.
    Ref<engine::Button> colorPanelAround;
    /// That of the size.
    Ref<engine::Slider> sliderColor;
    Ref<SceneObject> colorSelectParent;

    static void Describe(engine::Type<MobileTextBlockSettingPanel>& type);

protected:
    void OnInited() override;
    void OnShow() override;
    void SetFontSize() override;

private:
    void OnSizeChanged(float level);
    void OnMoreColor();
    void OnConfirm() { colorSelectParent->SetActive(false); }
    void OnCloseColorPanel();

    Color _orginalColor;
    bool _opening = false;
};

} // namespace Script
