#include "levels/stage/Background.h"

#include "core/utils/ImageUtil.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/LevelManager.h"
#include "levels/files/LevelSourceHandler.h"
#include "levels/stage/BackgroundController.h"
#include "levels/stage/BackgroundItem.h"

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
    if (_imageData->ImageName.empty()) return;
    const std::optional<Bytes> picture =
        LevelSourceHandler().GetImage("background/" + _imageData->ImageName.front());
    if (!picture) return;

    const Ref<SceneObject> item = SceneObject::Create("Item", _content);
    item->SetLocalScale(Vec3(_imageData->Scale));
    const auto renderer = item->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(ImageUtil::CreateSprite(*picture, 1, 1));
    renderer->color = _initColor;
    renderer->OwnMaterial()->queue = kBackdropQueue;

    const auto layer = item->AddComponent<BackgroundItem>();
    layer->isBottomJustify = layer->IsLoopX = layer->IsLoopY = layer->IsFllowCameraHeight = true;
    layer->EnableChangeBackgroundColor = false;
    layer->speedMutil = _imageData->HSpeed * 0.5f;
    _content->AddComponent<BackgroundController>();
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
