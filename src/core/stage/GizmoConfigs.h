#pragma once

#include "core/Prelude.h"

namespace ZemCore {

class RefGridConfig : public Counted {
public:
    float GridWidth = 1;
    float GridHeight = 1;
    Color GridColor = Color::Black();
    Color GroundLineColor{0, 1, 0, 1};
    Color StartLineColor{1, 0, 0, 1};

    /// Both are those of the current application's stage.
    int RowCount() const;
    int GroundLineRow() const;
};

class MusicPlayProgressBarConfigData : public Counted {
public:
    Color LineColor{0, 1, 1, 1};
    float Width = 0.14f;
};

} // namespace ZemCore
