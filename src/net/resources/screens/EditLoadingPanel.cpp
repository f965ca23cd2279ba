/*
 * Shows the tip prompt while the editor's resources load and hides it when the screen is
 * destroyed; the shared base decides when that is.
 */
#include "net/resources/screens/EditLoadingPanel.h"

#include "net/resources/EditorResourceLoader.h"
#include "net/resources/LoadPrompt.h"
#include "shell/ui/UIModule.h"

namespace Script {

void EditLoadingPanel::Describe(engine::Type<EditLoadingPanel>& type) {
    type.Field("_loadPrompt", &EditLoadingPanel::_loadPrompt);
}

void EditLoadingPanel::SetManager(Ptr<LoadingManagerBase> manager) {
    _loadingManager = manager.As<EditorResourceLoader>();
    // The cast gives null for another kind of manager, and the screen then binds to nothing.
    if (_loadingManager) Bind(*_loadingManager, {&UIModule::FirstUIInitedEvent, 0.5f});
}

void EditLoadingPanel::OnFirstFrame() {
    _loadPrompt->Init();
    _loadPrompt->Show();
}

void EditLoadingPanel::OnDestroyed() {
    if (_loadPrompt) _loadPrompt->Hide();
}

} // namespace Script
