/*
 * Edits the motion of one boss: its path points, timed events and settings, with a model that
 * plays the result. Open builds a temporary workspace with two cameras, turns the stored script
 * into handles and tags, and starts loading the model; Close takes all this down. While the panel
 * is open the handles and tags hold the edits, and PackData gathers them into _script, which must
 * happen before a preview or a save. A set _workspace marks the panel as open.
 */
#include "content_editors/boss/AnimationPanel.h"

#include "content_editors/PreviewCamera.h"
#include "core/application/GameApplication.h"
#include "core/resources/IResourceLoader.h"
#include "editor/state/LevelRoom.h"
#include "engine/physics/Collider.h"
#include "engine/render/Texture.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "levels/stage/ViewModule.h"
#include "objects/logic/boss/BossBlock.h"
#include "objects/model/records/RoleRecords.h"
#include "physics/bullets/PhysicsBulletSystem.h"
#include "physics/items/PhysicsItemAnimatorNPC.h"
#include "shell/game/GameManager.h"
#include "shell/ui/PromptText.h"

namespace Script {
namespace {

using engine::Layers;

// Both render targets have this size, and WorldPoint scales the pointer to it, so the three must
// stay in agreement.
constexpr engine::Vec2i kPictureSize{1920, 1080};
// In percent: the buttons move the zoom in tens between 50 and 100.
constexpr int kZoomStep = 10, kLeastZoom = 50;

/// The picture shows a margin around what is seen in play.
float ViewSize() { return 1.2f * RequireModule<ViewModule>().GetPlayCameraSize(); }

} // namespace

void AnimationPanel::Describe(engine::Type<AnimationPanel>& type) {
    using Self = AnimationPanel;
    type.Field("editArea", &Self::_editArea)
        .Field("previewMask", &Self::_previewMask)
        .Field("previewRawImage", &Self::_previewRawImage)
        .Field("lineRawImage", &Self::_lineRawImage)
        .Field("zoomText", &Self::_zoomText)
        .Field("PathNode", &Self::_pathNode)
        .Field("playToggle", &Self::_playToggle)
        .Field("addPathToggle", &Self::_addPathToggle)
        .Field("addEventToggle", &Self::_addEventToggle)
        .Field("SetupPanel", &Self::_setupPanel)
        .Field("HelpPanel", &Self::_helpPanel)
        .Field("transformPanel", &Self::_transformPanel)
        .Field("trackPanel", &Self::_trackPanel)
        .Field("actionPanel", &Self::_actionPanel)
        .Field("triggerMethodDropdown", &Self::_triggerMethodDropdown)
        .Field("actionListDropdown", &Self::_actionListDropdown)
        .Field("hpInputField", &Self::_hpInputField)
        .Field("pxInputField", &Self::_pxInputField)
        .Field("pyInputField", &Self::_pyInputField)
        .Field("scaleInputField", &Self::_scaleInputField)
        .Field("rotationInputField", &Self::_rotationInputField)
        .Field("spanInputField", &Self::_spanInputField)
        .Field("loopCountInputField", &Self::_loopCountInputField)
        .Field("hitEffectToggle", &Self::_hitEffectToggle)
        .Field("loopToggle", &Self::_loopToggle)
        .Field("worldSpaceToggle", &Self::_worldSpaceToggle)
        .Field("flipX", &Self::_flipX)
        .Field("flipY", &Self::_flipY)
        .Field("drawToggle", &Self::_drawToggle)
        .Field("isStateLoop", &Self::_isStateLoop)
        .Field("scaleSlider", &Self::_scaleSlider)
        .Field("actionAnimationContent", &Self::_actionAnimationContent)
        .Field("actionGunContent", &Self::_actionGunContent)
        .Field("stateSample", &Self::_stateSample)
        .Field("timelineContent", &Self::_timelineContent)
        .Field("progressLine", &Self::_progressLine)
        .Field("actionTrack", &Self::_actionTrack)
        .Field("blockSample", &Self::_blockSample)
        .Field("eventTagSample", &Self::_eventTagSample)
        .Field("timeMarkSample", &Self::_timeMarkSample)
        .Field("timeLabelSample", &Self::_timeLabelSample)
        .Method("Save", &Self::Save)
        .Method("RemoveSelected", &Self::RemoveSelected);
}

// Runs once, at the first Open, which takes a missing _previewTexture as the sign. A second run
// would attach the listeners twice. They reach the script through the panel, so they also serve a
// boss opened later.
void AnimationPanel::Wire() {
    _previewRawImage->SetTexture(_previewTexture = Make<engine::RenderTarget>(kPictureSize));
    _lineRawImage->SetTexture(_lineTexture = Make<engine::RenderTarget>(kPictureSize));
    const auto onClick = [this](const char* button, std::function<void()> action) {
        // These buttons have no field in Describe and are found by name, so the names below must
        // match those of the scene's objects.
        Owner()->FindDeep(button)->GetComponent<engine::Button>()->onClick += {this, std::move(action)};
    };
    onClick("ZoomInBtn", [this] { SetZoom(_zoom + kZoomStep); });
    onClick("ZoomOutBtn", [this] { SetZoom(_zoom - kZoomStep); });
    onClick("ClearPathBtn", [this] { Straighten(_selected); });
    onClick("SetupBtn", [this] {
        _selected = nullptr;
        Inspect(_setupPanel);
    });

    // The operation is copied into each listener, since the list it comes from does not outlive
    // the loop.
    for (const auto& [toggle, operation] : {std::pair{_addPathToggle, Operation::AddPath},
                                            {_addEventToggle, Operation::AddEvent},
                                            {_drawToggle, Operation::DrawPath}})
        toggle->onValueChanged +=
            {this, [this, chosen = operation](bool on) { SetOperation(on ? chosen : Operation::None); }};
    OnCount(*_hpInputField, [this] { return _script->hp; }, [this](int hp) { _script->hp = hp; });
    _loopToggle->onValueChanged += {this, [this](bool on) { _script->loop = on; }};
    _worldSpaceToggle->onValueChanged += {this, [this](bool on) { _script->useWorldSpace = on; }};
    // If the preview cannot start, StopPreview puts the toggle back to off.
    _playToggle->onValueChanged += {this, [this](bool on) {
                                        if (!on || !StartPreview()) StopPreview();
                                    }};
    WirePath();
    WireTimeline();
}

// Keeps the three toggles exclusive. The silent setters matter: when AddEvent is chosen while
// AddPath is on, switching AddPath off aloud would run its listener and reset the operation to
// None.
void AnimationPanel::SetOperation(Operation operation) {
    _operation = operation;
    _addPathToggle->SetIsOnSilently(operation == Operation::AddPath);
    _addEventToggle->SetIsOnSilently(operation == Operation::AddEvent);
    _drawToggle->SetIsOnSilently(operation == Operation::DrawPath);
}

// The order counts: Close clears what an earlier boss left, SetZoom needs the camera from
// BuildCameras, and the timeline is refreshed after LoadMotion has made the handles and tags.
void AnimationPanel::Open(Ptr<BossBlock> boss) {
    if (!_previewTexture) Wire();
    Close();
    _boss = std::move(boss);
    _workspace = SceneObject::Create("Workspace");
    BuildCameras();
    SetZoom(100);
    LoadMotion();
    LoadPreview();
    RefreshTimeline();
    _selected = nullptr;
    Inspect(_setupPanel);
}

// Does nothing on a panel that is not open, so Open can call it unconditionally. The boss is let
// go last.
void AnimationPanel::Close() {
    if (!_workspace) return;
    StopPreview();
    SetOperation(Operation::None);
    while (!_tags.empty()) RemoveTag(_tags.back());
    // The list is emptied before the legs are removed, so _handles never holds one that is already
    // taken apart.
    for (const Ptr<Handle>& handle : std::exchange(_handles, {})) RemoveLeg(*handle);
    _workspace->SetActive(false);
    // Clearing _workspace also tells a model load still under way that its result is no longer
    // wanted.
    std::exchange(_workspace, nullptr)->Destroy();
    _preview = nullptr;
    _selected = _dragged = nullptr;
    _boss = nullptr;
}

// The two cameras split the scene by layer: the first draws everything but kLayer, the second only
// kLayer. The second clears to zero alpha, so its picture stays transparent where nothing is
// drawn. Both are centred on where the boss stands now.
void AnimationPanel::BuildCameras() {
    const Vec2 center = _boss->GetPosition();
    AddPreviewCamera(_workspace, center, _previewTexture, ~Layers::Mask({kLayer}))->size = ViewSize();
    _depthCamera = AddPlainCamera("DepthCamera", _workspace, center, _lineTexture, Layers::Mask({kLayer}));
    _depthCamera->clearColor = Color::Black().WithAlpha(0);
}

void AnimationPanel::LoadMotion() {
    _bossSettings = _boss->GetConfigData<PhysicsBossSettings>();
    if (!_bossSettings) engine::Fail("PhysicsBossSettings is null (srcId: {})", _boss->GetSrcId());
    _script = _boss->GetAnimatorData();
    // A script without a source or without points counts as new: it gets starting values and a
    // single point where the boss stands. Otherwise handles and tags are made from what is stored.
    if (_script->srcId == 0 || _script->animationPathPoints.empty()) {
        _script->srcId = _boss->GetSrcId();
        _script->hp = 1;
        _script->enableHitEffect = true;
        _script->triggerMethod = static_cast<BossTriggerWay>(_triggerMethodDropdown->Value());
        AddPathPoint({Vec2(_boss->GetPosition()), 0}, Make<AnimationPathPoint>());
    } else {
        // Stored positions are relative to the boss and are turned into world positions here;
        // PackData does the reverse.
        for (const Ptr<AnimationPathPoint>& point : _script->animationPathPoints)
            AddPathPoint({Vec2(_boss->GetTransform()->TransformPoint({point->localPosition, 0})), 0}, point);
        for (const Ptr<AnimationEventPoint>& event : _script->eventPoints) AddEventTag(event);
    }
    // Filled silently, because the listeners of these controls would treat the loaded values as
    // edits.
    _loopToggle->SetIsOnSilently(_script->loop);
    _worldSpaceToggle->SetIsOnSilently(_script->useWorldSpace);
    _hitEffectToggle->SetIsOnSilently(_script->enableHitEffect);
    _hpInputField->SetTextSilently(std::to_string(_script->hp));
    _triggerMethodDropdown->SetValueSilently(static_cast<int>(_script->triggerMethod));
}

void AnimationPanel::LoadPreview() {
    const auto arrived = [this, workspace = _workspace](ILoader& job) {
        // The load may end after the panel was closed or opened for another boss. The workspace
        // held since the request tells the two apart. After a failed load _preview stays empty and
        // StartPreview refuses.
        if (workspace != _workspace || !job.ErrorMessage().empty()) return;
        const Ref<SceneObject> container = SceneObject::Create("PreviewContainer", _workspace);
        const Ref<SceneObject> model = engine::Instantiate(job.GetLoadedResource().object, container);
        // Stays inactive until StartPreview.
        model->SetActive(false);
        // Moved to kLayer, so that the depth camera draws the model and the level's camera leaves
        // it out.
        for (const auto& renderer : model->GetComponentsInChildren<engine::Renderer>(engine::Among::All))
            renderer->Owner()->SetLayer(Layers::Named(kLayer));
        _preview = model->AddComponent<PhysicsItemAnimatorNPC>();
        _preview->isPreview = true;
        _preview->SetStartPosition(_boss->GetPosition());
        // Gathers the handles again during playback, so that edits made while the model moves
        // reach _script.
        _preview->onTweenComplete += {this, [this] { PackData(); }};
        _preview->onFinish += {this, &AnimationPanel::StopPreview};
        _preview->onUpdate +=
            {this, [this](float seconds) { _progressLine->SetAnchoredPosition({seconds * TimeScale(), 0}); }};
    };
    GameApplication::Current().GetGameResourcesLoader()->LoadObjectSource(_boss->GetSrcId(), {this, arrived});
}

// At 50 percent the level's picture is drawn at half size, and the depth camera takes in twice the
// extent, so that its objects shrink equally and stay in line with the level. Further clicks
// beyond either limit change nothing.
void AnimationPanel::SetZoom(int percent) {
    _zoom = std::clamp(percent, kLeastZoom, 100);
    const float scale = static_cast<float>(_zoom) / 100;
    _previewMask->SetLocalScale({scale, scale, 1});
    _depthCamera->size = ViewSize() / scale;
    _zoomText->SetText(fmt::format("{}%", _zoom));
}

// Turns a screen position into a world point at z 0. With an area that starts at (100, 50) and
// measures 960 by 540, a pointer at (580, 320) lies halfway along both sides, which gives pixel
// (960, 540), the centre of the view. Going through the depth camera takes the zoom into account.
Vec3 AnimationPanel::WorldPoint(const engine::PointerEvent& pointer) const {
    const Rect area = _editArea->Rectangle().ScreenRect();
    const Vec2 pixel = (pointer.position - area.Min()) / area.Size() * Vec2(kPictureSize);
    return {Vec2(_depthCamera->ScreenToWorld(pixel)), 0};
}

// Shows one page and hides the others. It leaves _selected alone, so callers set that themselves,
// as Open does.
void AnimationPanel::Inspect(Ref<SceneObject> page) {
    for (const Ref<SceneObject>& other :
         {_setupPanel, _helpPanel, _transformPanel, _trackPanel, _actionPanel})
        other->SetActive(other == page);
    // Its toggle is on the leg's page.
    if (_operation == Operation::DrawPath) SetOperation(Operation::None);
    // Forgotten at each change of page; a caller that opens a page for a tag must set _currentTag
    // after this call.
    _currentTag = nullptr;
    LowlightElements();
}

// Gathers fields, handles and tags into the script. The hit points are parsed first, so that on a
// false result nothing has been changed yet.
bool AnimationPanel::PackData() {
    const std::optional<int> hp = engine::unicode::ParseInt(_hpInputField->GetText());
    if (!hp) {
        PromptText::ShowWithKey("boss_hp_not_a_number");
        return false;
    }
    // Zero and negative entries become 1.
    _script->hp = std::max(*hp, 1);
    _script->triggerMethod = static_cast<BossTriggerWay>(_triggerMethodDropdown->Value());
    _script->enableHitEffect = _hitEffectToggle->IsOn();

    const SceneObject& space = *_boss->GetTransform();
    // Clearing loses no point, since the handles hold them too. The list is rebuilt in the order
    // of the handles.
    _script->animationPathPoints.clear();
    for (const Ptr<Handle>& handle : _handles) {
        AnimationPathPoint& point = *_script->animationPathPoints.emplace_back(handle->point);
        point.localPosition = space.InverseTransformPoint(handle->object->Position());
        point.scale = handle->object->LocalScale();
        point.path.clear();
        // A line of two points or fewer is a straight leg and is stored as an empty path; a longer
        // one keeps all its nodes, relative to the boss.
        if (!handle->line || handle->line->Points().Count() <= 2) continue;
        for (const Vec3& node : handle->line->Points())
            point.path.emplace_back(Vec2(space.InverseTransformPoint(node)), 0);
    }
    _script->eventPoints.clear();
    for (const Ptr<EventTag>& tag : _tags) _script->eventPoints.push_back(tag->event);
    // Tags stand in no particular order of time. A stable sort keeps events of the same moment in
    // the order of their tags.
    std::ranges::stable_sort(_script->eventPoints, {}, [](const auto& event) { return event->time; });
    return true;
}

bool AnimationPanel::StartPreview() {
    // Needs a loaded model, two handles to move between and no path being drawn. PackData stands
    // last because it changes the script and may prompt the player.
    if (!_preview || _handles.Count() < 2 || _operation == Operation::DrawPath || !PackData()) return false;
    _preview->Owner()->SetActive(true);
    _preview->SetData(_script);
    _preview->Reset();
    _preview->Activate();
    _progressLine->Owner()->SetActive(true);
    return true;
}

// Reached from the toggle, from Close and when the model finishes. The toggle is set silently, or
// its listener would call this method again. The part above the check also works while no model is
// loaded.
void AnimationPanel::StopPreview() {
    _playToggle->SetIsOnSilently(false);
    _progressLine->Owner()->SetActive(false);
    if (!_preview) return;
    _preview->Reset();
    _preview->Owner()->SetActive(false);
    PhysicsBulletSystem::RemoveAll();
}

// Refused without a message while a path is being drawn; for bad hit points PackData has already
// told the player.
void AnimationPanel::Save() {
    if (_operation == Operation::DrawPath || !PackData()) return;
    // The motion is one of the boss's texts, which the level's bounds count.
    if (!LevelRoom::HasRoomForText(*_boss, "json", _boss->Record<BossBlockJsonData>().json,
                                   engine::ToJsonText(_script)))
        return;
    // Comes after the check for room, so a motion whose text does not fit is not handed to the
    // boss.
    _boss->SaveData(_script);
    SaveEvent();
}

// Text that is not a number is ignored, as is any entry while nothing is selected, so an action
// may count on _selected being set.
void AnimationPanel::OnNumber(engine::InputField& field, Action<float> action) {
    field.onEndEdit +=
        {this, [this, action](const std::string& text) {
             if (const std::optional<float> value = engine::unicode::ParseFloat(text); value && _selected)
                 action(*value);
         }};
}

// For whole numbers of at least 1: "7" is taken as it is, "0" becomes 1, and "abc" is replaced by
// the current value without calling the action. The field is held by reference and must live as
// long as its listener.
void AnimationPanel::OnCount(engine::InputField& field, std::function<int()> current, Action<int> action) {
    field.onEndEdit += {this, [&field, current, action](const std::string& text) {
                            const std::optional<int> typed = engine::unicode::ParseInt(text);
                            if (!typed) return field.SetTextSilently(std::to_string(current()));
                            const int count = std::max(*typed, 1);
                            field.SetTextSilently(std::to_string(count));
                            action(count);
                        }};
}

// Two decimals, so 1.5 reads "1.50". Set silently, so that showing a value does not count as
// entering one.
void AnimationPanel::ShowNumber(engine::InputField& field, float value) {
    field.SetTextSilently(fmt::format("{:.2f}", value));
}

// Without a parent the copy is placed beside its sample. It is switched on explicitly, so the
// sample itself can stay hidden.
Ref<SceneObject> AnimationPanel::Clone(Ref<SceneObject> sample, Ref<SceneObject> parent) {
    const Ref<SceneObject> copy =
        engine::Instantiate(sample, parent ? parent : Ref<SceneObject>(sample->Parent()));
    copy->SetActive(true);
    return copy;
}

} // namespace Script
