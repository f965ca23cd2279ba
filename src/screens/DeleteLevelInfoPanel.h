#pragma once

#include "core/Prelude.h"

namespace engine {
class Button;
}

namespace Script {

/// A box that asks before a level is deleted. A click on its own area dismisses it.
class DeleteLevelInfoPanel : public engine::Component {
public:
    Ref<engine::Button> confirmBtn, cancelBtn;
    Event<> DeleteAction;

    static void Describe(engine::Type<DeleteLevelInfoPanel>& type);
    void Show() { Owner()->SetActive(true); }
    void Hide() { Owner()->SetActive(false); }

protected:
    void OnCreated() override;

private:
    void OnConfirm();
};

} // namespace Script
