#include "shell/ui/WebPage.h"

#include "engine/input/OpenUrl.h"
#include "shell/ui/Alert.h"
#include "shell/ui/PromptText.h"

namespace Script {

void OpenWebPage(const std::string& url) {
    // Whether a browser really comes up cannot be known, so the address is shown for a while either way.
    constexpr float kSeconds = 4;
    if (engine::OpenUrl(url))
        PromptText::ShowWithKey("web_page_opened", PromptText::kBelowDialog, kSeconds, {"url", url});
    else
        Alert::ShowWithKey("web_page_failed", AlertShowType::Return, {"url", url});
}

} // namespace Script
