#pragma once

#include "shell/ui/MainUI.h"

namespace Script {

/// The widgets of the main screen, in the order in which they were loaded.
class MainUIController : public Counted, public IEditorKeyboardEventHandler {
public:
    void Init(UICanvas& canvas);
    /// The whole layer.
    void SetVisible(bool visible);

    /// Offers the key to each active widget until one uses it up.
    bool OnKeyDown(const std::string& key) override { return Offer(&MainUI::OnKeyDown, key); }
    bool OnKeyUp(const std::string& key) override { return Offer(&MainUI::OnKeyUp, key); }

private:
    void Register(Ref<UIElementBase> element);
    void OnUIAdded(const CoreEvent& event);
    bool Offer(bool (MainUI::*handler)(const std::string&), const std::string& key) const;

    UICanvas* _uiCanvas = nullptr;
    List<Ref<MainUI>> _uiList;
};

} // namespace Script
