/*
 * Keeps the start settings as one run state, so the getters answer the defaults until Configure
 * runs, and again after EndRun drops the state.
 */
#include "engine/base/Platform.h"

#include "engine/base/Run.h"

namespace engine {

void Platform::Configure(Settings settings) { RunState<Settings>() = std::move(settings); }
Form Platform::Form() { return RunState<Settings>().form; }
const std::filesystem::path& Platform::DataRoot() { return RunState<Settings>().dataRoot; }
std::filesystem::path Platform::CacheRoot() { return DataRoot() / "temp"; }
const std::filesystem::path& Platform::BuiltInRoot() { return RunState<Settings>().builtInRoot; }

} // namespace engine
