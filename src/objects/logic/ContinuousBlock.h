#pragma once

#include "objects/model/Block.h"

namespace Script {

struct ContinuousBlockData;

/// Ground that shows an edge on each of its open sides: 1 left, 2 up, 4 right, 8 down.
class ContinuousBlock : public Block {
public:
    static constexpr std::uint8_t kAllSides = 15;

    explicit ContinuousBlock(Ptr<ContinuousBlockData> data);

    /// Throws for a mask beyond the four sides.
    int GetContentIdBySide(std::uint8_t sides) const;
    void SetSide(std::uint8_t sides);
    void AddSide(std::uint8_t sides);
    void RemoveSide(std::uint8_t sides);

protected:
    void LoadRealContent(int srcId) override;

private:
    ContinuousBlockData& _data;
};

} // namespace Script
