#pragma once

#include "editor/panels/EditCommonPanel.h"

namespace engine {
class Button;
class ColorPicker;
class Image;
class InputField;
class Slider;
} // namespace engine

namespace Script {

/// Edits the block that changes the background's colour. The block changes only on saving.
class BackgroundDiscolorationBlockPanel : public EditCommonPanel {
public:
    Ref<engine::ColorPicker> colorPicker;
    /// The length of the fade.
    Ref<engine::Slider> slider;
    Ref<engine::InputField> inputField;
    /// The block's colour when the panel opened.
    Ref<engine::Image> prevColorImage;
    /// The background before the block, and after it.
    Ref<engine::Image> currentColorShowImage, targetColorShowImage;
    Ref<engine::Button> saveBtn, closeBtn, randomBtn, revertBtn;

    static void Describe(engine::Type<BackgroundDiscolorationBlockPanel>& type);
    List<ObjectType> GetObjectTypes() const override;
    void SetObjectData(Ptr<IPanelEditableObject> object) override;

protected:
    void OnInited() override;

private:
    Color ColorBeforeBlock() const;
    void OnChanged(Color color);
    void OnRandom();
    void OnRevert();
    void OnCopy();
    void OnPaste();
    void OnFadeSliderValueChange();
    void OnFadeOutTextfieldEndEdit();
    void OnSave();
    void OnClose();

    /// What was copied, for any block; clear black until then.
    Color _savedColor;
};

/// Adds two buttons that step the fade by a second.
class MobileBackgroundDiscolorationBlockPanel : public BackgroundDiscolorationBlockPanel {
public:
    Ref<engine::Button> addBtn, subtractBtn;

    static void Describe(engine::Type<MobileBackgroundDiscolorationBlockPanel>& type);

protected:
    void OnInited() override;
};

} // namespace Script
