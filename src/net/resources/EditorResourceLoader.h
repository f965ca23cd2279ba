#pragma once

#include "net/resources/LoadingManagerBase.h"

namespace Script {

class EditLoadingPanel;

/// Loads nothing: it shows its screen for half a second.
class EditorResourceLoader : public LoadingManagerBase {
public:
    void Load() override;

private:
    Task Linger();

    Ref<EditLoadingPanel> _panel;
};

} // namespace Script
