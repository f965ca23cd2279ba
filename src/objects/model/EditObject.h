#pragma once

#include "core/objects/CommonObject.h"
#include "objects/model/EditingInterfaces.h"
#include "objects/model/ObjectInterfaces.h"
#include "objects/model/ObjectType.h"
#include "shell/config/tables/AudioConfigData.h"
#include "shell/game/GameStateDefine.h"

namespace Script {

class EditorRenderer;

/// The base of every level object: it follows the game between editing and play, and can be selected, copied
/// and bound into a group.
class EditObject : public CommonObject,
                   public IGroupableBlock,
                   public IEditable,
                   public ICopyable,
                   public ISelectable,
                   public IDragable,
                   public IErasable {
public:
    explicit EditObject(Ptr<EditObjectData> data) : CommonObject(std::move(data)) {}

    /// Its single selection has changed.
    Event<bool, Ptr<EditObject>> SelectedEvent;

    /// For movers and bullets, which are few among a level's objects: kept beside the object, and made when
    /// first set.
    struct Motion {
        Vec3 bodySize{}, velocity{}, normalizedVelocity{};
        float acceleratedVelocity = 0;
        float gravity = 0;
    };
    /// All zero for an object that has never been set moving.
    const Motion& GetMotion() const;
    Motion& GetOrAddMotion();

    void NotifyGameStateChanged(GameStateDefine nowState) { OnGameStateChangedEvent(nowState); }
    void InitWithState(GameStateDefine state);

    bool IsSelected() const { return _isSelected; }
    bool IsMultiSelected() const { return _isMultiSelected; }
    void Select();
    void MultiSelect();
    /// Clears one of the two selections, the single one first.
    void CancelSelect();
    void SetSelectedFrameVisible(bool visible);

    /// A new, registered object that floats until it is put down; empty if this one cannot be copied.
    Ptr<EditObject> Copy();
    void Copied();
    void Paste();
    void SetIsCopied(bool isCopied);

    /// A member of a group has neither cells nor a frame of its own.
    bool IsBinding() const { return CanGroup() && Record().IsBinding; }
    void SetBinding(bool binding) { Record().IsBinding = binding; }
    void CalculateLocation() override;

    /// Removes it from the level after that much game time.
    void DelayDestroy(float delayTime);
    void Destroy() override;

    /// Whether it is in the way of a move from `a` to `b`, and where.
    virtual bool LineBlock(Vec3 /*a*/, Vec3 /*b*/, Vec3& /*intersection*/) const { return false; }

    template <class T = EditObjectData>
    T& Record() const {
        return engine::Required(dynamic_cast<T*>(_objectData.Get()));
    }

protected:
    void InitContainer() override;
    void ContentUpdated() override;
    void CheckState() override { InitWithState(CurrentGameState()); }
    void OnLifted() override;
    void OnLocated() override;

    virtual void AddObjectRenderer();
    virtual void OnGameStateChangedEvent(GameStateDefine state);
    virtual void EnterEditState() {}
    virtual void EnterGamePlayState() { EnterPlayState(); }
    virtual void EnterEditPlayState() { EnterPlayState(); }
    virtual void EnterPlayState() {}
    virtual void OnSelected();
    virtual void OnMultiSelected() {}

    /// Play has set it off or changed it from how play begins, so the next replay is to put it back. Each
    /// kind says so where that happens; what nothing changed, a replay leaves alone.
    void NoteChangedByPlay() const;
    static GameStateDefine CurrentGameState();
    /// The player's setting for the editor's handle icons and name labels.
    static bool AreSignsShown();
    /// The sounds that the audio table gives its source.
    void LoadSound(BlockAudioEvent event = BlockAudioEvent::Enter) const;
    void PlaySound(BlockAudioEvent event = BlockAudioEvent::Enter) const;

    /// The frame's renderer, once a frame has been shown.
    Ref<EditorRenderer> _editorRenderer;

private:
    friend class ObjectManager;

    Task RemoveAfter(float seconds);
    void SetDepth(float z) { SetPosition(Vec3(Vec2(GetPosition()), z)); }
    /// The frame's renderer, made now if a frame is to be shown and the object may have one.
    Ref<EditorRenderer> FrameRenderer(bool shown);

    GameStateDefine _lastState = GameStateDefine::Empty;
    /// The kind under which the manager lists it, and its place in the manager's order of listing, while
    /// `_isListed`.
    ObjectType _listedAs{};
    std::int64_t _listedOrder = 0;
    TaskHandle _delayedRemoval;
    std::unique_ptr<Motion> _motion;
    float _originalZ = 0;
    bool _isSelected = false;
    bool _isMultiSelected = false;
    /// It has been shown in the editor, where it can be framed.
    bool _isFramable = false;
    bool _isListed = false;
};

/// Lies in a layer of its own, so it can share cells with blocks.
class Decoration : public EditObject {
public:
    using EditObject::EditObject;
    static constexpr int kLayerIndex = 1;
    int GetLayerIndex() const override { return kLayerIndex; }
};

} // namespace Script
