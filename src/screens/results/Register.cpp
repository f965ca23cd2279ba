/*
 * Adds the two panels of the results screens to the type registry.
 */
#include "screens/results/CheckpointCompetePanel.h"
#include "screens/results/NewProcessPanel.h"

void RegisterScreensResults(engine::TypeRegistry& types) {
    types.Add<Script::CheckpointCompetePanel, Script::NewProcessPanel>();
}
