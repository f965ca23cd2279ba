#pragma once

#include "objects/logic/platforms/BarEditor.h"
#include "objects/logic/platforms/PieceCopies.h"
#include "objects/logic/platforms/Platform.h"

namespace Script {

struct EditablePlatformData;

/// A platform as wide as its ends are dragged. Its content has the children "start", "end" and "mid".
class EditablePlatform : public BarEditable<Platform> {
public:
    explicit EditablePlatform(Ptr<EditablePlatformData> data);

protected:
    void ContentUpdated() override;
    void EnterEditState() override;
    std::optional<Vec2> Aim(int end, Vec2 point) const override;
    bool CanMoveTo(int end, Vec2 point) const override;
    void MoveEnd(int end, Vec2 point) override;

private:
    int LengthWith(int end, float x) const;
    void LayOut();

    EditablePlatformData& _data;
    PieceCopies _segments;
};

} // namespace Script
