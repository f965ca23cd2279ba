#pragma once

#include "objects/model/EditObject.h"
#include "objects/model/ObjectInterfaces.h"

namespace engine {
class TextRenderer;
}

namespace Script {

class PlayerEnterComponent;
struct TextBlockData;

/// Shows the maker's text in the level, in front of the other objects.
class TextBlock : public Decoration, public IRestorable, public IPanelEditableObject {
public:
    using Decoration::Decoration;

    /// Shows the record.
    void InitText() const;

    static constexpr int kLayerIndex = -1;
    int GetLayerIndex() const override { return kLayerIndex; }
    void RestoreToEdit() override;
    void RestoreToPlay() override {}
    Ptr<IPanelEditableData> GetEditData() override { return _objectData.As<IPanelEditableData>(); }
    void EditComplete(Ptr<IPanelEditableData> /*data*/) override { InitText(); }
    /// Round the whole text, which reaches past its cell.
    engine::Bounds GetMarkBounds() const override;

protected:
    void ContentUpdated() override;
    void PlaceHandleIcon() const;
    void EnterEditState() override;
    void EnterPlayState() override;

    Ref<engine::TextRenderer> _textMesh;
};

/// The same, behind everything.
class BottomTextBlock : public TextBlock {
public:
    using TextBlock::TextBlock;

    static constexpr int kLayerIndex = 2;
    int GetLayerIndex() const override { return kLayerIndex; }
};

/// In play its text shows only while the player stands in its area.
class TriggerTextBlock : public TextBlock {
public:
    explicit TriggerTextBlock(Ptr<TextBlockData> data);

    void RestoreToEdit() override;
    void RestoreToPlay() override { Arm(true); }

protected:
    void ContentUpdated() override;
    void EnterPlayState() override;

private:
    void Arm(bool armed) const;

    Ref<PlayerEnterComponent> _playerEnterComponent;
};

} // namespace Script
