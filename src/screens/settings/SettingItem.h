#pragma once

#include "core/Prelude.h"
#include "engine/ui/PointerEvent.h"

namespace Script {

/// A screen with a line of help for the item under the pointer.
class SettingInfoInterface {
public:
    virtual ~SettingInfoInterface() = default;

    virtual void SetInfo(const std::string& text) = 0;
    virtual void CloseInfo() = 0;
    virtual void SetInfoKey(const std::string& term) = 0;
};

/// Shows its hint on its screen while it is pointed at.
class SettingItem : public engine::Component,
                    public engine::IPointerEnterHandler,
                    public engine::IPointerExitHandler {
public:
    /// The hint's term.
    std::string key;

    static void Describe(engine::Type<SettingItem>& type) { type.Field("key", &SettingItem::key); }

    void OnPointerEnter(engine::PointerEvent& /*event*/) override {
        if (const auto screen = Owner()->GetComponentInParent<SettingInfoInterface>())
            screen->SetInfoKey(key);
    }
    void OnPointerExit(engine::PointerEvent& /*event*/) override {
        if (const auto screen = Owner()->GetComponentInParent<SettingInfoInterface>()) screen->CloseInfo();
    }
};

} // namespace Script
