#include "net/resources/screens/LoadingPanel.h"

#include "engine/text/Localization.h"
#include "net/resources/PCResourceLoader.h"
#include "shell/ui/UIModule.h"
#include "shell/ui/UText.h"

namespace Script {

void LoadingPanel::Describe(engine::Type<LoadingPanel>& type) {
    type.Field("InfomationText", &LoadingPanel::InfomationText).Field("ErrText", &LoadingPanel::ErrText);
}

// Not on the first frame, by which the loader may already have reported that there is no network.
void LoadingPanel::OnCreated() { InfomationText->SetTerm("loading_request_version"); }

void LoadingPanel::SetManager(Ptr<LoadingManagerBase> manager) {
    _loadingManager = manager.As<PCResourceLoader>();
    if (!_loadingManager) return;

    PCResourceLoader& loader = *_loadingManager;
    const auto show = [this](auto& event, const char* term) {
        Follow(event, {this, [=, this] { InfomationText->SetTerm(term); }});
    };
    show(loader.RequestRemoteVersionEvent, "loading_request_version");
    show(loader.LoadResPackageEvent, "loading_start_load");
    show(loader.LoadResPackageErrorEvent, "loading_source_failed");
    show(loader.LoadResProgressEvent, "loaded_downloading");
    show(loader.UnPackEvent, "loading_unpack");
    show(loader.UnpackCompleteEvent, "loaded_complete");
    Follow(loader.RequestRemoveVersionResultEvent, {this, &LoadingPanel::OnVersionResult});
    Bind(loader, {&UIModule::FirstUIInitedEvent, 0.5f});
}

void LoadingPanel::OnVersionResult(int result, const std::string& message) {
    if (result == PCResourceLoader::kUpToDate) InfomationText->SetTerm("loading_no_new_version");
    if (result != PCResourceLoader::kFailed) return;
    InfomationText->SetTerm("loading_request_version_fail");
    ErrText->SetText(engine::Localization::Translate(message));
}

} // namespace Script
