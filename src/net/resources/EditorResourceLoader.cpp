/*
 * Keeps one loading screen across repeated loads, and reports completion from a timed task instead
 * of doing any work.
 */
#include "net/resources/EditorResourceLoader.h"

#include "net/resources/screens/EditLoadingPanel.h"

namespace Script {

void EditorResourceLoader::Load() {
    if (!_panel) _panel = ShowScreen("UIResource/Loading/EditLoadingPanel").Cast<EditLoadingPanel>();
    Start(Linger());
}

Task EditorResourceLoader::Linger() {
    co_await engine::Seconds(0.5f);
    DispatchLoadingCompleteEvent();
}

} // namespace Script
