/*
 * Listens for the stage's zoom event and shows its percentage in a label that starts hidden and
 * hides itself again after a delay.
 */
#include "editor/handles/ShowScaleInfo.h"

#include "core/ui/UIEventCenter.h"
#include "engine/anim/TweenPlayer.h"
#include "engine/ui/Text.h"
#include "shell/game/events/ToolBarEvents.h"

namespace Script {

void ShowScaleInfo::Describe(engine::Type<ShowScaleInfo>& type) { type.Field("text", &ShowScaleInfo::text); }

void ShowScaleInfo::OnInited() {
    MainUI::OnInited();
    Close();
    _eventCenter->AddEventListener(StageScaleEvent::StageScale, {this, &ShowScaleInfo::OnShowScale});
}

void ShowScaleInfo::OnShowScale(const CoreEvent& event) {
    ShowScale(fmt::format("{}%", event.Cast<StageScaleEvent>().Percent));
}

void ShowScaleInfo::ShowScale(const std::string& label) {
    Owner()->SetActive(true);
    text->SetText(label);
    Owner()->GetComponent<engine::TweenPlayer>()->Restart();
    // Drops the close still pending from the step before. Without this, a second step after 1.5
    // seconds would vanish at 2 seconds instead of 3.5.
    CancelAllCalls();
    CallLater({this, &ShowScaleInfo::Close}, 2);
}

} // namespace Script
