#pragma once

#include "objects/logic/lights/CustomBlock.h"

namespace engine {
class Sprite;
}

namespace Script {

struct CustomSymbolBlockData;

/// A custom block that shows one of a set of symbols, at any size and depth, and away from its cell. The
/// editor's signs tie the symbol to the cell. The record's offset counts its x to the left.
class CustomSymbolBlock : public CustomBlock {
public:
    /// The record holds a drawing order in thousandths.
    static constexpr float kOrderStep = 0.001f;

    using CustomBlock::CustomBlock;

    const List<Ptr<engine::Sprite>>& Symbols() const;
    /// After the record has changed.
    void Refresh();

    void RestoreToEdit() override;
    /// The record itself. It is put back as it is now if `EditComplete` is given nothing.
    Ptr<IPanelEditableData> GetEditData() override;
    void EditComplete(Ptr<IPanelEditableData> data) override;

protected:
    void ContentUpdated() override;
    void OnLocated() override;
    void EnterPlayState() override;
    Ref<PhysicsRotate> AddRotationComponent() override;

private:
    void PlaceSigns() const;

    Ptr<CustomSymbolBlockData> _backupData;
};

} // namespace Script
