#pragma once

#include "shell/ui/MainUI.h"

namespace engine {
class Text;
}

namespace Script {

/// Flashes the zoom percentage for two seconds after each step.
class ShowScaleInfo : public MainUI {
public:
    Ref<engine::Text> text;

    static void Describe(engine::Type<ShowScaleInfo>& type);

    void ShowScale(const std::string& label);
    void Close() { Owner()->SetActive(false); }

protected:
    void OnInited() override;
    void OnEditState() override {}

private:
    void OnShowScale(const CoreEvent& event);
};

} // namespace Script
