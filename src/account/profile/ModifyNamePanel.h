#pragma once

#include "shell/ui/CommonPanel.h"

namespace engine {
class Button;
class InputField;
} // namespace engine

namespace Script {

/// Asks for a nickname that is neither blank nor banned.
class ModifyNamePanel : public CommonPanel {
public:
    Ref<engine::Button> closeButton, confirmButton;
    Ref<engine::InputField> input;

    static void Describe(engine::Type<ModifyNamePanel>& type);
    int GetLayerIndex() const override { return UILayerIndex::kAlert; }
    void Show(const std::string& name, Action<const std::string&> confirmCallback);

protected:
    void OnInited() override;
    virtual void OnConfirmBtn();

    Action<const std::string&> _onConfirm;

private:
    std::string _start;
};

/// Asks for a signature, which may be anything.
class ModifySignPanel : public ModifyNamePanel {
protected:
    void OnInited() override;
    void OnConfirmBtn() override;
};

} // namespace Script
