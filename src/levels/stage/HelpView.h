#pragma once

#include "core/Prelude.h"

namespace engine {
class Button;
}

namespace Script {

/// An overlay of instructions with one button, which closes it.
class HelpView : public engine::Component {
public:
    Ref<engine::Button> CloseBtn;

    static void Describe(engine::Type<HelpView>& type);

    void OnShow() { Owner()->SetActive(true); }
    void OnClose() { Owner()->SetActive(false); }

protected:
    void OnCreated() override;
};

} // namespace Script
