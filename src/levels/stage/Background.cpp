#include "levels/stage/Background.h"

#include "core/application/GameApplication.h"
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

Background::Background(int srcId) : CoreObject(RecordOf(srcId)) {}

void Background::ContentUpdated() {
    const auto controller = _content->GetComponent<BackgroundController>();
    _initColor = controller ? controller->InitColor : Color::White();
}

void CustomBackground::ContentUpdated() {
    Background::ContentUpdated();
    _decoding.Stop();
    if (_imageData->ImageName.empty()) return;
    std::optional<Bytes> picture =
        LevelSourceHandler().GetImage("background/" + _imageData->ImageName.front());
    if (!picture) return;
    _decoding = GameApplication::Current().GetTaskExecutor()->StartTask(LayOnceDecoded(std::move(*picture)));
}

Task CustomBackground::LayOnceDecoded(Bytes file) {
    struct Decoded {
        std::optional<engine::Picture> picture;
        Bytes file;
    };
    const auto decoding = std::make_shared<std::future<Decoded>>(
        std::async(std::launch::async, [file = std::move(file)]() mutable {
            std::optional<engine::Picture> picture = engine::Picture::TryDecode(file);
            return Decoded{std::move(picture), std::move(file)};
        }));
    // Never within the call that asked for the background, however soon the worker is done.
    co_await engine::NextFrame();
    co_await engine::Until(
        [decoding] { return decoding->wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    Decoded decoded = decoding->get();
    if (IsDestroyed() || !_content) co_return;

    const Ref<SceneObject> item = SceneObject::Create("Item", _content);
    item->SetLocalScale(Vec3(_imageData->Scale));
    const auto renderer = item->AddComponent<engine::SpriteRenderer>();
    // A damaged picture leaves a layer of one blank pixel, as a picture that cannot be read does elsewhere.
    const auto texture = decoded.picture
                             ? Make<engine::Texture>(std::move(*decoded.picture), std::move(decoded.file),
                                                     engine::Sampling{.reduced = true})
                             : Make<engine::Texture>(engine::Picture({1, 1}));
    renderer->SetSprite(Make<engine::Sprite>(texture));
    renderer->color = _initColor;
    renderer->OwnMaterial()->queue = kBackdropQueue;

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
