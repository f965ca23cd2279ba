#include "levels/stage/StageGizmos.h"

#include "core/application/GameApplication.h"
#include "core/stage/Stage.h"
#include "core/ui/UICanvas.h"
#include "engine/render/Camera.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "objects/model/EditStartPoint.h"
#include "objects/model/ObjectManager.h"
#include "physics/GLDraw.h"

namespace Script {
namespace {

constexpr int kColumnsPerLabel = 10;
constexpr float kLabelRow = 1.5f;
/// Behind the first layer of the level's objects, so that a block on the numbers' row hides them.
constexpr float kLabelDepth = 1;
/// Labels start just right of their column, so that the first is not cut by the level's left edge.
constexpr float kLabelGap = 0.2f;
/// Screen pixels between the palette's top edge and the numbers.
constexpr float kPaletteMargin = 4;
/// The palette's bar, on the desktop and on the phone.
constexpr std::string_view kPaletteBars[] = {"PCSourceListPanel/scrollRect/Bar", "MobileSourceListPanel"};

} // namespace

void StageAudioProcessorGizmos::AddGizmosRenderer(Ref<SceneObject> object) {
    StageGizmosBase::AddGizmosRenderer(object);
    _glDrawer = object->AddComponent<GLDraw>();
    _glDrawer->SetTransformationMatrix(object->LocalToWorld());
    _glDrawer->SetColor({0, 1, 0, 1});
}

void StageAudioProcessorGizmos::ProcessTrack(AudioProcessor::TapList processList) {
    GetAudioProcessor().SetTapTimeList(std::move(processList));
    DrawLines();
}

void StageAudioProcessorGizmos::ClearLines() { _glDrawer->Clear(); }

void LevelTimeLengthRender::Show() {
    Hide();
    const Ref<engine::Camera> camera = engine::Camera::Main();
    _screenWidthInWorldSpace = 2 * camera->size * camera->Aspect();
    _firstNumber = 0;
    while (_labels.Count() * kColumnsPerLabel < CurrentStageConfig().DefaultColumnCount) {
        const Ref<SceneObject> label = SceneObject::Create("Label", Owner());
        const auto text = label->AddComponent<engine::TextRenderer>();
        text->SetSize(0.62f);
        text->SetBold(true);
        text->SetAlign(engine::Align::Left);
        text->color = Color::FromBytes(164, 173, 214);
        Place(label, _labels.Count());
        _labels.push_back(label);
    }
}

void LevelTimeLengthRender::Hide() {
    for (const Ref<SceneObject>& label : std::exchange(_labels, {})) label->Destroy();
}

void LevelTimeLengthRender::Place(const Ref<SceneObject>& label, int number) {
    label->SetPosition({number * kColumnsPerLabel + kLabelGap, kLabelRow, kLabelDepth});
    label->GetComponent<engine::TextRenderer>()->SetText(std::to_string(number));
}

std::optional<Rect> LevelTimeLengthRender::PaletteRect() {
    if (!_palette || !_palette->IsActiveInHierarchy()) {
        _palette = nullptr;
        // The palettes are the canvas's: the stage, which may hold a hundred thousand objects, is left out of
        // a search that runs in every frame in which no palette shows.
        const Ptr<UICanvas>& ui = GameApplication::Current().AppUiCanvas();
        const Ref<SceneObject> canvas = ui && ui->GetCanvas() ? ui->GetCanvas()->Owner() : nullptr;
        for (const std::string_view path : kPaletteBars) {
            const auto slash = path.find('/');
            const Ref<SceneObject> root = canvas ? canvas->FindDeep(path.substr(0, slash)) : nullptr;
            const Ref<SceneObject> bar =
                root && slash != std::string_view::npos ? root->Find(path.substr(slash + 1)) : root;
            if (bar && bar->IsActiveInHierarchy()) _palette = bar;
        }
    }
    const auto rect = _palette ? _palette->GetComponent<engine::RectTransform>() : nullptr;
    return rect ? std::optional(rect->ScreenRect()) : std::nullopt;
}

void LevelTimeLengthRender::StandClear() {
    const std::optional<Rect> palette = PaletteRect();
    const Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera) return;
    // The numbers stand on the floor line, never in the ground below it.
    const StageConfig& stage = CurrentStageConfig();
    const float floor = static_cast<float>(stage.GroundRow) * stage.SideLength;
    const float above =
        palette ? std::max(camera->ScreenToWorld(Vec2(0, palette->Max().y + kPaletteMargin)).y, floor)
                : floor;
    const Ptr<EditStartPoint> startPoint = ObjectManager::GetInstance()->GetEditStartPoint();
    const engine::Bounds startMark = startPoint ? startPoint->GetMarkBounds() : engine::Bounds();
    const std::optional<Rect> start =
        startPoint ? std::optional(Rect::FromMinMax(Vec2(startMark.Min()), Vec2(startMark.Max())))
                   : std::nullopt;
    // The lowest row of cells clear of them, which the numbers are lifted into when theirs is not.
    const float clearRowTop = (std::floor(above / stage.SideLength) + 1) * stage.SideLength;
    for (const Ref<SceneObject>& label : _labels) {
        const auto text = label->GetComponent<engine::TextRenderer>();
        // The row is kept while it is clear of the floor and the palette. Otherwise a number goes just above
        // them, in the row that holds that line while it fits there whole and at the foot of the next one if
        // not: a number stands in one row of cells, so that a block in that row hides all of it, and it never
        // floats a row higher than it must.
        Vec3 position = label->Position();
        position.y = kLabelRow;
        label->SetPosition(position);
        const engine::Bounds home = text->WorldBounds();
        if (home.Min().y < above) {
            const float bottom = above + home.Size().y < clearRowTop ? above : clearRowTop;
            label->SetPosition(position + Vec3(0, bottom - home.Min().y, 0));
        }
        const engine::Bounds box = text->WorldBounds();
        const Vec3 left = camera->WorldToScreen(box.Min()), right = camera->WorldToScreen(box.Max());
        // The start's frame marks where the level begins, and no number is drawn over it.
        const bool overStart = start && start->Overlaps(Rect::FromMinMax(Vec2(box.Min()), Vec2(box.Max())));
        text->SetEnabled(!overStart && (!palette || (left.x >= palette->x && right.x <= palette->Max().x)));
    }
}

void LevelTimeLengthRender::OnFrame() {
    if (_labels.empty()) return;
    const float pastFirst = engine::Camera::Main()->Owner()->Position().x - _firstNumber * kColumnsPerLabel;
    if (pastFirst > _screenWidthInWorldSpace) {
        Place(_labels.front(), _firstNumber++ + _labels.Count());
        std::ranges::rotate(_labels, _labels.begin() + 1);
    } else if (pastFirst < 0) {
        Place(_labels.back(), --_firstNumber);
        std::ranges::rotate(_labels, _labels.end() - 1);
    }
    StandClear();
}

void StageGizmosLevelTimeLength::AddGizmosRenderer(Ref<SceneObject> object) {
    StageGizmosBase::AddGizmosRenderer(object);
    _render = object->AddComponent<LevelTimeLengthRender>();
    Show();
}

} // namespace Script
