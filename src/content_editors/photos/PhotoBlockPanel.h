#pragma once

#include "engine/render/Picture.h"
#include "shell/config/tables/CustomEditSourceListData.h"
#include "shell/ui/CommonPanel.h"

namespace engine {
class Button;
class Image;
class RawImage;
class Slider;
} // namespace engine

namespace Script {

class PhotoDragController;

/// Makes a photo block for the level being edited, in two steps: getting a picture, and cropping it.
class PhotoBlockPanel : public CommonPanel {
public:
    Ref<PhotoDragController> webCamRawImage;
    /// The controls of the first step, and of the second.
    Ref<SceneObject> photographParent, editPhotographParent;
    Ref<engine::Button> photographBtn, returnBtn, rotationBtn, resetBtn, confirmBtn, PreviewBtn;
    Ref<engine::Slider> zoomSlider;
    /// The crop frame.
    Ref<engine::Image> photographImage;
    Ref<engine::RawImage> previewImage;

    static void Describe(engine::Type<PhotoBlockPanel>& type);

    int GetLayerIndex() const override { return 4; }

protected:
    explicit PhotoBlockPanel(CustomEditSourceType kind) : _kind(kind) {}

    void OnInited() override;
    void OnShow() override { ToPhotograph(true); }
    void OnHide() override { ToPhotograph(true); }
    /// Gets a picture and hands it to `Crop`.
    virtual void OnPhotographClick() = 0;
    void Crop(engine::Picture picture);

private:
    void ToPhotograph(bool firstStep);
    void ShowZoom();
    void ShowResult(std::optional<engine::Picture> result);
    void OnReturn();
    void OnConfirm();
    /// Under the first source id that the level does not use yet, which it returns; 0 if there is none.
    int SaveImage(const engine::Picture& picture) const;

    CustomEditSourceType _kind;
    std::optional<engine::Picture> _resultImage;
};

} // namespace Script
