#pragma once

#include "net/resources/screens/LoadingScreen.h"

namespace engine {
class Text;
}

namespace Script {

class PCResourceLoader;
class UText;

/// The desktop loader's screen: a status line, and the detail of a failure.
class LoadingPanel : public LoadingScreen {
public:
    Ref<UText> InfomationText;
    Ref<engine::Text> ErrText;

    static void Describe(engine::Type<LoadingPanel>& type);

    void SetManager(Ptr<LoadingManagerBase> manager) override;

protected:
    void OnCreated() override;

private:
    void OnVersionResult(int result, const std::string& message);

    Ptr<PCResourceLoader> _loadingManager;
};

} // namespace Script
