#include "levels/stage/Background.h"

#include "core/application/GameApplication.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "levels/LevelManager.h"
#include "levels/files/LevelSourceHandler.h"
#include "levels/stage/BackgroundController.h"
#include "levels/stage/BackgroundItem.h"

#include <future>

namespace Script {
namespace {

/// The queue of "materials/backdrop".
constexpr int kBackdropQueue = 1000;

Ptr<CoreObjectData> RecordOf(int srcId) {
    const auto record = Make<CommonObjectData>();
    record->SrcId = srcId;
    return record;
}

} // namespace

/// The pixels of a backdrop's file.
struct DecodedBackdrop {
    std::optional<engine::Picture> picture;
    Bytes file;
    /// From the left, when the picture is laid in strips; each at its corner in the picture.
    std::vector<std::pair<engine::Picture, engine::Vec2i>> strips;
};

namespace {

/// On a worker: a picture of more pixels than a frame hands to the card comes in strips.
std::shared_ptr<std::future<DecodedBackdrop>> StartDecoding(Bytes file) {
    return std::make_shared<std::future<DecodedBackdrop>>(
        std::async(std::launch::async, [file = std::move(file)]() mutable {
            std::optional<engine::Picture> picture = engine::Picture::TryDecode(file);
            DecodedBackdrop decoded{std::move(picture), std::move(file), {}};
            const engine::Picture* whole = decoded.picture ? &*decoded.picture : nullptr;
            if (whole &&
                std::int64_t{whole->Width()} * whole->Height() > engine::Graphics::kPicturePixelsAFrame) {
                // A width of whole fours, so that the strips' halved copies meet as the picture's do.
                const int width =
                    std::max(engine::Graphics::kPicturePixelsAFrame / whole->Height() / 4 * 4, 4);
                for (int left = 0; left < whole->Width(); left += width) {
                    const engine::Vec2i corner(left, 0);
                    const engine::Vec2i size(std::min(width, whole->Width() - left), whole->Height());
                    decoded.strips.emplace_back(whole->Cropped(corner, size), corner);
                }
                decoded.picture.reset();
            }
            return decoded;
        }));
}

/// The picture of the backdrop that a level about to be built names, decoded while its objects are made.
struct DecodedAhead {
    std::string name;
    std::shared_ptr<std::future<DecodedBackdrop>> decoding;
};

std::optional<Bytes> FileOf(const std::string& name) {
    return LevelSourceHandler().GetImage("background/" + name);
}

} // namespace

Background::Background(int srcId) : CoreObject(RecordOf(srcId)) {}

void Background::ContentUpdated() {
    const auto controller = _content->GetComponent<BackgroundController>();
    _initColor = controller ? controller->InitColor : Color::White();
}

void CustomBackground::DecodeAhead(const Ptr<BackgroundInfo>& info) {
    DecodedAhead& ahead = engine::RunState<DecodedAhead>();
    ahead = {};
    if (!info || info->ImageName.empty()) return;
    if (std::optional<Bytes> file = FileOf(info->ImageName.front()))
        ahead = {info->ImageName.front(), StartDecoding(std::move(*file))};
}

void CustomBackground::ContentUpdated() {
    Background::ContentUpdated();
    _decoding.Stop();
    DecodedAhead ahead = std::exchange(engine::RunState<DecodedAhead>(), {});
    if (_imageData->ImageName.empty()) return;
    const std::string& name = _imageData->ImageName.front();
    std::shared_ptr<std::future<DecodedBackdrop>> decoding = ahead.name == name ? ahead.decoding : nullptr;
    if (!decoding) {
        std::optional<Bytes> file = FileOf(name);
        if (!file) return;
        decoding = StartDecoding(std::move(*file));
    }
    _decoding = GameApplication::Current().GetTaskExecutor()->StartTask(LayOnceDecoded(std::move(decoding)));
}

Task CustomBackground::LayOnceDecoded(std::shared_ptr<std::future<DecodedBackdrop>> decoding) {
    // Never within the call that asked for the background, however soon the worker is done.
    co_await engine::NextFrame();
    co_await engine::Until(
        [decoding] { return decoding->wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    DecodedBackdrop decoded = decoding->get();
    if (IsDestroyed() || !_content) co_return;

    const Ref<SceneObject> item = SceneObject::Create("Item", _content);
    item->SetLocalScale(Vec3(_imageData->Scale));
    const auto show = [&](const Ref<SceneObject>& on, Ptr<engine::Texture> texture) {
        const auto renderer = on->AddComponent<engine::SpriteRenderer>();
        renderer->SetSprite(Make<engine::Sprite>(std::move(texture)));
        renderer->color = _initColor;
        renderer->OwnMaterial()->queue = kBackdropQueue;
        return renderer;
    };
    constexpr engine::Sampling kReduced{.reduced = true};
    if (!decoded.strips.empty()) {
        const auto whole = std::make_shared<const Bytes>(std::move(decoded.file));
        const float width =
            static_cast<float>(decoded.strips.back().second.x + decoded.strips.back().first.Width());
        for (auto& [picture, corner] : decoded.strips) {
            const Ref<SceneObject> strip = SceneObject::Create("Strip", item);
            const float middle = static_cast<float>(corner.x) + static_cast<float>(picture.Width()) / 2;
            const auto renderer =
                show(strip, Make<engine::Texture>(std::move(picture), whole, corner, kReduced));
            strip->SetLocalPosition({(middle - width / 2) / renderer->GetSprite()->pixelsPerUnit, 0, 0});
        }
    } else {
        // A damaged picture leaves a layer of one blank pixel, as a picture that cannot be read does
        // elsewhere.
        show(item, decoded.picture
                       ? Make<engine::Texture>(std::move(*decoded.picture), std::move(decoded.file), kReduced)
                       : Make<engine::Texture>(engine::Picture({1, 1})));
    }

    const auto layer = item->AddComponent<BackgroundItem>();
    layer->isBottomJustify = layer->IsLoopX = layer->IsLoopY = layer->IsFllowCameraHeight = true;
    layer->EnableChangeBackgroundColor = false;
    layer->speedMutil = _imageData->HSpeed * 0.5f;
    _content->AddComponent<BackgroundController>();
}

void CustomBackground::Destroy() {
    _decoding.Stop();
    Background::Destroy();
}

void ForeBackgroundContainer::Inited() {
    LevelManager& levels = *LevelManager::GetInstance();
    levels.LevelEditPlayEvent += {this, [this](bool isStart) {
                                      if (!isStart) RestoreColor();
                                  }};
    levels.LevelEditQuitEvent += {this, &ForeBackgroundContainer::RestoreColor};
    levels.LevelReplayEvent += {this, &ForeBackgroundContainer::RestoreColor};
}

Ptr<Background> ForeBackgroundContainer::BuildBackground(int srcId, Ptr<BackgroundInfo> info) {
    if (_background) _background->Destroy();
    _background = info ? Ptr<Background>(Make<CustomBackground>(srcId, info)) : Make<Background>(srcId);
    AddObject(_background);
    BackgroundBuildEvent();
    return _background;
}

void ForeBackgroundContainer::RestoreColor() {
    if (_background) LevelManager::GetInstance()->BackgroundColorTo(_background->GetBackgroundInitColor());
}

} // namespace Script
