/*
 * Joins a data record, a container in the scene and content that arrives later into one placed
 * object. Setting a parent hangs the container on it and runs `Create`; once a load completes, a
 * copy of the loaded object becomes the content and the cells are worked out. The container must
 * exist before a position or a parent is set. Two static tables, shared by all objects and keyed
 * by id, note whose places changed and what each record looked like when it was read.
 */
#include "core/objects/CoreObject.h"

#include "core/application/GameApplication.h"
#include "core/objects/Cells.h"
#include "core/objects/ObjectHolder.h"
#include "core/resources/IResourceLoader.h"
#include "core/stage/Stage.h"

namespace ZemCore {

CoreObject::CoreObject(Ptr<CoreObjectData> objectData)
    : _objectData(std::move(objectData)),
      _gameApplication(&GameApplication::Current()),
      _resourceLoader(_gameApplication->GetGameResourcesLoader().Get()) {
    if (!_objectData) engine::Fail("objectData is missing");
}

void CoreObject::CreateContainer() {
    _container = SceneObject::Create(GetContainerName());
    InitContainer();
}

void CoreObject::InitContainer() {
    SetPosition(_objectData->Position);
    _container->SetActive(_visible);
}

// May be called before there is a container: the wish is kept in `_visible`, and `InitContainer`
// applies it.
void CoreObject::SetVisible(bool visible) {
    _visible = visible;
    SetVisible();
}

void CoreObject::SetVisible() {
    if (_container) _container->SetActive(_visible);
}

void CoreObject::SetEnabled(bool enabled) {
    _enabled = enabled;
    SetEnabled();
}

void CoreObject::Create() {
    if (_isCreated) return;
    LoadContent();
    // Set last, so that a `LoadContent` that throws can be tried again.
    _isCreated = true;
}

// An id of -1 stands for the record's own source.
void CoreObject::LoadRealContent(int srcId) {
    _resourceLoader->LoadObjectSource(srcId == -1 ? _objectData->SrcId : srcId,
                                      {this, &CoreObject::LoadRealContentComplete});
}

void CoreObject::LoadRealContentComplete(ILoader& job) {
    const Ref<SceneObject> original = job.GetLoadedResource().object;
    // The load may finish after `Destroy`, and then nothing may be put into the scene. A failed
    // load also leaves here, before `RemoveContent`, so the old content stays.
    if (_isDestroyed || !original || !job.ErrorMessage().empty()) return;
    RemoveContent();
    _content = engine::Instantiate(original);
    _content->SetName(GetContentName());
    UpdateContent(_content);
    ContentCreatedEvent();
}

// The content is in its container before its transform is set, and `ContentUpdated` lets a
// subclass pick up its components, as CommonObject does with the animator.
void CoreObject::UpdateContent(Ref<SceneObject> content) {
    AddToContainer(content);
    UpdateTransform();
    ContentUpdated();
    InitLocation();
    CheckState();
}

void CoreObject::AddToContainer(Ref<SceneObject> content) {
    content->SetParent(_container, engine::Keep::Local);
    RepositionZ(content);
}

void CoreObject::RemoveContent() {
    if (_content) _content->DestroyNow();
}

// Every call raises `AddToStageEvent` again, though `Create` loads only the first time.
void CoreObject::SetParent(Ref<SceneObject> parent) {
    _parent = parent;
    UpdateParent();
    AddToStage();
}

void CoreObject::UpdateParent() {
    if (_parent) _container->SetParent(_parent, engine::Keep::Local);
}

void CoreObject::AddToStage() {
    Create();
    OnAddToStage();
    AddToStageEvent(this);
}

void CoreObject::RemoveView() {
    RemoveParent();
    RemoveContent();
    if (_container) _container->Destroy();
}

void CoreObject::Destroy() {
    // Keeps the object alive to the end of this method, even if the holder or a listener lets go
    // of the last other pointer.
    const Ptr<CoreObject> self = this;
    RemoveView();
    // The holder hears of it first, and without joining the event: a listener for each of 20,000 objects
    // costs more than their cells do.
    if (GameApplication::CurrentApplication() == _gameApplication)
        _gameApplication->GetObjectHolder()->RemoveFromList(self);
    // Listeners run before `_isDestroyed` is set and before the events are cleared, so they all
    // still hear of it.
    DestroyedEvent(self);
    _isDestroyed = true;
    // Cleared apart from the others: it passes no argument, so its type does not fit the array
    // below.
    ContentCreatedEvent.Clear();
    for (auto* event : {&LiftEvent, &MultipleLiftEvent, &DestroyedEvent, &AddToStageEvent, &LocatedEvent})
        event->Clear();
}

void CoreObject::SetPosition(float x, float y) { SetPosition(Vec3(x, y, _container->LocalPosition().z)); }

void CoreObject::SetPosition(Vec2 position) { SetPosition(Vec3(position, _container->LocalPosition().z)); }

// Writes the scene and the record together, so that what is saved matches what is shown. The
// overloads above keep the present depth.
void CoreObject::SetPosition(Vec3 position) {
    _container->SetLocalPosition(position);
    _objectData->Position = position;
}

CoreObject::ChangedPlaces& CoreObject::PlacesChanged() {
    static ChangedPlaces changes;
    return changes;
}

// Also forgets the record as read, so `WrittenSizeAsRead` has no answer for it. The overload with
// an id leaves that entry, which is then judged by comparison.
void CoreObject::NotePlacesChanged() const {
    if (!RecordsAsRead().empty()) RecordsAsRead().erase(GetId());
    NotePlacesChanged(GetId());
}

void CoreObject::NoteAllPlacesChanged() {
    PlacesChanged() = {};
    RecordsAsRead().clear();
}

void CoreObject::NotePlacesChanged(int id) {
    // A played level's objects are noted too, with nothing to take them in.
    constexpr std::size_t kMostNoted = 1 << 16;
    ChangedPlaces& changes = PlacesChanged();
    if (changes.all) return;
    // With 65,536 ids noted, the next note gives up the list. Repeats count as well: one `Locate`
    // notes its id twice, once through `CalculateLocation`.
    if (changes.ids.size() >= kMostNoted) return NoteAllPlacesChanged();
    changes.ids.push_back(id);
}

void CoreObject::Locate() {
    _isLifted = _isMultipleLift = false;
    CalculateLocation();
    OnLocated();
    // `OnLocated` still sees the earlier value, while listeners of `LocatedEvent` see the object
    // as located.
    _isLocated = true;
    // Placing changes nothing of the record but where it is, which the record says.
    NotePlacesChanged(GetId());
    LocatedEvent(this);
}

void CoreObject::Lift() {
    if (_isLifted) return;
    // Raised before the flag, so a listener still finds the object not lifted. `MultipleLift` does
    // it the other way round.
    LiftEvent(this);
    _isLifted = true;
    OnLifted();
}

void CoreObject::MultipleLift() {
    if (_isMultipleLift) return;
    _isMultipleLift = true;
    MultipleLiftEvent(this);
    OnMultipleLift();
}

void CoreObject::CalculateLocationList() {
    _objectData->LocationPoints = _objectData->CellsAt(_objectData->Size());
}

void CoreObject::CalculateLocation() {
    CalculateLocationList();
    // The record's cells follow from where it is and its size, which say whether it is still as read.
    NotePlacesChanged(GetId());
    const Vec2 center = GetCenterPoint();
    _objectData->LocationRelativeCenter = _objectData->LocationPoints;
    // With its center at (5, 6.5), an object on cells (4, 6) and (5, 6) gets (-1, -0.5) and (0,
    // -0.5).
    for (Vec2& cell : _objectData->LocationRelativeCenter) cell -= center;
}

// Takes the relative cells from the size alone, not from the position: 2 by 1 with a half size of
// (1, 0.5) gives (-1, -0.5) and (0, -0.5).
void CoreObject::InitLocation() {
    CalculateLocationList();
    NotePlacesChanged(GetId());
    const Vec2 half = GetHalfSize();
    _objectData->LocationRelativeCenter = CellsOfBlock({}, _objectData->Size());
    for (Vec2& cell : _objectData->LocationRelativeCenter) cell -= half;
}

Rect CoreObject::GetViewRect() const {
    const Vec3 origin = GetLocationOrigin(), size = GetSize();
    return {origin.x, origin.y, size.x, size.y};
}

std::optional<std::size_t> CoreObject::WrittenSizeAsRead() const {
    std::unordered_map<int, AsRead>& read = RecordsAsRead();
    const auto found = read.find(GetId());
    if (found == read.end()) return std::nullopt;
    // The stored size is passed back in, so that field always matches and the outcome rests on
    // position, size and number of cells.
    if (found->second == AsReadOf(*_objectData, found->second.writtenSize)) return found->second.writtenSize;
    // A record that has changed loses its entry for good; moving the object back does not restore
    // it.
    read.erase(found);
    return std::nullopt;
}

// Reading the same id again replaces the earlier entry.
void CoreObject::NoteReadFrom(std::string_view text) {
    RecordsAsRead().insert_or_assign(GetId(), AsReadOf(*_objectData, engine::Json::WrittenSize(text)));
}

std::unordered_map<int, CoreObject::AsRead>& CoreObject::RecordsAsRead() {
    static std::unordered_map<int, AsRead> read;
    return read;
}

CoreObject::AsRead CoreObject::AsReadOf(const CoreObjectData& record, std::size_t writtenSize) {
    return {writtenSize, record.Position, record.Size(), record.LocationPoints.size()};
}

std::string CoreObject::GetDataString() const {
    _objectData->OnBeforeSerialize();
    return engine::ToJsonText(_objectData);
}

} // namespace ZemCore
