#pragma once

#include "content_editors/photos/PhotoBlockPanel.h"

namespace Script {

/// Makes a photo block from a picture file.
class AlbumPanel : public PhotoBlockPanel {
public:
    AlbumPanel() : PhotoBlockPanel(CustomEditSourceType::Album) {}

protected:
    void OnPhotographClick() override;
};

} // namespace Script
