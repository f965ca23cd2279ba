#pragma once

#include "shell/ui/GameUIMono.h"
#include "shell/ui/IEditorKeyboardEventHandler.h"

namespace ZemCore {
class UICoreEvent;
}

namespace Script {

/// A screen or a window. It starts hidden; while shown it is on the stack of panels, whose top takes the
/// keys.
class CommonPanel : public GameUIMono, public IEditorKeyboardEventHandler {
public:
    int GetLayerIndex() const override { return UILayerIndex::kWindow; }

    /// Both run their hooks and tell the stack every time, whatever the panel's state.
    void Show();
    virtual void Hide();

    /// The key for closing panels calls `OnKeyClose`.
    bool OnKeyDown(const std::string& key) override;
    bool OnKeyUp(const std::string& /*key*/) override { return true; }

    /// Lets a layout bind "Show" and "Hide".
    static void Describe(engine::Type<CommonPanel>& type);

protected:
    void OnInited() override;
    /// Receives what is addressed to the panel's class: "open" shows it and "close" hides it.
    virtual void OnEvent(const UICoreEvent& event);
    virtual void ShowFunction() { Owner()->SetActive(true); }
    virtual void OnShow() {}
    virtual void HideFunction() { Owner()->SetActive(false); }
    virtual void OnHide() {}
    virtual void OnKeyClose() { Hide(); }
};

} // namespace Script
