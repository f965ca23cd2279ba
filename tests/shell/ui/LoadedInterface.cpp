/*
 * Sets English before waiting for the loading event, then hides each panel still active, so a
 * test's own panels meet no others.
 */
#include "shell/ui/LoadedInterface.h"

#include "core/application/GameApplication.h"
#include "core/ui/UICanvas.h"
#include "engine/text/Localization.h"

namespace Script {

LoadedInterface::LoadedInterface() {
    engine::Localization::SetLanguage("en");
    // The handler stays subscribed after the constructor returns, so it shares the flag.
    const auto loaded = std::make_shared<bool>();
    ui.AllUIInitedEvent += [loaded] { *loaded = true; };
    WaitUntil("the interface has loaded", [&] { return *loaded; });
    Run(2);
    for (const Ref<UIElementBase>& element : GameApplication::Current().AppUiCanvas()->GetUiList())
        if (const auto panel = element.As<CommonPanel>(); panel && panel->Owner()->IsActiveSelf())
            panel->Hide();
}

} // namespace Script
