/*
 * Takes a template from a single bundle that all block jobs of a run share.
 */
#include "core/resources/BlockLoader.h"

#include "engine/assets/Bundle.h"

namespace ZemCore {

namespace {
struct OpenBlocks {
    Ptr<engine::Bundle> bundle;
};
} // namespace

void BlockLoader::Load() {
    Ptr<engine::Bundle>& bundle = engine::RunState<OpenBlocks>().bundle;
    // A failed open leaves this null, so the next job tries again.
    if (!bundle) bundle = engine::Bundle::Open(_rootPath / "block_root");
    if (!bundle) return FinishWithError("load package is null:" + SourcePath());
    TakeTemplate(*bundle, SourcePath());
    Finish();
}

} // namespace ZemCore
