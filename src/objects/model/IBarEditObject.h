#pragma once

#include "core/Prelude.h"

namespace Script {

/// An object that is shaped by dragging one of its bars from cell to cell.
class IBarEditObject {
public:
    virtual ~IBarEditObject() = default;

    /// One of its bars has been grabbed.
    Event<Ptr<IBarEditObject>> EnterEditEvent;

    virtual void MoveToGrid(Vec2 cell) = 0;
    /// The finger was lifted over that cell, which may lie outside the edit area.
    virtual void EditEnd(Vec2 cell) = 0;
};

} // namespace Script
