/*
 * Composes a captioned picture by laying it out in the user interface, capturing that and cropping
 * the capture to the picture. HandlerShareImage passes the work to the one object that OnInited
 * has published as the shared element. That object stays inactive except while it is being
 * captured. The result goes to a fixed path, so each composition replaces the one before.
 */
#include "account/share/ShareImageHandler.h"

#include "engine/base/Platform.h"
#include "engine/files/Files.h"
#include "engine/render/Graphics.h"
#include "engine/render/Picture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

namespace Script {

void ShareImageHandlerObject::Describe(engine::Type<ShareImageHandlerObject>& type) {
    type.Field("image", &ShareImageHandlerObject::image).Field("text", &ShareImageHandlerObject::text);
}

void ShareImageHandlerObject::OnInited() {
    GameUIMono::OnInited();
    // Published before it is switched off, so the object can be found later although it is
    // inactive.
    SharedElement<ShareImageHandlerObject>() = this;
    Owner()->SetActive(false);
}

void ShareImageHandlerObject::Handler(const std::string& path, const std::string& caption,
                                      ShareImageCallback onCompelte, ShareImageCallback onError) {
    const std::optional<Bytes> file = engine::Files::Read(path);
    if (!file) return onError ? onError("image path is not exist :" + path) : void();
    const std::optional<engine::Picture> picture = engine::Picture::TryDecode(*file);
    if (!picture) return onError ? onError("no compelet!!!") : void();
    imagePath = path;

    // As tall as the screen, keeping the picture's shape.
    const float aspect = static_cast<float>(picture->Width()) / static_cast<float>(picture->Height());
    // A 1600 by 900 picture on a canvas 900 high becomes 1600 wide; on one 450 high, 800 wide.
    const float canvasHeight = GetRectTransform()->Size().y;
    image->SetTexture(Make<engine::Texture>(*picture));
    engine::RectTransform::Of(*image->Owner())->SetSize({canvasHeight * aspect, canvasHeight});
    text->SetText(caption);
    Owner()->SetActive(true);
    Owner()->SetAsLastSibling();
    // The new size and caption have to be laid out before the capture, which happens within this
    // same call.
    engine::Layout::Flush();
    const engine::Picture shot = engine::Graphics::Capture(engine::Ui::Build);
    Owner()->SetActive(false);

    // The capture may be wider than the picture, so the middle is cut out. With a capture of 1920
    // by 1080 and a picture of 720 by 540, the scale is 2, the width 1440 and the left edge (1920
    // - 1440) / 2 = 240.
    const float scale = static_cast<float>(shot.Height()) / static_cast<float>(picture->Height());
    const engine::Vec2i size(static_cast<int>(scale * picture->Width()), shot.Height());
    const engine::Picture composed = shot.Cropped({(shot.Width() - size.x) / 2, 0}, size);
    const std::filesystem::path result = ShareImageHandler::ComposedPath();
    if (!engine::Files::TryReplace(result, composed.EncodeJpeg(75)))
        return onError ? onError("the picture cannot be written") : void();
    // Reached only once the file has been written, so the receiver can open the path at once.
    if (onCompelte) onCompelte(result.string());
}

void ShareImageHandler::HandlerShareImage(const std::string& imagePath, const std::string& text,
                                          ShareImageCallback onCompelte, ShareImageCallback onError) {
    if (const Ref<ShareImageHandlerObject> share = SharedElement<ShareImageHandlerObject>())
        return share->Handler(imagePath, text, std::move(onCompelte), std::move(onError));
    if (onError) onError("the picture cannot be composed yet");
}

std::filesystem::path ShareImageHandler::ComposedPath() { return engine::Platform::DataRoot() / "temp.jpg"; }

} // namespace Script
