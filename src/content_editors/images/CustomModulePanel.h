#pragma once

#include "engine/render/Picture.h"
#include "shell/config/tables/CustomModelListConfigData.h"
#include "shell/ui/CommonPanel.h"

namespace engine {
class Button;
class Image;
class RawImage;
class Toggle;
} // namespace engine

namespace ZemCore {
class UButton;
}

namespace Script {

class CustomModuleItem;

/// Fits a picture from the gallery into the frame of a model, and stores what the frame shows as a custom
/// image.
class CustomModulePanel : public CommonPanel {
public:
    /// The side of the square in which every model's area is centred.
    static constexpr int BastWidth = 760;

    Ref<engine::Button> returnBtn, importBtn, reimportBtn, saveBtn;
    Ref<UButton> magnifyBtn, smallerBtn, leftRotateBtn, rightRotateBtn;
    Ref<engine::Toggle> physicsToggle, decorteToggle, bossToggle, officalModelToggle;
    /// The hidden pattern of the list's entries.
    Ref<CustomModuleItem> item;
    /// The picture in the frame, and its copy in the preview, which `previewImage` cuts to the framed area.
    Ref<engine::RawImage> importImage, rawImage;
    Ref<engine::Image> frameImage, officalImage, previewMask, previewImage;
    Ref<SceneObject> saveParent, prompt;
    Ptr<CustomModelItem> currentItem;

    static void Describe(engine::Type<CustomModulePanel>& type);

    /// The model's area, in UI units.
    engine::Vec2i ActualFrameSize() const;

protected:
    void OnInited() override;
    void OnShow() override;
    void OnHide() override;
    void OnFrame() override;

private:
    void FillList();
    void BindFraming();
    void OnClose();
    void ShowKind(ModelType kind);
    void SetItem(Ptr<CustomModelItem> model);
    bool UsesOfficialModel() const;
    void ShowOfficialModel();

    void OnImport();
    Task LoadImage(std::string path);
    void ShowPicture(engine::Picture picture);
    void Grow(float change);
    void Turn(float direction);
    void Pinch();

    void OnSave();
    /// Returns the new image's id. Throws if it cannot be written.
    int SaveImage() const;

    List<Ref<CustomModuleItem>> _entries;
    Map<ModelType, Ref<CustomModuleItem>> _lastOfKind;
    engine::Picture _picture;
    bool _isJpeg = false;
    /// The distance between the fingers when the pinch began.
    std::optional<float> _pinchStart;
};

} // namespace Script
