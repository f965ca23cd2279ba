#pragma once

#include "content_editors/photos/PhotoBlockPanel.h"
#include "desktop/FrameSource.h"

namespace Script {

/// Makes a photo block from the device's camera, which runs only while the panel is shown.
class PhotographPanel : public PhotoBlockPanel {
public:
    /// Shows what the camera sees.
    Ref<engine::RawImage> backgroundImage;
    Ref<engine::Button> turnCameraBtn;

    PhotographPanel() : PhotoBlockPanel(CustomEditSourceType::Photo) {}

    static void Describe(engine::Type<PhotographPanel>& type);

protected:
    void OnInited() override;
    void OnShow() override;
    void OnHide() override;
    void OnFrame() override;
    void OnPhotographClick() override { Crop(_frame); }

private:
    void SetCamera();
    void ShowFrame(engine::Picture frame);
    void OnTurnCamera();

    List<desktop::CameraDevice> _devices;
    std::unique_ptr<desktop::FrameSource> _camera;
    engine::Picture _frame;
    bool _isFront = false;
};

} // namespace Script
