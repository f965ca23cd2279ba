/*
 * Reads the grid's row figures from the current stage configuration at each call.
 */
#include "core/stage/GizmoConfigs.h"

#include "core/stage/Stage.h"

namespace ZemCore {

int RefGridConfig::RowCount() const { return CurrentStageConfig().RowCount(); }
int RefGridConfig::GroundLineRow() const { return CurrentStageConfig().GroundRow; }

} // namespace ZemCore
