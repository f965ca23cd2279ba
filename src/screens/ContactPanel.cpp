/*
 * Shows the number of the players' group and offers to copy it or to open the group's link.
 * OnInited wires the buttons once, and OnShow fills the panel from the configuration each time it
 * appears. The click handlers read the configuration again instead of keeping a copy.
 */
#include "screens/ContactPanel.h"

#include "core/android/MobileUtils.h"
#include "engine/input/OpenUrl.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/config/GameConfigData.h"
#include "shell/ui/PromptText.h"
#include "shell/ui/UISound.h"
#include "shell/ui/UText.h"

namespace Script {

void CopyTextToClipboard::Copy(const std::string& text) { MobileUtils::CopyTextToClipboard(text); }

void ContactPanel::Describe(engine::Type<ContactPanel>& type) {
    type.Base<CommonPanel>()
        .Field("closePanel", &ContactPanel::closePanel)
        .Field("close", &ContactPanel::close)
        .Field("link", &ContactPanel::link)
        .Field("copyBtn", &ContactPanel::copyBtn)
        .Field("groupNumber", &ContactPanel::groupNumber);
}

void ContactPanel::OnInited() {
    CommonPanel::OnInited();
    close->onClick += HideWithSound(*this, UIAudioEvent::CLOSEWINDOW);
    closePanel->onClick += {this, &ContactPanel::Hide};
    link->onClick += {this, &ContactPanel::OnLink};
    copyBtn->onClick += {this, &ContactPanel::OnCopy};
}

void ContactPanel::OnShow() {
    const GameConfigInfo& settings = GameConfigData::DefaultInfo();
    Owner()->SetAsLastSibling();
    // Number and link are judged separately, so either can be set without the other. With no
    // number a localized notice takes its place, and the disabled copy button keeps that notice or
    // an empty text from being copied.
    if (settings.GroupNumber.empty())
        ShowTerm(*groupNumber, "contact_no_group");
    else
        groupNumber->SetText(settings.GroupNumber);
    copyBtn->SetInteractable(!settings.GroupNumber.empty());
    link->SetInteractable(!settings.GroupLink.empty());
}

void ContactPanel::OnCopy() {
    CopyTextToClipboard::Copy(GameConfigData::DefaultInfo().GroupNumber);
    // Shown after each copy, as Copy returns no result to test.
    PromptText::Show(engine::Localization::Translate("已成功复制到剪贴板"));
}

void ContactPanel::OnLink() { engine::OpenUrl(GameConfigData::DefaultInfo().GroupLink); }

} // namespace Script
