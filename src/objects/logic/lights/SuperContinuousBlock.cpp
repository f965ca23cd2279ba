/*
 * Gives all cells of one source the same two cloned materials, and lets a controller blink that
 * source through those clones. A cell fills the cache in ShareMaterials when its content loads;
 * the controller's StartBlink later takes the clones from the same cache, so it starts nothing
 * until a cell of its source has loaded. Reset copies the originals back into the clones. A cell
 * is joined to its kin while it is placed, and shows all its pieces while it is lifted.
 */
#include "objects/logic/lights/SuperContinuousBlock.h"

#include <map>

#include "engine/render/TextRenderer.h"
#include "engine/text/Localization.h"
#include "levels/LevelManager.h"
#include "objects/logic/EditorAids.h"
#include "objects/model/ObjectManager.h"
#include "objects/model/records/BlockRecords.h"
#include "physics/blink/PhysicsItemSuperContinuousBlock.h"
#include "physics/settings/BlockSettings.h"

namespace Script {
namespace {

using engine::Material;
using engine::Renderer;

// The renderers draw with `live`, a clone; `pristine` is the material it was cloned from, which is
// only read here, so it can restore the clone.
struct SharedMaterial {
    Ptr<Material> live, pristine;

    // Only the first call clones. When a cell's content updates again its renderer may already
    // hold the clone, and the test keeps that clone from being taken for a new original.
    const Ptr<Material>& BasedOn(const Ptr<Material>& original) {
        if (!live) *this = {original->Clone(), original};
        return live;
    }
    // Writes into the existing clone instead of making another, so the renderers that share it are
    // restored together.
    void Reset() const {
        if (live) live->CopyPropertiesFrom(*pristine);
    }
};

/// Lasts until the level is left.
struct MaterialCache : Counted {
    struct Entry {
        SharedMaterial face, border;
    };
    std::map<int, Entry> bySource;

    void OnMade() override {
        PhysicsIndependentBlink::QuitGamingEvent() += {this, [this] { bySource.clear(); }};
    }
};

// An id not seen before gets an empty entry, so `live` may be null in the result.
MaterialCache::Entry& MaterialsOf(int sourceId) {
    return engine::Singleton<MaterialCache>().bySource[sourceId];
}

bool IsFace(const Renderer& renderer) { return renderer.Owner()->Name() == "middle"; }

} // namespace

void SuperContinuousBlock::ResetMaterialProperties(int sourceId) {
    MaterialsOf(sourceId).face.Reset();
    MaterialsOf(sourceId).border.Reset();
}

List<int> SuperContinuousBlock::SourcesInLevel() {
    List<int> sources;
    for (const Ptr<EditObject>& cell :
         ObjectManager::GetInstance()->GetObjectListByType(ObjectType::SuperContinuousBlock).Values())
        if (!sources.Contains(cell->GetSrcId())) sources.push_back(cell->GetSrcId());
    return sources;
}

void SuperContinuousBlock::ContentUpdated() {
    CollidableObject::ContentUpdated();
    _borders = _container->GetOrAddComponent<PhysicsItemSuperContinuousBlock>();
    _borders->id = GetSrcId();
    ShareMaterials();
    // Content can be updated while the cell is lifted; it then stays apart until OnLocated.
    SetJoined(IsLocated() && !IsLifted());
}

void SuperContinuousBlock::ShareMaterials() const {
    MaterialCache::Entry& shared = MaterialsOf(GetSrcId());
    for (const Ref<Renderer>& renderer : _content->GetComponentsInChildren<Renderer>())
        renderer->SetSharedMaterial(
            (IsFace(*renderer) ? shared.face : shared.border).BasedOn(renderer->SharedMaterial()));
}

void SuperContinuousBlock::SetJoined(bool joined) const {
    if (!_borders) return;
    _borders->SetEnabled(joined);
    _borders->Process(false);
    if (joined) return;
    // A cell that stands apart shows its whole outline, so each piece is switched on again,
    // whatever Process has left.
    for (const Ref<SceneObject>& piece : _content->Children()) piece->SetActive(true);
}

void SuperContinuousBlock::OnLocated() {
    CollidableObject::OnLocated();
    SetJoined(true);
}

void SuperContinuousBlock::OnLifted() {
    CollidableObject::OnLifted();
    SetJoined(false);
}

void SuperContinuousBlock::OnMultipleLift() {
    CollidableObject::OnMultipleLift();
    SetJoined(false);
}

void SuperContinuousBlock::Destroy() {
    if (_borders) _borders->SetEnabled(false);
    CollidableObject::Destroy();
}

using Controller = SuperContinuousBlockController;

Controller::SuperContinuousBlockController(Ptr<SuperContinuousBlockControllerData> data)
    : Decoration(data), _data(data) {}

void Controller::OnMade() {
    Decoration::OnMade();
    LevelManager::GetInstance()->LevelPlayInitedEvent += {this, &Controller::StartBlink};
}

void Controller::Destroy() {
    // Decoration::Destroy may drop the last other reference; this one keeps the object alive for
    // the unsubscribing that follows.
    const Ptr<Controller> keptAlive = this;
    Decoration::Destroy();
    LevelManager::GetInstance()->LevelPlayInitedEvent -= {this, &Controller::StartBlink};
}

std::string Controller::NameOf(int sourceId) const {
    for (const SuperContinuousVariant& variant : GetConfigData<PhysicsSuperContinuousBlockSettings>()->list)
        if (variant.id == sourceId) return engine::Localization::Translate(variant.name);
    return {};
}

void Controller::ContentUpdated() {
    Decoration::ContentUpdated();
    _blink = _content->Find("target")->AddComponent<PhysicsItemSuperContinuousBlockBlink>();
    _blink->onPassed += {this, [this] { NoteChangedByPlay(); }};
    _blink->SetEnabled(false);
    ShowSettings();
}

void Controller::ShowSettings() const {
    const auto label = _content->GetComponentInChildren<engine::TextRenderer>();
    label->SetText(NameOf(_data->sourceId));
    label->SetEnabled(AreSignsShown());
    for (const Ref<Renderer>& piece : _content->Find("1")->GetComponentsInChildren<Renderer>()) {
        const bool face = IsFace(*piece);
        // Cleared first, so that a piece whose blink was switched off in the panel gets its own
        // colour back. With source 3, face blinking on and border blinking off, "middle" takes
        // bgFirstColor and the other pieces keep theirs; with source 0 nothing is tinted.
        piece->colorOverride.reset();
        if (_data->sourceId > 0 && (face ? _data->enableBgBlink : _data->enableBorderBlink))
            piece->colorOverride = face ? _data->bgFirstColor : _data->borderFirstColor;
    }
}

void Controller::StartBlink() {
    const MaterialCache::Entry& shared = MaterialsOf(_data->sourceId);
    if (!_blink || !shared.face.live) return;
    _blink->SetData(_data, shared.face.live, shared.border.live);
    _blink->SetEnabled(true);
}

void Controller::Reset() const {
    // The blinks end before the materials are put back, so that none writes over the restored
    // values.
    PhysicsIndependentBlink::ClearAllContinuousBlockBlinks();
    SuperContinuousBlock::ResetMaterialProperties(_data->sourceId);
}

void Controller::EnterEditState() { _blink->SetEnabled(false); }

void Controller::EnterEditPlayState() {
    Decoration::EnterEditPlayState();
    StartBlink();
}

void Controller::EnterPlayState() {
    // This only enables the blink; its data and materials come from StartBlink.
    _blink->SetEnabled(true);
    ShowRenderers(*_content, false);
}

void Controller::RestoreToEdit() {
    _blink->SetEnabled(false);
    ShowRenderers(*_content, true);
    ShowSettings();
    Reset();
}

void Controller::RestoreToPlay() {
    Reset();
    EnterPlayState();
}

Ptr<IPanelEditableData> Controller::GetEditData() { return _objectData.As<IPanelEditableData>(); }

void Controller::EditComplete(Ptr<IPanelEditableData> data) {
    if (data) ShowSettings();
}

} // namespace Script
