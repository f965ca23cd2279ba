#include "levels/stage/Background.h"

#include "core/application/GameApplication.h"
#include "core/camera/GameCamera.h"
#include "engine/render/Graphics.h"
#include "engine/render/PictureSize.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "levels/LevelManager.h"
#include "levels/files/LevelSourceHandler.h"
#include "levels/stage/BackgroundController.h"
#include "levels/stage/BackgroundItem.h"
#include "levels/stage/ViewModule.h"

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

/// A backdrop's pixels, held at most at the size at which the level's view draws them, in the parts that it
/// is laid in.
struct DecodedBackdrop {
    std::shared_ptr<const Bytes> file;
    /// The picture's own size in the file, which it covers in the world whatever size it is held at.
    engine::Vec2i drawnSize;
    engine::Vec2i held;
    /// Each of the parts of a picture of `drawnSize`, at `held`; none when the picture cannot be read.
    std::vector<engine::Picture> parts;
};

namespace {

/// The pixels of a picture that make a unit of the world at a scale of 1, as the import's preview shows it.
constexpr float kPixelsPerUnit = 100;

GameCamera& View() { return *GameApplication::Current().AppCamera(); }

/// The size at which a backdrop of that picture and scale is held for a view of that half height: no larger
/// than the view draws it on this screen, since a larger one only costs memory and is reduced on the card.
engine::Vec2i HeldSize(engine::Vec2i picture, float scale, float viewHalfHeight) {
    const float pixelsPerTexel =
        scale * View().GetScreenPixelDimensions().y / (2 * viewHalfHeight * kPixelsPerUnit);
    if (!(pixelsPerTexel > 0 && pixelsPerTexel < 1)) return picture;
    return glm::clamp(engine::Vec2i(glm::ceil(Vec2(picture) * pixelsPerTexel)), engine::Vec2i(1), picture);
}

/// A part of a backdrop's picture, in the file's own pixels.
using Part = engine::PicturePart;

/// The parts that a picture of that size is laid in, from the left: strips of no more pixels than a frame
/// hands to the card, or the whole. They are the same at whatever size it is held.
std::vector<Part> PartsOf(engine::Vec2i size) {
    if (std::int64_t{size.x} * size.y <= engine::Graphics::kPicturePixelsAFrame) return {{{}, size}};
    // A width of whole fours, so that the strips' halved copies meet as the picture's do.
    const int width = std::max(engine::Graphics::kPicturePixelsAFrame / size.y / 4 * 4, 4);
    std::vector<Part> parts;
    for (int left = 0; left < size.x; left += width)
        parts.push_back({{left, 0}, {std::min(width, size.x - left), size.y}});
    return parts;
}

/// Where the part lies in the picture of a file of `drawnSize` held at `held`.
Part HeldPart(const Part& part, engine::Vec2i drawnSize, engine::Vec2i held) {
    const auto column = [&](int x) {
        return static_cast<int>(std::lround(static_cast<double>(x) * held.x / drawnSize.x));
    };
    const int left = column(part.corner.x);
    return {{left, 0}, {std::max(column(part.corner.x + part.size.x) - left, 1), held.y}};
}

/// Its file read at the size at which it is held, straight into its parts: no picture of the whole is made.
void DecodeParts(DecodedBackdrop& decoded) {
    if (decoded.held == engine::Vec2i()) return;
    std::vector<Part> held;
    for (const Part& part : PartsOf(decoded.drawnSize))
        held.push_back(HeldPart(part, decoded.drawnSize, decoded.held));
    try {
        decoded.parts = engine::Picture::DecodeParts(*decoded.file, decoded.held, held);
    } catch (const engine::Error&) {
        decoded.parts.clear();
    }
}

/// On a worker, decoded at the size at which it is held for a view of that half height, in its parts.
std::shared_ptr<std::future<DecodedBackdrop>> StartDecoding(std::shared_ptr<const Bytes> file, float scale,
                                                            float viewHalfHeight) {
    const std::optional<engine::Vec2i> size = engine::ClaimedPictureSize(*file);
    DecodedBackdrop decoded{std::move(file), size.value_or(engine::Vec2i())};
    if (size && size->x > 0 && size->y > 0) decoded.held = HeldSize(*size, scale, viewHalfHeight);
    // The result is moved out of the closure: returned as it stands, a member of it would be copied whole.
    return std::make_shared<std::future<DecodedBackdrop>>(
        std::async(std::launch::async, [decoded = std::move(decoded)]() mutable {
            DecodeParts(decoded);
            return std::move(decoded);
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

/// A play's view, which the level's start shows.
float PlayViewHalfHeight() { return RequireModule<ViewModule>().GetPlayCameraSize(); }

void CustomBackground::DecodeAhead(const Ptr<BackgroundInfo>& info) {
    DecodedAhead& ahead = engine::RunState<DecodedAhead>();
    ahead = {};
    if (!info || info->ImageName.empty()) return;
    if (std::optional<Bytes> file = FileOf(info->ImageName.front()))
        ahead = {info->ImageName.front(), StartDecoding(std::make_shared<const Bytes>(std::move(*file)),
                                                        info->Scale, PlayViewHalfHeight())};
}

bool CustomBackground::IsDecodingAhead() {
    const DecodedAhead& ahead = engine::RunState<DecodedAhead>();
    return ahead.decoding && ahead.decoding->valid() &&
           ahead.decoding->wait_for(std::chrono::seconds(0)) != std::future_status::ready;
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
        decoding = StartDecoding(std::make_shared<const Bytes>(std::move(*file)), _imageData->Scale,
                                 PlayViewHalfHeight());
    }
    _decoding = GameApplication::Current().GetTaskExecutor()->StartTask(LayOnceDecoded(std::move(decoding)));
}

void CustomBackground::HoldForTheView() {
    if (!_file || _growing.IsRunning()) return;
    const engine::Vec2i needed = HeldSize(_drawnSize, _imageData->Scale, View().GetViewSize().y / 2);
    if (needed.x <= _held.x && needed.y <= _held.y) return;
    _growing = GameApplication::Current().GetTaskExecutor()->StartTask(
        HoldAnew(StartDecoding(_file, _imageData->Scale, View().GetViewSize().y / 2)));
}

Task CustomBackground::HoldAnew(std::shared_ptr<std::future<DecodedBackdrop>> decoding) {
    co_await engine::Until(
        [decoding] { return decoding->wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    DecodedBackdrop decoded = decoding->get();
    if (IsDestroyed() || decoded.parts.size() != _parts.size()) co_return;
    const std::vector<Part> parts = PartsOf(_drawnSize);
    for (std::size_t at = 0; at < parts.size(); ++at) {
        const Ptr<engine::Sprite>& sprite = _parts[at];
        sprite->texture = Make<engine::Texture>(std::move(decoded.parts[at]), _file,
                                                HeldPart(parts[at], _drawnSize, decoded.held).corner,
                                                engine::Sampling{.reduced = true}, decoded.held);
        sprite->rect = Rect::FromMinMax({}, Vec2(sprite->texture->Size()));
    }
    _held = decoded.held;
    // The view may have come closer still while this was decoded.
    HoldForTheView();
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
    _parts.clear();
    if (decoded.parts.empty()) {
        // A damaged picture leaves a layer of one blank pixel, as a picture that cannot be read does
        // elsewhere.
        show(item, Make<engine::Texture>(engine::Picture({1, 1})));
    } else {
        // Each part covers its share of the picture's own size in the world, whatever size it is held at.
        const std::vector<Part> parts = PartsOf(decoded.drawnSize);
        const float width = static_cast<float>(decoded.drawnSize.x);
        for (std::size_t at = 0; at < parts.size(); ++at) {
            const Ref<SceneObject> strip = parts.size() == 1 ? item : SceneObject::Create("Strip", item);
            const Part held = HeldPart(parts[at], decoded.drawnSize, decoded.held);
            const auto renderer =
                show(strip, Make<engine::Texture>(std::move(decoded.parts[at]), decoded.file, held.corner,
                                                  kReduced, decoded.held));
            renderer->SetSize(Vec2(parts[at].size) / kPixelsPerUnit);
            _parts.push_back(renderer->GetSprite());
            const float middle =
                static_cast<float>(parts[at].corner.x) + static_cast<float>(parts[at].size.x) / 2;
            if (strip != item) strip->SetLocalPosition({(middle - width / 2) / kPixelsPerUnit, 0, 0});
        }
        _file = decoded.file;
        _drawnSize = decoded.drawnSize;
        _held = decoded.held;
        View().CameraResizeEvent -= {this, &CustomBackground::OnViewResized};
        View().CameraResizeEvent += {this, &CustomBackground::OnViewResized};
    }

    const auto layer = item->AddComponent<BackgroundItem>();
    layer->isBottomJustify = layer->IsLoopX = layer->IsLoopY = layer->IsFllowCameraHeight = true;
    layer->EnableChangeBackgroundColor = false;
    layer->speedMutil = _imageData->HSpeed * 0.5f;
    _content->AddComponent<BackgroundController>();
}

void CustomBackground::Destroy() {
    _decoding.Stop();
    _growing.Stop();
    // The camera may be gone already when the whole game closes.
    if (const Ptr<GameCamera>& camera = GameApplication::Current().AppCamera())
        camera->CameraResizeEvent -= {this, &CustomBackground::OnViewResized};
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
