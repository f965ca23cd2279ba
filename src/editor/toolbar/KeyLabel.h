#pragma once

#include "core/Prelude.h"
#include "shell/game/HotKeyActionDefine.h"

namespace Script {

/// Keeps the label beside it showing the keys of one of the editor's actions.
class KeyLabel : public engine::Component {
public:
    HotKeyActionDefine action{};

    static void Describe(engine::Type<KeyLabel>& type) { type.Field("action", &KeyLabel::action); }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Refresh();
};

} // namespace Script
