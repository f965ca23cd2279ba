#pragma once

#include "shell/ui/GameUIMono.h"

namespace engine {
class Button;
}

namespace Script {

/// A box with an action for OK and one for Cancel, each run before the box closes. It is no panel: it takes
/// no keys.
class ChoiceAlert : public UIElementBase {
public:
    Ref<engine::Button> OkBtn, CancelBtn;

    static void Describe(engine::Type<ChoiceAlert>& type);

    int GetLayerIndex() const override { return UILayerIndex::kAlert; }
    void OnOk() { Choose(_okAction); }
    void OnCancel() { Choose(_cancelAction); }
    virtual void Close();

protected:
    void OnCreated() override;
    void Open(Action<> okAction, Action<> cancelAction);

private:
    void Choose(const Action<>& action);

    Action<> _okAction, _cancelAction;
};

} // namespace Script
