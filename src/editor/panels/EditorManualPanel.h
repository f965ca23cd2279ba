#pragma once

#include "shell/ui/CommonPanel.h"

namespace Script {

/// The editor's manual: a titled page of sections that scrolls, worded for the form in use.
class EditorManualPanel : public CommonPanel {
public:
    static void Describe(engine::Type<EditorManualPanel>& type) { type.Base<CommonPanel>(); }

protected:
    void OnShow() override { Owner()->SetAsLastSibling(); }
};

} // namespace Script
