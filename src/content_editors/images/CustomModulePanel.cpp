/*
 * Lists the models, frames a gallery picture in the chosen one, and bakes the framed part into a
 * stored image. Choosing a tab or an entry leads to SetItem, which sets `currentItem` and what is
 * sized by it; importing leads through LoadImage to ShowPicture, which sets `_picture`. Buttons,
 * pinching and ImageDrag then change the pose of `importImage`, and OnFrame copies it to the
 * preview. OnSave needs both a model and a picture, samples the picture through that pose and
 * announces the new id.
 */
#include "content_editors/images/CustomModulePanel.h"

#include "content_editors/images/CustomModuleItem.h"
#include "content_editors/images/ImageBake.h"
#include "content_editors/images/ImageDrag.h"
#include "core/android/MobileUtils.h"
#include "core/ui/UIEventCenter.h"
#include "core/widgets/UButton.h"
#include "editor/palette/CustomImages.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Toggle.h"
#include "net/resources/ResourceModule.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/CustomSkinCompressCoefficientData.h"
#include "shell/game/events/PaletteEvents.h"
#include "shell/ui/Alert.h"
#include "shell/ui/UISound.h"

namespace Script {
namespace {

using engine::Picture, engine::Vec2i;

constexpr float kMinScale = 0.1f, kMaxScale = 10;
// Added once per call of Grow, whereas the turning speed below is multiplied by the elapsed time.
constexpr float kScalePerFrame = 0.005f;
/// For fingers that have parted by the width of the screen.
constexpr float kScalePerPinch = 0.6f;
constexpr float kDegreesPerSecond = 50;
constexpr int kBorder = 8;
// Larger than BastWidth, so that even the widest area, 760 - 2 * 8 = 744, leaves a margin of 18 on
// both sides.
constexpr Vec2i kIconSize{780};

Ptr<engine::Sprite> ModelSprite(const std::string& path) {
    constexpr float side = CustomModulePanel::BastWidth;
    return ResourceModule::CreateSprite(ImageCacheType::CustomModule, path, {0, 0, side, side});
}

} // namespace

void CustomModulePanel::Describe(engine::Type<CustomModulePanel>& type) {
    using Self = CustomModulePanel;
    type.Base<CommonPanel>()
        .Field("returnBtn", &Self::returnBtn)
        .Field("importBtn", &Self::importBtn)
        .Field("reimportBtn", &Self::reimportBtn)
        .Field("saveBtn", &Self::saveBtn)
        .Field("magnifyBtn", &Self::magnifyBtn)
        .Field("smallerBtn", &Self::smallerBtn)
        .Field("leftRotateBtn", &Self::leftRotateBtn)
        .Field("rightRotateBtn", &Self::rightRotateBtn)
        .Field("physicsToggle", &Self::physicsToggle)
        .Field("decorteToggle", &Self::decorteToggle)
        .Field("bossToggle", &Self::bossToggle)
        .Field("officalModelToggle", &Self::officalModelToggle)
        .Field("item", &Self::item)
        .Field("importImage", &Self::importImage)
        .Field("rawImage", &Self::rawImage)
        .Field("frameImage", &Self::frameImage)
        .Field("officalImage", &Self::officalImage)
        .Field("previewMask", &Self::previewMask)
        .Field("previewImage", &Self::previewImage)
        .Field("saveParent", &Self::saveParent)
        .Field("prompt", &Self::prompt);
}

Vec2i CustomModulePanel::ActualFrameSize() const {
    const Vec2i cells{currentItem->Width(), currentItem->Height()};
    // The longer side fills the square and the other keeps the proportion: 2 by 1 cells give 760
    // by 380. Multiplying before the integer division keeps the precision, and the 1 prevents a
    // division by zero for a model without cells.
    return cells * BastWidth / std::max({cells.x, cells.y, 1});
}

void CustomModulePanel::OnInited() {
    CommonPanel::OnInited();
    returnBtn->onClick += {this, &CustomModulePanel::OnClose};
    importBtn->onClick += {this, &CustomModulePanel::OnImport};
    reimportBtn->onClick += {this, &CustomModulePanel::OnImport};
    saveBtn->onClick += {this, &CustomModulePanel::OnSave};
    officalModelToggle->onValueChanged += {this, &CustomModulePanel::ShowOfficialModel};
    const auto bindKind = [this](engine::Toggle& tab, ModelType kind) {
        tab.onValueChanged += {this, [this, kind](bool on) {
                                   // Changing tabs also reports the one that goes off, which must
                                   // not switch the list.
                                   if (on) ShowKind(kind);
                               }};
    };
    bindKind(*physicsToggle, ModelType::Physics);
    bindKind(*decorteToggle, ModelType::Decorte);
    bindKind(*bossToggle, ModelType::Boss);
    BindFraming();
}

void CustomModulePanel::BindFraming() {
    magnifyBtn->onPress += {this, [this] { Grow(kScalePerFrame); }};
    smallerBtn->onPress += {this, [this] { Grow(-kScalePerFrame); }};
    leftRotateBtn->onPress += {this, [this] { Turn(1); }};
    rightRotateBtn->onPress += {this, [this] { Turn(-1); }};
}

void CustomModulePanel::FillList() {
    for (const Ptr<CustomModelItem>& model :
         DataConfigManager::GetInstance()->GetCustomModelListConfigData()->datas) {
        // Copies are placed beside the pattern, under the same parent. ShowKind later decides
        // which of them are active.
        const Ref<CustomModuleItem> entry = engine::Instantiate(item, item->Owner()->Parent());
        entry->SetData(model);
        entry->toggle->onValueChanged += {this, [this, entry](bool on) {
                                              if (!on) return;
                                              // Remembered per kind, so that coming back to a tab
                                              // restores its last choice.
                                              _lastOfKind.Set(entry->data->Type(), entry);
                                              SetItem(entry->data);
                                          }};
        // Has an effect for the first model of a kind only, which thereby becomes that kind's
        // initial choice.
        _lastOfKind.TryAdd(model->Type(), entry);
        _entries.push_back(entry);
    }
}

void CustomModulePanel::OnShow() {
    if (_entries.empty()) FillList();
    // If the tab is already on, ShowKind is called directly; otherwise switching it on gets there
    // through the handler bound in OnInited.
    physicsToggle->IsOn() ? ShowKind(ModelType::Physics) : physicsToggle->SetIsOn(true);
    officalModelToggle->SetIsOn(false);
    ShowPicture({});
}

// Dropping the picture also stops the work in OnFrame until the next import.
void CustomModulePanel::OnHide() { ShowPicture({}); }

void CustomModulePanel::OnClose() {
    PlayUISound(UIAudioEvent::CLOSEWINDOW);
    Hide();
}

void CustomModulePanel::ShowKind(ModelType kind) {
    // Empty if the list has no model of this kind, hence the check before SetItem.
    const Ref<CustomModuleItem> chosen = _lastOfKind.ValueOr(kind);
    for (const Ref<CustomModuleItem>& entry : _entries) {
        // Silently, because the entry's handler would otherwise call SetItem in the middle of the
        // loop.
        entry->toggle->SetIsOnSilently(entry == chosen);
        entry->Owner()->SetActive(entry->data->Type() == kind);
    }
    if (chosen) SetItem(chosen->data);
}

void CustomModulePanel::SetItem(Ptr<CustomModelItem> model) {
    // Has to come first: the frame's sprite and ActualFrameSize below read the current model.
    currentItem = std::move(model);
    frameImage->SetSprite(ModelSprite(currentItem->FramePath()));
    importImage->Owner()->GetComponent<ImageDrag>()->framedSize = ActualFrameSize();
    previewImage->Rectangle().SetSize(ActualFrameSize());
    // Has to precede ShowOfficialModel, since UsesOfficialModel looks at whether this toggle is
    // active.
    officalModelToggle->Owner()->SetActive(currentItem->IsAllowUse() &&
                                           currentItem->Type() != ModelType::Decorte);
    ShowOfficialModel();
}

// The toggle can stay on while it is hidden for a model that does not offer the choice, so its
// value alone is not enough.
bool CustomModulePanel::UsesOfficialModel() const {
    return officalModelToggle->Owner()->IsActiveSelf() && officalModelToggle->IsOn();
}

void CustomModulePanel::ShowOfficialModel() {
    officalImage->Owner()->SetActive(UsesOfficialModel());
    previewMask->Owner()->SetActive(UsesOfficialModel());
    if (!UsesOfficialModel()) return;
    officalImage->SetSprite(ModelSprite(currentItem->MashPath()));
    previewMask->SetSprite(ModelSprite(currentItem->MattePath()));
}

void CustomModulePanel::OnImport() {
    PlayUISound(UIAudioEvent::CLICK);
    MobileUtils::OpenGallery({this, [this](const std::string& path) {
                                  // The prompt doubles as the busy mark: a path that arrives while
                                  // another picture is loading is ignored.
                                  if (!prompt->IsActiveSelf()) StartTask(LoadImage(path));
                              }});
}

// The path is taken by value, because the coroutine goes on after the caller's string may be gone.
Task CustomModulePanel::LoadImage(std::string path) {
    prompt->SetActive(true);
    // Gives the prompt a frame to appear before the decoding holds up the thread.
    co_await engine::NextFrame();
    std::optional<Picture> picture = ImageBake::Read(path);
    prompt->SetActive(false);
    if (!picture) {
        Alert::ShowWithKey("custom_image_unreadable");
        co_return;
    }
    const std::string name = engine::unicode::ToLower(path);
    // Set only after a successful read, so a failed import leaves the earlier picture and its
    // format as they were. The lowered name lets "A.JPG" count too.
    _isJpeg = name.ends_with(".jpg") || name.ends_with(".jpeg");
    ShowPicture(std::move(*picture));
}

// An empty picture resets the panel to its state before an import.
void CustomModulePanel::ShowPicture(Picture picture) {
    _picture = std::move(picture);
    const bool any = !_picture.IsEmpty();
    const Ptr<engine::Texture> texture = any ? Make<engine::Texture>(_picture) : nullptr;
    for (const Ref<engine::RawImage>& image : {importImage, rawImage}) {
        image->SetTexture(texture);
        // One unit per pixel. ImageBake::Sample depends on this, as it takes positions in the
        // picture's space for pixels.
        image->Rectangle().SetSize(_picture.Size());
        image->Owner()->SetLocalPose({}, engine::FromEuler({}), Vec3(1));
        image->Owner()->SetActive(any);
    }
    importBtn->Owner()->SetActive(!any);
    reimportBtn->Owner()->SetActive(any);
    saveParent->SetActive(any);
    prompt->SetActive(false);
}

void CustomModulePanel::Grow(float change) {
    // Adds to the scale instead of multiplying it, and stops at the limits: 9.998 + 0.005 gives
    // 10.
    const float scale = std::clamp(importImage->Owner()->LocalScale().x + change, kMinScale, kMaxScale);
    importImage->Owner()->SetLocalScale({scale, scale, 1});
}

void CustomModulePanel::Turn(float direction) {
    // About the middle of the frame, which is that of the picture's parent.
    SceneObject& picture = *importImage->Owner();
    // At 50 degrees per second, a frame of 0.02 seconds turns by one degree. Position and rotation
    // are both turned, which makes the parent's middle the pivot; normalizing keeps rounding
    // errors from building up over many frames.
    const engine::Quat turn =
        engine::FromEuler({0, 0, direction * kDegreesPerSecond * engine::Time::UnscaledDelta()});
    picture.SetLocalPose(turn * picture.LocalPosition(), glm::normalize(turn * picture.LocalRotation()),
                         picture.LocalScale());
}

void CustomModulePanel::Pinch() {
    const auto touches = engine::Input::Touches();
    const auto any = [&](engine::TouchPhase phase) {
        return touches[0].phase == phase || touches[1].phase == phase;
    };
    // Must stand before the first use of `any`, which reads two touches without checking.
    if (touches.size() != 2) return _pinchStart.reset();
    const float distance = glm::distance(touches[0].position, touches[1].position);
    // The start is taken anew when a finger lands or neither moves, so resting fingers cause no
    // growth.
    if (!_pinchStart || any(engine::TouchPhase::Began) || !any(engine::TouchPhase::Moved))
        _pinchStart = distance;
    // While the fingers move, the start stays, so their whole parting counts again in each frame:
    // 100 pixels on a screen 1000 wide add 0.06 per frame.
    Grow(kScalePerPinch * (distance - *_pinchStart) / static_cast<float>(engine::Display::Size().x));
}

void CustomModulePanel::OnFrame() {
    if (_picture.IsEmpty()) return;
    Pinch();
    const SceneObject& picture = *importImage->Owner();
    // Copied after Pinch, so that the preview shows this frame's scale.
    rawImage->Owner()->SetLocalPose(picture.LocalPosition(), picture.LocalRotation(), picture.LocalScale());
}

void CustomModulePanel::OnSave() {
    if (!currentItem || _picture.IsEmpty()) return;
    int id = 0;
    // SaveImage reports failure by throwing. The panel then stays open with the picture in place,
    // and no event is sent.
    if (!engine::Guarded("storing a custom image", [&] { id = SaveImage(); }))
        return void(Alert::ShowWithKey("custom_image_not_saved"));
    _eventCenter->DispatchEvent(
        CustomBlockEvent(CustomBlockEvent::CustomBlockConfirm, id, CustomType::Image));
    OnClose();
}

int CustomModulePanel::SaveImage() const {
    const CustomModelItem& model = *currentItem;
    const bool official = UsesOfficialModel();
    // The border is taken off on both sides: 760 by 380 becomes 744 by 364. An official model's
    // frame width comes off in the same way.
    const Vec2i size = ActualFrameSize() - 2 * (kBorder + (official ? model.FrameWidth() : 0));
    // The lower left corner as seen from the middle of the square. For 744 by 364 that is (760 -
    // 744) / 2 - 380 = -372 and (760 - 364) / 2 - 380 = -182.
    const Vec2i corner = (BastWidth - size) / 2 - BastWidth / 2;
    // The matrix leads from the frame through the world into the picture, which undoes the
    // player's moving, turning and scaling.
    auto [picture, hasGaps] = ImageBake::Sample(_picture, corner, size,
                                                glm::inverse(importImage->Owner()->LocalToWorld()) *
                                                    frameImage->Owner()->LocalToWorld());
    if (official) {
        const std::optional<Picture> matte = ImageBake::Read(model.MattePath());
        // Thrown before the image list is touched, and caught by the guard in OnSave.
        if (!matte) engine::Fail("the matte of model {} is missing", model.ID());
        picture = ImageBake::Cut(std::move(picture), *matte);
    }

    // JPEG has no transparency, so gaps rule it out. Decorte models never get the official cut,
    // since SetItem hides the toggle for them.
    const bool jpeg = _isJpeg && !hasGaps && model.Type() == ModelType::Decorte;
    const float coefficient =
        DataConfigManager::GetInstance()->GetCustomSkinCompressCoefficientData()->GetCoefficient(
            std::max(model.Width(), model.Height()));
    const Vec2i offset = official ? Vec2i(model.OffsetX(), model.OffsetY()) : Vec2i(0);
    const std::string format = jpeg ? ".jpg" : ".png";

    const Ptr<UserCustomImageData> images = CustomImages();
    const auto image = Make<UserCustomImageDataItem>();
    image->id = images->GetNewId();
    image->relativeId = model.RelativeID();
    image->type = model.Type();
    image->width = model.Width();
    image->height = model.Height();
    image->originId = model.ID();
    image->format = format;
    // The offset shifts the picture within an area of unchanged size. The coefficient applies to
    // PNG only; a JPEG is stored with 1.
    image->path = UserCustomImageData::SaveImage(ImageBake::Placed(picture, size, offset), format,
                                                 jpeg ? 1 : coefficient);
    // Centred without the model's offset: 744 by 364 lands at 18 and 208.
    image->iconPath =
        UserCustomImageData::SaveIcon(ImageBake::Placed(picture, kIconSize, (kIconSize - size) / 2));
    // Comes after both files are written, so a failed write leaves no entry in the list.
    images->Add(image);
    return image->id;
}

} // namespace Script
