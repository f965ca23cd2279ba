#pragma once

#include "editor/properties/lights/CustomBlockPanel.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace engine {
class Camera;
class RenderTarget;
} // namespace engine

namespace Script {

class CustomSymbolBlock;
struct CustomSymbolBlockData;

/// Edits a symbol block in place, beside a picture of its surroundings. Unless the player saves, the block
/// puts itself back.
class CustomSymbolBlockPanel : public EditCommonPanel {
public:
    Ref<engine::Toggle> graphToggle, functionToggle;
    Ref<SceneObject> graphPanel, symbolPanel, symbolBtnPreset;
    Ref<engine::RawImage> preview;
    Ref<engine::Text> pageNum, scaleText;
    Ref<NumberRow> offsetX, offsetY;
    Ref<engine::InputField> zOrderInputField;
    Ref<CustomBlockInput> blockInput;

    static void Describe(engine::Type<CustomSymbolBlockPanel>& type);
    List<ObjectType> GetObjectTypes() const override { return {ObjectType::CustomSymbolBlock}; }
    void SetObjectData(Ptr<IPanelEditableObject> object) override;

protected:
    void OnInited() override;
    void OnHide() override;

private:
    /// Lets `edit` change the record, and shows the result.
    void Change(const std::function<void(CustomSymbolBlockData&)>& edit);
    void ShowPage(int page);
    void SetScale(float scale);
    void SetOrder(int order);
    int Order() const;
    void OnSaveBtnClick();

    Ptr<CustomSymbolBlock> _block;
    /// Null while the controls are being loaded.
    Ptr<CustomSymbolBlockData> _data;
    Ptr<engine::RenderTarget> _renderTexture;
    Ref<engine::Camera> _previewCamera;
    List<Ref<SceneObject>> _symbolButtons;
    int _currentPage = 1;
    bool _isSaved = false;
};

} // namespace Script
