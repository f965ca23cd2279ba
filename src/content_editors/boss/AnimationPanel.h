#pragma once

#include "content_editors/PointerAreas.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "objects/logic/boss/AnimatorData.h"
#include "physics/PhysicsNames.h"

namespace Script {

class BossBlock;
class PhysicsItemAnimatorNPC;
struct PhysicsBossSettings;

/// The boss motion editor: a path over a picture of the level, a timeline of its legs and events, and a
/// preview. It works on the boss's own script, but only `Save` writes that into the level.
class AnimationPanel : public engine::Component {
public:
    Event<> SaveEvent;

    static void Describe(engine::Type<AnimationPanel>& type);
    void Open(Ptr<BossBlock> boss);
    /// Removes everything that `Open` made.
    void Close();
    void Save();

private:
    /// What the next press or drag does, in place of picking.
    enum class Operation { None, AddPath, AddEvent, DrawPath };

    /// A point of the path. All but the last have a leg: a line to the next, and a block on the timeline.
    struct Handle : Counted {
        Ptr<AnimationPathPoint> point;
        Ref<SceneObject> object;
        Ref<engine::LineRenderer> line;
        Ref<engine::Toggle> block;
    };
    struct EventTag : Counted {
        Ptr<AnimationEventPoint> event;
        Ref<DragArea> object;
        /// Whose block it was last put down on.
        Ptr<Handle> leg;
    };

    static constexpr auto kLayer = PhysicsLayer::AnimationPanel;

    // Opening, the view and the preview
    void Wire();
    void SetOperation(Operation operation);
    void BuildCameras();
    void LoadMotion();
    void LoadPreview();
    void SetZoom(int percent);
    Vec3 WorldPoint(const engine::PointerEvent& pointer) const;
    /// Shows that page of the inspector, or the help, and drops the highlights and the current tag.
    void Inspect(Ref<SceneObject> page);
    /// False if the hit points are no number.
    bool PackData();
    bool StartPreview();
    void StopPreview();
    /// Has the action run on what is typed, if that is a number.
    void OnNumber(engine::InputField& field, Action<float> action);
    /// The same for a whole number, which is raised to 1 and shown again.
    /// A whole number of at least 1; text that is none puts back the number that `current` gives.
    void OnCount(engine::InputField& field, std::function<int()> current, Action<int> action);
    static void ShowNumber(engine::InputField& field, float value);
    static Ref<SceneObject> Clone(Ref<SceneObject> sample, Ref<SceneObject> parent = {});

    // The path
    void WirePath();
    Ptr<Handle> AddPathPoint(Vec3 position, Ptr<AnimationPathPoint> point);
    void RemoveSelected();
    void RemoveLeg(Handle& handle);
    void MoveHandle(const Ptr<Handle>& handle, Vec3 position);
    void Straighten(const Ptr<Handle>& handle);
    void RenameHandles();
    void OnPress(const engine::PointerEvent& pointer);
    void OnDrag(const engine::PointerEvent& pointer);
    void OnEndDrag();
    void SelectPoint(Ptr<Handle> handle);
    void SelectLeg(Ptr<Handle> handle);
    void LowlightElements();
    void ApplyTypedPosition();
    /// The nodes of the motion as it is packed: each point, and the nodes of each drawn route.
    int Nodes() const;
    /// Whether the motion takes that many more nodes, within the level's bound; says so when it does not.
    bool HasRoomForNodes(int more);

    // The timeline
    void WireTimeline();
    /// Units for a second.
    float TimeScale() const;
    void AddBlock(const Ptr<Handle>& handle);
    void SetDuration(float seconds);
    void RefreshTimeline();
    Ptr<EventTag> AddEventTag(Ptr<AnimationEventPoint> event);
    void MoveTag(EventTag& tag, float seconds) const;
    void RelateWithBlock(EventTag& tag) const;
    void SelectTag(Ptr<EventTag> tag);
    void RemoveTag(Ptr<EventTag> tag);
    void FillStates();
    static void Label(const EventTag& tag);

    Ref<DragArea> _editArea;
    Ref<SceneObject> _previewMask;
    Ref<engine::RawImage> _previewRawImage, _lineRawImage;
    Ref<engine::Text> _zoomText;
    Ref<SceneObject> _pathNode;
    Ref<engine::Toggle> _playToggle, _addPathToggle, _addEventToggle;

    Ref<SceneObject> _setupPanel, _helpPanel, _transformPanel, _trackPanel, _actionPanel;
    Ref<engine::Dropdown> _triggerMethodDropdown, _actionListDropdown;
    Ref<engine::InputField> _hpInputField, _pxInputField, _pyInputField, _scaleInputField,
        _rotationInputField, _spanInputField, _loopCountInputField;
    Ref<engine::Toggle> _hitEffectToggle, _loopToggle, _worldSpaceToggle, _flipX, _flipY, _drawToggle,
        _isStateLoop;
    Ref<engine::Slider> _scaleSlider;
    Ref<SceneObject> _actionAnimationContent, _actionGunContent, _stateSample;

    Ref<engine::RectTransform> _timelineContent, _progressLine;
    Ref<PressArea> _actionTrack;
    Ref<SceneObject> _blockSample, _eventTagSample, _timeMarkSample, _timeLabelSample;

    Ptr<BossBlock> _boss;
    Ptr<AnimatorData> _script;
    Ptr<PhysicsBossSettings> _bossSettings;
    /// Holds the handles, their lines, the cameras and the preview.
    Ref<SceneObject> _workspace;
    Ref<engine::Camera> _depthCamera;
    Ptr<engine::RenderTarget> _previewTexture, _lineTexture;
    Ref<PhysicsItemAnimatorNPC> _preview;
    List<Ptr<Handle>> _handles;
    List<Ptr<EventTag>> _tags;
    List<Ref<SceneObject>> _rulerMarks, _stateToggles;
    Ptr<Handle> _selected, _dragged;
    Ptr<EventTag> _currentTag;
    Operation _operation = Operation::None;
    /// Whether the player has been told, since the press, that the motion is full.
    bool _isToldFull = false;
    int _zoom = 100;
};

} // namespace Script
