#pragma once

#include "core/Prelude.h"

namespace engine {
class Text;
class Toggle;
} // namespace engine

namespace Script {

/// One entry of the announcement screen's menu, whose title stands out while it is selected.
class AnnouncementItem : public engine::Component {
public:
    Ref<engine::Toggle> toggle;
    Ref<engine::Text> text;
    Ref<SceneObject> newIcon;
    Color onSelectColor = Color::White();
    Color unSelectColor = Color::White();
    Event<bool, Ref<AnnouncementItem>> onChange;

    static void Describe(engine::Type<AnnouncementItem>& type);

    void OnInitialized();
    /// Also shows the entry.
    void SetText(const std::string& title);
    void SetNewIcon(bool isNew) { newIcon->SetActive(isNew); }
    bool GetNewState() const { return newIcon->IsActiveSelf(); }

private:
    void OnChanged(bool on);
};

} // namespace Script
