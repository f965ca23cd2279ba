#pragma once

#include "core/objects/CoreObjectData.h"

#include <unordered_map>

namespace ZemCore {

class GameApplication;
class ILoader;
class IResourceLoader;

/// Something placed on the stage. Its container carries its position; its content, a copy of its source's
/// template, hangs under the container once it has been loaded. Positions are centres, sizes are cells.
class CoreObject : public Counted {
public:
    Event<> ContentCreatedEvent;
    Event<Ptr<CoreObject>> DestroyedEvent;
    Event<Ptr<CoreObject>> AddToStageEvent;
    Event<Ptr<CoreObject>> LocatedEvent;
    Event<Ptr<CoreObject>> LiftEvent;
    Event<Ptr<CoreObject>> MultipleLiftEvent;

    /// Its content has been asked for.
    bool IsCreated() const { return _isCreated; }
    /// It has been put on the grid at least once.
    virtual bool IsLocated() const { return _isLocated; }
    /// What a sum over the objects of a level takes in again, and clears: the ids of the objects whose cells,
    /// or whether they have been put on them, have changed, and of those that came or went; or all of them.
    struct ChangedPlaces {
        std::vector<int> ids;
        bool all = true;
    };
    static ChangedPlaces& PlacesChanged();
    /// Notes too that its record may no longer be as it was read.
    void NotePlacesChanged() const;
    static void NotePlacesChanged(int id);
    static void NoteAllPlacesChanged();
    bool IsDestroyed() const { return _isDestroyed; }
    bool IsLifted() const { return _isLifted; }
    bool IsMultipleLift() const { return _isMultipleLift; }
    bool Visible() const { return _visible; }
    void SetVisible(bool visible);
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// Asks for the content, unless that has been done.
    void Create();
    void LoadContent() { LoadRealContent(-1); }
    /// Hangs up content that was made elsewhere.
    void AddContent(Ref<SceneObject> content) { UpdateContent(content); }
    /// Removes the view, tells the listeners, and drops them.
    virtual void Destroy();

    virtual void SetParent(Ptr<CoreObject> parent) { SetParent(parent->_container); }
    /// Also puts the object on the stage.
    void SetParent(Ref<SceneObject> parent);
    /// The container stays where it is.
    void RemoveParent() { _parent = nullptr; }
    void UpdateParent();
    void AddToStage();

    /// These two keep the container's depth.
    virtual void SetPosition(float x, float y);
    virtual void SetPosition(Vec2 position);
    virtual void SetPosition(Vec3 position);
    virtual Vec3 GetPosition() const { return _container->LocalPosition(); }
    /// Where it stands in the level, also as the member of a group, whose position is the group's.
    Vec3 GetWorldPosition() const { return _container->Position(); }
    void UpdateTransform() { _container->SetLocalPosition(_objectData->Position); }
    Vec3 GetEulerRotation() const { return _container->LocalEuler(); }
    Quat GetRotation() const { return _container->Rotation(); }
    void SetRotaion(Vec3 euler) { _container->SetEuler(euler); }

    /// Puts the object down and works out its cells. The registry's slots are the caller's to keep in step.
    virtual void Locate();
    virtual void Lift();
    void MultipleLift();
    virtual void CalculateLocation();
    virtual void CalculateLocationList();
    virtual void InitLocation();
    const List<Vec2>& GetLocation() const { return _objectData->LocationPoints; }
    virtual const List<Vec2>& GetLocationRelativeCenter() const {
        return _objectData->LocationRelativeCenter;
    }

    virtual int GetLayerIndex() const = 0;
    virtual int GetId() const { return _objectData->Id; }
    virtual int GetSrcId() const { return _objectData->SrcId; }
    virtual Vec3 GetSize() const { return _objectData->Size(); }
    virtual Vec3 GetCenterOffset() const { return _objectData->GetCenterOffset(); }
    virtual Vec3 GetCenterPoint() const { return _objectData->GetCenterPoint(); }
    Vec3 GetHalfSize() const { return _objectData->HalfSize(); }
    /// What the editor's selection frame goes round: its cells, unless what it shows reaches further.
    virtual engine::Bounds GetMarkBounds() const { return {GetCenterPoint(), GetHalfSize()}; }
    Vec3 GetLocationOrigin() const { return _objectData->GetLocationOrigin(); }
    Rect GetViewRect() const;
    const std::string& GetName() const { return _container->Name(); }
    Ref<SceneObject> GetContainer() const { return _container; }
    Ref<SceneObject> GetContent() const { return _content; }

    const Ptr<CoreObjectData>& GetData() const { return _objectData; }
    /// The record as JSON.
    std::string GetDataString() const;
    /// What the record took written as a text where it was read from, while it stays as it was read and where
    /// it was: what `GetDataString` would write it in, known without writing it.
    std::optional<std::size_t> WrittenSizeAsRead() const;
    /// Says that the record was read from that text, for a level read to be edited: a played one has no use
    /// for it.
    void NoteReadFrom(std::string_view text);
    /// Empty if the settings are no `T`.
    template <class T>
    Ptr<T> GetConfigData() const {
        return Settings().As<T>();
    }

protected:
    explicit CoreObject(Ptr<CoreObjectData> objectData);
    void OnMade() override { CreateContainer(); }

    virtual std::string GetContainerName() const { return std::to_string(_objectData->Id); }
    /// What `GetConfigData` looks at.
    virtual Ptr<Counted> Settings() const { return _objectData->ConfigData; }
    virtual std::string GetContentName() const { return "Body"; }
    virtual void InitContainer();
    /// These two apply `Visible()` and `Enabled()`.
    virtual void SetVisible();
    virtual void SetEnabled() {}
    /// -1 stands for the record's source.
    virtual void LoadRealContent(int srcId);
    virtual void RemoveContent();
    virtual void RepositionZ(Ref<SceneObject> /*content*/) {}
    virtual void ContentUpdated() {}
    virtual void CheckState() {}
    virtual void OnAddToStage() {}
    virtual void OnLocated() {}
    virtual void OnLifted() {}
    virtual void OnMultipleLift() {}

    void CreateContainer();
    void LoadRealContentComplete(ILoader& job);
    void UpdateContent(Ref<SceneObject> content);
    void AddToContainer(Ref<SceneObject> content);
    void RemoveView();

    const Ptr<CoreObjectData> _objectData;
    GameApplication* const _gameApplication;
    IResourceLoader* const _resourceLoader;
    Ref<SceneObject> _container;
    Ref<SceneObject> _content;
    Ref<SceneObject> _parent;
    bool _visible = true;
    bool _enabled = false;
    bool _isCreated = false;
    bool _isLocated = false;
    bool _isDestroyed = false;
    bool _isLifted = false;
    bool _isMultipleLift = false;

private:
    /// With what the record's size depends on beside what it says.
    struct AsRead {
        std::size_t writtenSize = 0;
        Vec3 position, size;
        std::size_t cells = 0;
        bool operator==(const AsRead&) const = default;
    };
    static AsRead AsReadOf(const CoreObjectData& record, std::size_t writtenSize);
    /// By object id, beside the objects, which a played level makes without them.
    static std::unordered_map<int, AsRead>& RecordsAsRead();
};

} // namespace ZemCore
