#pragma once

#include "shell/ui/CommonPanel.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Script {

struct CopyTextToClipboard {
    static void Copy(const std::string& text);
};

/// Leads to the players' group, whose number and link are settings of the deployment.
class ContactPanel : public CommonPanel {
public:
    Ref<engine::Button> closePanel, close, link, copyBtn;
    Ref<engine::Text> groupNumber;

    static void Describe(engine::Type<ContactPanel>& type);

protected:
    void OnInited() override;
    void OnShow() override;

private:
    void OnCopy();
    void OnLink();
};

} // namespace Script
