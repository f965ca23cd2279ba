#pragma once

#include "objects/model/categories/ObjectCategoryBase.h"

namespace Script {

class ContinuousBlock;

/// In the editor, joins continuous blocks to their neighbours of the same source, and parts them again.
class ContinuousBlockCategory : public ObjectCategoryBase {
public:
    ContinuousBlockCategory();

private:
    void OnEditInited();
    void Watch(Ptr<EditObject> object);
    void OnLocated(Ptr<CoreObject> block);
    void OnLift(Ptr<CoreObject> block);
    void OnMultipleLift(Ptr<CoreObject> block);
    void OnRemoved(Ptr<EditObject> object);
    void OpenNeighbours(const CoreObject& block, const List<Ptr<EditObject>>& except = {}) const;
    /// Left, up, right and down; empty where there is none of the block's source.
    std::array<Ptr<ContinuousBlock>, 4> NeighboursOf(const CoreObject& block) const;
};

} // namespace Script
