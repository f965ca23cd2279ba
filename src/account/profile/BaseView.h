#pragma once

#include "core/Prelude.h"

namespace Script {

/// One view of a panel with tabs.
class BaseView : public engine::Component {
public:
    bool IsInited = false;

    /// Its panel calls this once, as it is set up itself.
    virtual void Init() {
        IsInited = true;
        OnInited();
    }
    /// A view that is showing passes through the hidden state, and is enabled anew.
    void Show() {
        Owner()->SetActive(false);
        Owner()->SetActive(true);
        OnShow();
    }
    void Hide() {
        Owner()->SetActive(false);
        OnHide();
    }

protected:
    virtual void OnInited() {}
    virtual void OnShow() {}
    virtual void OnHide() {}
};

} // namespace Script
