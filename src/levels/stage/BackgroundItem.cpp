/*
 * Builds a background layer's pictures into a horizontal strip of equal copies and moves it with
 * the camera at a reduced rate. Init builds the strip, or OnRepeatInit adopts one that came with a
 * clone, and one of them has to run before the moves. A move shifts the layer's own object, after
 * which CheckPosition carries copies from one end of the strip to the other to keep the view
 * covered. This rests on _groundList staying in order from left to right and on _bounds.width
 * being the distance between copies. The far layer has no strip and takes its moves straight from
 * the controller's event.
 */
#include "levels/stage/BackgroundItem.h"

#include "core/application/GameApplication.h"
#include "core/camera/GameCamera.h"
#include "engine/render/Renderer.h"
#include "levels/LevelManager.h"
#include "levels/stage/BackgroundController.h"
#include "shell/game/events/PlayEvents.h"

namespace Script {
namespace {

using engine::Keep, engine::Renderer;

constexpr const char* MIDDLE = "middle";
constexpr int kStripCopies = 3;
/// A level from elsewhere can bring a picture of any width.
constexpr int kMostCopies = 64;

GameCamera& View() { return *GameApplication::Current().AppCamera(); }

void Shift(SceneObject& object, Vec2 by) { object.SetPosition(object.Position() + Vec3(by, 0)); }

} // namespace

void BackgroundItem::Describe(engine::Type<BackgroundItem>& type) {
    using Self = BackgroundItem;
    type.Field("IsFllowCameraHeight", &Self::IsFllowCameraHeight)
        .Field("VerticalSpeed", &Self::VerticalSpeed)
        .Field("speedMutil", &Self::speedMutil)
        .Field("IsLoopX", &Self::IsLoopX)
        .Field("IsLoopY", &Self::IsLoopY)
        .Field("HorizontalSpacing", &Self::HorizontalSpacing)
        .Field("VerticalSpacing", &Self::VerticalSpacing)
        .Field("isBottomJustify", &Self::isBottomJustify)
        .Field("isLeftJustify", &Self::isLeftJustify)
        .Field("additionalSpeed", &Self::additionalSpeed)
        .Field("LevelSpeedIsShow", &Self::LevelSpeedIsShow)
        .Field("seamErrorValueHorizontal", &Self::seamErrorValueHorizontal)
        .Field("seamErrorValueVertical", &Self::seamErrorValueVertical)
        .Field("EnableChangeBackgroundColor", &Self::EnableChangeBackgroundColor);
}

void BackgroundItem::Init() {
    if (IsLoopX) InitHorizontalLoopItem();
    // Comes after the strip is built, because InitColor gathers renderers from _groundList.
    FinishSetUp();
}

// A clone of a finished layer brings the strip along as its children, so they are adopted in child
// order; Init would build a strip within the strip. Without children the bounds given through
// SetBounds stay in force.
void BackgroundItem::OnRepeatInit() {
    if (Owner()->ChildCount() == 0) return;
    _groundList = Owner()->Children();
    _loopItem = _groundList.front();
    _loopStartPosition = _loopItem->LocalPosition();
    _bounds = GetRect(*_loopItem);
    FinishSetUp();
    OnBackgroundColorChanged(LevelManager::GetInstance()->BackgroundColor);
}

void BackgroundItem::FinishSetUp() {
    _lastCameraWidth = GetDefaultCameraRect().width;
    _originPosition = Owner()->LocalPosition();
    speedMutil = std::abs(speedMutil);
    InitColor();
}

void BackgroundItem::InitHorizontalLoopItem() {
    const Ref<SceneObject> group = GetLoopParent();
    if (!group) return;
    const Rect view = GetDefaultCameraRect();
    Rect rect = GetRect(*group);
    // GetRect clears IsLoopX when it finds no renderer, so the flag is tested again after
    // measuring.
    if (!IsLoopX) return;
    if (!(rect.width > 0 && rect.height > 0) || !std::isfinite(rect.width))
        return GiveUp("Render is error !!!!!");

    rect = Widen(group, rect, view.width);
    // The width becomes the distance from one copy to the next. A group 12 wide with a spacing of
    // 2 gives 14; with no spacing and a seam of 0.01 it gives 11.99, so neighbours overlap and no
    // gap shows.
    rect.width += HorizontalSpacing > 0 ? HorizontalSpacing : -seamErrorValueHorizontal;
    rect.height += VerticalSpacing > 0 ? VerticalSpacing : -seamErrorValueVertical;
    // The flags act as factors of 0 or 1 on each axis, and the lower limit of zero allows shifts
    // only to the right and up.
    Shift(*group, glm::max(view.Min() - rect.Min(), 0.0f) * Vec2(isLeftJustify, isBottomJustify));
    // Copies of the group carry this marker too, and CheckPosition finds it by name to learn where
    // a copy stands.
    SceneObject::Create(MIDDLE, group)->SetPosition({rect.Center(), 0});
    // Slots run to the right from the group, so starting one width to the left puts the second of
    // the three copies where the group was.
    Shift(*group, {-rect.width, 0});

    _bounds = rect;
    _loopItem = group;
    _loopStartPosition = group->LocalPosition();
    _groundList = {group};
    while (_groundList.Count() < kStripCopies) InstantiateLoop();
}

// Gathers all that the layer shows under one new child, which can then be cloned as a unit. A
// renderer on the layer's own object cannot be moved there, so a clone of the object takes its
// place and the original renderer is switched off.
Ref<SceneObject> BackgroundItem::GetLoopParent() {
    const Ref<Renderer> own = Owner()->GetComponent<Renderer>();
    if (!own && Owner()->ChildCount() == 0) {
        engine::Log::Error("No Find Render !!!!!");
        IsLoopX = false;
        return {};
    }

    // Listed before the clone and the group exist, so that neither is taken for a picture.
    const List<Ref<SceneObject>> pictures = Owner()->Children();
    const Ref<SceneObject> picture = own ? engine::Instantiate(Ref<SceneObject>(Owner())) : nullptr;
    const Ref<SceneObject> group = SceneObject::Create("parent", Owner());
    if (own) {
        // The clone must not act as a second layer, and its children repeat those that are moved
        // into the group below.
        picture->GetComponent<BackgroundItem>()->DestroyNow();
        for (const Ref<SceneObject>& twice : picture->Children()) twice->DestroyNow();
        picture->SetParent(group, Keep::Local);
        // The group already stands under the layer's object, so keeping the clone's pose would
        // apply that object's position, rotation and scale twice.
        picture->SetLocalPose({}, engine::FromEuler({}), Vec3(1));
        own->SetEnabled(false);
    }
    for (const Ref<SceneObject>& child : pictures) child->SetParent(group, Keep::Local);
    return group;
}

// The pictures are listed once, so copies are not copied again. For a width of 4 and a view of 10,
// copies go in at 4 and 8, which makes 12.
Rect BackgroundItem::Widen(const Ref<SceneObject>& group, Rect rect, float viewWidth) {
    const List<Ref<SceneObject>> pictures = group->Children();
    for (int copies = 1; copies < kMostCopies && rect.width * copies < viewWidth; ++copies)
        for (const Ref<SceneObject>& picture : pictures)
            Shift(*engine::Instantiate(picture, group), {rect.width * copies, 0});
    return GetRect(*group);
}

Vec3 BackgroundItem::SlotOf(int index) const {
    // The width is in world units but the slot is local, hence the division. A width of 12 at a
    // world scale of 2 puts index 2 at 12 local units from the start.
    return _loopStartPosition + Vec3(_bounds.width * index / _loopItem->WorldScale().x, 0, 0);
}

void BackgroundItem::InstantiateLoop() {
    const Ref<SceneObject> copy = engine::Instantiate(_loopItem, Owner());
    copy->SetLocalPosition(SlotOf(_groundList.Count()));
    _groundList.push_back(copy);
}

void BackgroundItem::ResetPosition() {
    Owner()->SetLocalPosition(_originPosition);
    for (int index = 0; index < _groundList.Count(); ++index)
        _groundList[index]->SetLocalPosition(SlotOf(index));
}

// Compensation is applied whole, without parallax, extra speed or a check of the strip.
void BackgroundItem::PlayMove(Vec3 move, bool isCompensate) {
    isCompensate ? Owner()->SetLocalPosition(Owner()->LocalPosition() + Vec3(Vec2(move), 0)) : Move(move);
}

// The offset counts from the origin, so repeated calls do not add up.
void BackgroundItem::EidtMove(Vec3 offset) {
    Owner()->SetLocalPosition(_originPosition);
    Move(offset);
}

void BackgroundItem::Move(Vec3 move) {
    // With speedMutil at 0.2, a camera move of 1 to the right takes the layer 0.8 along, so it
    // appears to slip back by 0.2. _extraSpeed is added once per call, whatever the length of the
    // move.
    const Vec3 lagged(_extraSpeed + (1 - speedMutil) * move.x,
                      move.y * ((IsFllowCameraHeight ? 1 : 0) - VerticalSpeed), 0);
    Owner()->SetLocalPosition(Owner()->LocalPosition() + lagged);
    if (move.x != 0) CheckPosition(move.x > 0);
}

void BackgroundItem::CheckPosition(bool rightMove) {
    if (!IsLoopX || _groundList.Count() < 2) return;
    const Rect view = View().GetViewBounds();
    const float width = _bounds.width;
    const float middle = _groundList[_groundList.Count() / 2]->Find(MIDDLE)->Position().x;
    // Measures how far the view reaches past the copy next to the middle one. With a width of 10,
    // the middle at 0 and the view's right edge at 18, the excess is 18 - 0 - 5 - 10 = 3, which
    // rounds up to one step.
    const float excess =
        rightMove ? view.Max().x - middle - width / 2 - width : middle + width / 2 - view.x - width;
    const float steps = std::ceil(excess / width);
    if (!(width > 0 && steps > 0 && std::isfinite(steps))) return;

    // Whole turns of the strip leave its order as it is, so they are taken in one shift.
    const float count = _groundList.Count();
    const float stride = rightMove ? width : -width;
    const float rest = std::fmod(steps, count);
    // For three copies and seven steps, all copies shift by six widths here and the loop below
    // carries one copy over.
    for (const Ref<SceneObject>& copy : _groundList) Shift(*copy, {(steps - rest) * stride, 0});
    for (int step = 0; step < rest; ++step) {
        const Vec3 place =
            (rightMove ? _groundList.back() : _groundList.front())->Position() + Vec3(stride, 0, 0);
        (rightMove ? _groundList.front() : _groundList.back())->SetPosition(place);
        // Restores the order from left to right, on which the next step's choice of front and back
        // depends.
        std::ranges::rotate(_groundList, rightMove ? _groundList.begin() + 1 : _groundList.end() - 1);
    }
}

// The strip only grows: a view narrower than one copy, or than the widest handled so far, changes
// nothing. For a view of 20 and a width of 12 it grows to five copies, as 5 * 12 reaches 3 * 20.
void BackgroundItem::ResetCalculationGroup() {
    const float viewWidth = View().GetViewSize().x;
    if (!IsLoopX || _groundList.empty() || viewWidth < _bounds.width || viewWidth < _lastCameraWidth) return;
    _lastCameraWidth = viewWidth;
    std::ranges::sort(_groundList, {}, [](const Ref<SceneObject>& copy) { return copy->Position().x; });
    while (_groundList.Count() < kMostCopies &&
           _groundList.Count() * _bounds.width < kStripCopies * viewWidth)
        InstantiateLoop();
    // Gathers the renderers again, or new copies would miss later colour changes.
    InitColor();
}

void BackgroundItem::UpdateSpeed(const CoreEvent& event) {
    _extraSpeed = 0;
    const auto* change = dynamic_cast<const SpeedChangeEvent*>(&event);
    const int level = change ? static_cast<int>(change->speedLevel) : -1;
    if (!LevelSpeedIsShow.HasIndex(level)) return;

    const bool appears = LevelSpeedIsShow[level] && !Owner()->IsActiveSelf();
    Owner()->SetActive(LevelSpeedIsShow[level]);
    if (!appears) return;
    EidtResetPosition();
    // Set only after the place is worked out, since Move would otherwise add the extra speed to
    // it.
    if (additionalSpeed.HasIndex(level)) _extraSpeed = additionalSpeed[level];
}

// A hidden layer has gone on following the camera, so its place is worked out from the start again.
void BackgroundItem::EidtResetPosition() {
    ResetPosition();
    Move({Vec2(View().GetPosition()) - View().ViewStartPosition, 0});
}

void BackgroundItem::InitColor() {
    _meshList.clear();
    if (!EnableChangeBackgroundColor) return;
    for (const Ref<SceneObject>& copy : _groundList)
        _meshList.Append(copy->GetComponentsInChildren<Renderer>(engine::Among::All));
}

void BackgroundItem::OnBackgroundColorChanged(Color color) {
    for (const Ref<Renderer>& renderer : _meshList)
        if (renderer) renderer->colorOverride = color;
}

void BackgroundItem::GiveUp(std::string_view reason) {
    engine::Log::Error("{}", reason);
    // Clearing IsLoopY as well keeps the controller from stacking copies of a layer without usable
    // bounds.
    IsLoopX = IsLoopY = false;
}

Rect BackgroundItem::GetRect(const SceneObject& object) {
    const List<Ref<Renderer>> renderers = object.GetComponentsInChildren<Renderer>();
    if (renderers.empty()) {
        GiveUp("No Find Render !!!!!");
        return {};
    }
    // Starts from a real renderer's bounds, so the world's origin is not drawn into the result.
    engine::Bounds all = renderers.front()->WorldBounds();
    for (const Ref<Renderer>& renderer : renderers) all.Encapsulate(renderer->WorldBounds());
    return Rect::FromMinMax(all.Min(), all.Max());
}

// Combines the camera's starting position with its present view size, so layout does not depend on
// how far the camera has gone.
Rect BackgroundItem::GetDefaultCameraRect() {
    return Rect::FromCenter(View().ViewStartPosition, View().GetViewSize());
}

void BackgroundFarItem::Describe(engine::Type<BackgroundFarItem>& type) {
    type.Field("VerticalSpeed", &BackgroundFarItem::VerticalSpeed)
        .Field("HorizontalSpeed", &BackgroundFarItem::HorizontalSpeed);
}

void BackgroundFarItem::Init() {
    // Needs a BackgroundController on an object above it.
    Owner()->GetComponentInParent<BackgroundController>()->PlayMove +=
        {this, &BackgroundFarItem::OnCameraChange};
}

void BackgroundFarItem::OnCameraChange(Vec3 move, bool) {
    const float step = engine::Time::FixedDelta();
    // At speeds of 0 the layer keeps its x and follows the camera fully in y. With a step of 0.02
    // and both speeds at 10, a move of (1, 1) shifts it by (0.2, 1.2).
    Owner()->SetLocalPosition(Owner()->LocalPosition() +
                              Vec3(move.x * HorizontalSpeed * step, move.y * (VerticalSpeed * step + 1), 0));
}

} // namespace Script
