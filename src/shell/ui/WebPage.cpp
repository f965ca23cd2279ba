/*
 * Hands a page or a folder to the system and tells the player how it went: a prompt for three
 * seconds if it opened, otherwise an alert that names the address or path and offers to copy it.
 */
#include "shell/ui/WebPage.h"

#include "core/android/MobileUtils.h"
#include "engine/input/OpenUrl.h"
#include "engine/text/Localization.h"
#include "shell/ui/Alert.h"
#include "shell/ui/PromptText.h"

namespace Script {
namespace {

void SayOpened(const std::string& openedTerm, float screenPercent) {
    constexpr float kSeconds = 3;
    PromptText::ShowWithKey(openedTerm, screenPercent, kSeconds);
}

/// Tells what could not be opened, with the button that copies it.
void OfferCopy(const std::string& term, const std::string& where, const std::string& copyTerm) {
    const Ref<Alert> alert =
        Alert::ShowWithKey(term, AlertShowType::Return, {"where", where}, [where](AlertCloseType answer) {
            // Any other way of closing the alert leaves the clipboard as it was. The handler keeps
            // its own copy of `where`, because it can run after this function has returned.
            if (answer != AlertCloseType::Return) return;
            MobileUtils::CopyTextToClipboard(where);
            PromptText::Show(engine::Localization::Translate("已成功复制到剪贴板"));
        });
    if (alert) alert->SetReturnButton(copyTerm);
}

} // namespace

bool OpenWebPage(const std::string& url) {
    if (engine::OpenUrl(url)) return true;
    OfferCopy("web_page_failed", url, "web_page_copy");
    return false;
}

void OpenWebPage(const std::string& url, const std::string& openedTerm, float screenPercent) {
    // On failure the call has already shown the copy alert, so nothing is left to say.
    if (OpenWebPage(url)) SayOpened(openedTerm, screenPercent);
}

void OpenOwnFolder(const std::filesystem::path& folder, const std::string& openedTerm, float screenPercent) {
    std::error_code error;
    // With `error` passed, a folder that cannot be made does not throw; the result of OpenFolder
    // decides what the player sees.
    std::filesystem::create_directories(folder, error);
    engine::OpenFolder(folder) ? SayOpened(openedTerm, screenPercent)
                               : OfferCopy("folder_open_failed", folder.string(), "folder_copy");
}

} // namespace Script
