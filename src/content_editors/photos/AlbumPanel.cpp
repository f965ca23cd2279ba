/*
 * Lets the user pick a picture file on the desktop and passes it on to cropping, or reports that
 * it cannot be read.
 */
#include "content_editors/photos/AlbumPanel.h"

#include "audio/ui/OpenFileDlg.h"
#include "content_editors/images/ImageBake.h"
#include "desktop/Activity.h"
#include "shell/ui/Alert.h"

namespace Script {

void AlbumPanel::OnPhotographClick() {
    using namespace std::string_literals;
    const auto load = [this](const OpenFileName& chosen) {
        if (auto picture = ImageBake::Read(chosen.file))
            Crop(std::move(*picture));
        else
            Alert::ShowWithKey("custom_image_unreadable");
    };
    const std::string pictures = desktop::Activity::Current().pictureFolder.string();
    // The filter holds a zero between its label and its patterns; the `s` suffix keeps what
    // follows it.
    OpenFileDlg::OpenFileSelectDialog(
        {"图片文件(*.jpg*.png)\0*.jpg;*.png"s, pictures, "custom_image_choose", {}}, {this, load});
}

} // namespace Script
