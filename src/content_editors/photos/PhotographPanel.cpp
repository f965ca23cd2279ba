/*
 * Shows live camera frames in the first step; a click hands the latest one, _frame, to Crop. The
 * camera is opened on show and let go on hide. ShowFrame keeps the view and the shoot button in
 * step with _frame, so a click cannot pass on an empty picture.
 */
#include "content_editors/photos/PhotographPanel.h"

#include "engine/render/Display.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "shell/ui/UISound.h"

namespace Script {

void PhotographPanel::Describe(engine::Type<PhotographPanel>& type) {
    type.Base<PhotoBlockPanel>()
        .Field("backgroundImage", &PhotographPanel::backgroundImage)
        .Field("turnCameraBtn", &PhotographPanel::turnCameraBtn);
}

void PhotographPanel::OnInited() {
    PhotoBlockPanel::OnInited();
    turnCameraBtn->onClick += {this, &PhotographPanel::OnTurnCamera};
}

void PhotographPanel::OnShow() {
    PhotoBlockPanel::OnShow();
    _devices = desktop::Cameras::Find();
    turnCameraBtn->SetInteractable(_devices.size() > 1);
    SetCamera();
}

void PhotographPanel::OnHide() {
    PhotoBlockPanel::OnHide();
    _camera.reset();
    _isFront = false;
    ShowFrame({});
}

void PhotographPanel::OnTurnCamera() {
    PlayUISound(UIAudioEvent::CLICK);
    _isFront = !_isFront;
    SetCamera();
}

void PhotographPanel::SetCamera() {
    // The old camera is released before another is opened. A lone camera is taken whichever way it
    // faces; with none, _camera stays null and OnFrame does nothing.
    _camera.reset();
    ShowFrame({});
    const auto device = std::ranges::find_if(_devices, [&](const auto& camera) {
        return _devices.size() == 1 || camera.isFrontFacing == _isFront;
    });
    if (device != _devices.end()) _camera = device->open(engine::Display::Size());
}

void PhotographPanel::OnFrame() {
    if (!_camera || !photographParent->IsActiveSelf()) return;
    // Until a new frame arrives, the last one stays in view.
    if (auto frame = _camera->Poll()) ShowFrame(std::move(*frame));
}

void PhotographPanel::ShowFrame(engine::Picture frame) {
    _frame = std::move(frame);
    photographBtn->SetInteractable(!_frame.IsEmpty());
    backgroundImage->Owner()->SetActive(!_frame.IsEmpty());
    backgroundImage->SetTexture(_frame.IsEmpty() ? nullptr : Make<engine::Texture>(_frame));
    if (_frame.IsEmpty()) return;
    // The view is square, and shows the middle.
    const Vec2 size(_frame.Size());
    // For a frame of 1600 by 900 the part shown is 0.5625 by 1, centred.
    backgroundImage->SetUvRect(Rect::FromCenter(Vec2(0.5f), std::min(size.x, size.y) / size));
}

} // namespace Script
