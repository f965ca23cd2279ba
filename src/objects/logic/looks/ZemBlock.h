#pragma once

#include "engine/render/SpriteRenderer.h"
#include "objects/logic/looks/PieceData.h"
#include "objects/model/EditObject.h"
#include "objects/model/ObjectInterfaces.h"

namespace Script {

/// A piece of a composite block, on the object that draws it.
class BlockComponent : public engine::Component {
public:
    PieceData blockData;
    Ref<engine::SpriteRenderer> renderer;

    /// Puts it at rest as its record says, apart from its depth.
    void Apply();
};

/// A decoration that the player composes of symbols, each with its own place, colour, blink and spin.
class ZemBlock : public Decoration, public IRestorable, public IReviveRestore, public IPanelEditableObject {
public:
    using Decoration::Decoration;

    /// The world depth of a drawing order. From 11 on, pieces are in front of the runner.
    static float GetProperZ(float zOrder);
    static std::string SymbolName(const engine::Sprite& symbol);
    const List<Ptr<engine::Sprite>>& GetSpriteList() const;

    /// In drawing order, as far as their own orders are equal.
    const List<Ref<BlockComponent>>& GetAllBlocks() const { return _pieces; }
    int GetInnerCount() const { return _pieces.Count(); }
    Ref<BlockComponent> InitChildWithBlockData(PieceData piece);
    void RemoveChild(Ref<BlockComponent> piece);
    void ResortAllByZOrder();
    /// These two carry the pieces into the record, and back.
    void SaveBlockDatas();
    void Discard();
    /// The record's text of the pieces, with one more if it is given.
    std::string PiecesText(const PieceData* added = nullptr) const;
    Ref<SceneObject> GetHandleIcon() const { return _content->Find("handle_icon"); }
    void ResetHandleIcon() const;

    void RestoreToEdit() override;
    /// Its flashes wait in the runner's queue, which a replay rewinds.
    void RestoreToPlay() override {}
    Ptr<IPanelEditableData> GetEditData() override;

protected:
    void ContentUpdated() override;
    void EnterPlayState() override;

private:
    void QueueFlashes() const;

    Ref<SceneObject> _rootNode;
    List<Ref<BlockComponent>> _pieces;
};

} // namespace Script
