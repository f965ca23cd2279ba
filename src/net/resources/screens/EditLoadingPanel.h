/*
 * Declares the editor's loading screen, which adds a tip prompt to the shared hand-over and
 * follows only an EditorResourceLoader.
 */
#pragma once

#include "net/resources/screens/LoadingScreen.h"

namespace Script {

class EditorResourceLoader;
class LoadPrompt;

/// The editor loader's screen, which shows tips.
class EditLoadingPanel : public LoadingScreen {
public:
    static void Describe(engine::Type<EditLoadingPanel>& type);

    void SetManager(Ptr<LoadingManagerBase> manager) override;

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    Ref<LoadPrompt> _loadPrompt;
    // Null until SetManager is given a loader of this kind.
    Ptr<EditorResourceLoader> _loadingManager;
};

} // namespace Script
