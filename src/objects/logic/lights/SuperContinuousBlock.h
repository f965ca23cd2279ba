#pragma once

#include "objects/model/CollidableObject.h"
#include "objects/model/ObjectInterfaces.h"

namespace Script {

class PhysicsItemSuperContinuousBlock;
class PhysicsItemSuperContinuousBlockBlink;
struct SuperContinuousBlockControllerData;
struct SuperContinuousVariant;

/// A cell that merges with its kin into one outlined shape. All cells of a source share two materials, for
/// the face "middle" and for the borders, so that one blink colours them all.
class SuperContinuousBlock : public CollidableObject {
public:
    using CollidableObject::CollidableObject;

    /// Undoes what a blink has done to the materials of that source.
    static void ResetMaterialProperties(int sourceId);
    /// The sources of the level's cells, each once.
    static List<int> SourcesInLevel();

    static constexpr int kLayerIndex = 0;
    int GetLayerIndex() const override { return kLayerIndex; }
    void Destroy() override;

protected:
    void ContentUpdated() override;
    void OnLocated() override;
    void OnLifted() override;
    void OnMultipleLift() override;

private:
    void ShareMaterials() const;
    void SetJoined(bool joined) const;

    Ref<PhysicsItemSuperContinuousBlock> _borders;
};

/// Sets the cells of one source blinking as the player passes. Only the editor shows it, as a sample of the
/// colours (its child "1") under the source's name.
class SuperContinuousBlockController : public Decoration,
                                       public IRestorable,
                                       public IReviveRestore,
                                       public IPanelEditableObject {
public:
    explicit SuperContinuousBlockController(Ptr<SuperContinuousBlockControllerData> data);

    /// In the player's language; empty for a source that is not listed.
    std::string NameOf(int sourceId) const;

    void Destroy() override;
    void RestoreToEdit() override;
    void RestoreToPlay() override;
    Ptr<IPanelEditableData> GetEditData() override;
    void EditComplete(Ptr<IPanelEditableData> data) override;

protected:
    void OnMade() override;
    void ContentUpdated() override;
    void EnterEditState() override;
    void EnterEditPlayState() override;
    void EnterPlayState() override;

private:
    void StartBlink();
    void Reset() const;
    void ShowSettings() const;

    const Ptr<SuperContinuousBlockControllerData> _data;
    Ref<PhysicsItemSuperContinuousBlockBlink> _blink;
};

} // namespace Script
