#pragma once

#include "net/resources/screens/LoadingScreen.h"

namespace engine {
class Text;
}

namespace Script {

class LoadingAlert;
class PCResourceLoader;
class UText;

/// The desktop loader's screen: a status line, and the detail of a failure, which offers to try again or to
/// quit.
class LoadingPanel : public LoadingScreen {
public:
    Ref<UText> InfomationText;
    Ref<engine::Text> ErrText;
    Ref<LoadingAlert> AlertPanel;

    static void Describe(engine::Type<LoadingPanel>& type);

    void SetManager(Ptr<LoadingManagerBase> manager) override;

protected:
    void OnCreated() override;

private:
    void OnVersionResult(int result, const std::string& message);
    void OfferRetry(const std::string& text);

    Ptr<PCResourceLoader> _loadingManager;
};

} // namespace Script
