#pragma once

#include "core/Prelude.h"

namespace engine {
class Button;
class HttpTransfer;
class Slider;
class Text;
} // namespace engine

namespace Script {

/// Offers a newer program: downloads its package, hands that to the platform's installer and quits. After a
/// failure it returns to the offer.
class MobileUpdatePanel : public engine::Component {
public:
    Ref<engine::Button> cancelBtn, downBtn;
    Ref<engine::Text> titleText, contextText, downPromptText, downText;
    Ref<SceneObject> promptObj, downObj;
    Ref<engine::Slider> scheduleBar;
    /// The player has declined; the panel is hidden by then.
    Event<> CancelEvent;

    static void Describe(engine::Type<MobileUpdatePanel>& type);

    void Open();
    /// Fetches the package's description.
    void PromptNewVersion();
    void Close() { Owner()->SetActive(false); }
    void SetText(const std::string& title, const std::string& context, const std::string& downPrompt);
    void UpdateScheduleBar(float progress);
    void UpdateApk();
    void OnCancel();

protected:
    void OnCreated() override;
    void OnStep() override;
    void OnDestroyed() override { CancelEvent.Clear(); }

private:
    Task FetchDescription();
    void ShowOffer(const engine::Json& description);
    Task DownloadPackage();
    void ShowDownloading(bool downloading);
    void ShowFailure();

    std::string _packageName;
    int _packageSize = 0;
    Ptr<engine::HttpTransfer> _request;
};

} // namespace Script
