/*
 * Turns the desktop loader's events into a status line and, on failure, a question. SetManager
 * subscribes to the loader, and both a failed version request and a failed package load end in
 * OfferRetry, whose answer either calls the loader's Retry or quits the program. Bind leaves the
 * rest of the screen's life to the base class.
 */
#include "net/resources/screens/LoadingPanel.h"

#include "engine/Engine.h"
#include "engine/text/Localization.h"
#include "net/resources/PCResourceLoader.h"
#include "net/resources/screens/LoadingAlert.h"
#include "shell/ui/UIModule.h"
#include "shell/ui/UText.h"

namespace Script {

void LoadingPanel::Describe(engine::Type<LoadingPanel>& type) {
    type.Field("InfomationText", &LoadingPanel::InfomationText)
        .Field("ErrText", &LoadingPanel::ErrText)
        .Field("AlertPanel", &LoadingPanel::AlertPanel);
}

// Not on the first frame, by which the loader may already have reported that there is no network.
void LoadingPanel::OnCreated() { InfomationText->SetTerm("loading_request_version"); }

void LoadingPanel::SetManager(Ptr<LoadingManagerBase> manager) {
    _loadingManager = manager.As<PCResourceLoader>();
    if (!_loadingManager) return;

    PCResourceLoader& loader = *_loadingManager;
    // The term is captured as a bare pointer, which holds because each call below passes a string
    // literal.
    const auto show = [this](auto& event, const char* term) {
        Follow(event, {this, [=, this] { InfomationText->SetTerm(term); }});
    };
    show(loader.RequestRemoteVersionEvent, "loading_request_version");
    show(loader.LoadResPackageEvent, "loading_start_load");
    show(loader.LoadResPackageErrorEvent, "loading_source_failed");
    show(loader.LoadResProgressEvent, "loaded_downloading");
    show(loader.UnPackEvent, "loading_unpack");
    show(loader.UnpackCompleteEvent, "loaded_complete");
    // A second listener on the same event: the one above sets the status line, this one opens the
    // question.
    Follow(loader.LoadResPackageErrorEvent, {this, [this] { OfferRetry("loading_source_failed"); }});
    Follow(loader.RequestRemoveVersionResultEvent, {this, &LoadingPanel::OnVersionResult});
    Bind(loader, {&UIModule::FirstUIInitedEvent, 0.5f});
}

void LoadingPanel::OnVersionResult(int result, const std::string& message) {
    // Results other than kUpToDate and kFailed leave the status line as it is, and only kFailed
    // goes on to the question.
    if (result == PCResourceLoader::kUpToDate) InfomationText->SetTerm("loading_no_new_version");
    if (result != PCResourceLoader::kFailed) return;
    InfomationText->SetTerm("loading_request_version_fail");
    ErrText->SetText(engine::Localization::Translate(message));
    OfferRetry(message);
}

void LoadingPanel::OfferRetry(const std::string& text) {
    // Nothing is lost by asking the server again, and a server that was down may be back.
    AlertPanel->Show(engine::Localization::Translate(text), AlertShowType::OK_Cancel,
                     {this,
                      [this](AlertCloseType answer) {
                          // Cancel quits, and so does OK when there is no loader to retry with.
                          if (answer != AlertCloseType::OK || !_loadingManager) return engine::Engine::Quit();
                          // Cleared so that the old failure does not stand beside the new attempt.
                          ErrText->SetText("");
                          _loadingManager->Retry();
                      }},
                     "loading_retry", "loading_quit");
}

} // namespace Script
