#pragma once

#include "core/objects/CoreRenderer.h"

namespace Script {

/// The frame around a selected object, or around a copy that has not been put down.
class EditorRenderer : public CoreRenderer {
public:
    void SetClickSelected(bool selected);
    void SetCopySelect(bool selected);

protected:
    /// It is switched on only while there is a frame to draw.
    void OnAttached() override { SetEnabled(false); }
    void OnAfterCamera(engine::Camera& camera) override;

private:
    Color _selectionColor;
    bool _isSelected = false;
    bool _isCopySelected = false;
};

} // namespace Script
