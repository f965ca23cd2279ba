/*
 * Fills a dialog with one toggle for each system tag of a level and sends the ticked tags to the
 * server as inaccurate. Show empties the choice and fills the reused toggles, their handlers keep
 * suggestTagLabelList in step with the ticks, and OnSubmit turns that list into one message for
 * the level remembered in _levelId. With nothing ticked, a prompt appears and the dialog stays
 * open.
 */
#include "online_levels/details/SystemTagReport.h"

#include "engine/text/Unicode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "net/messages/LevelMessages.h"
#include "net/protocol/NetManager.h"
#include "online_levels/upload/SystemTagPage.h"
#include "shell/ui/PromptText.h"

namespace Script {

void SystemTagReport::Describe(engine::Type<SystemTagReport>& type) {
    using Self = SystemTagReport;
    type.Field("suggestParentClose", &Self::suggestParentClose)
        .Field("suggestParentAreaClose", &Self::suggestParentAreaClose)
        .Field("suggestSubmit", &Self::suggestSubmit)
        .Field("suggestToggleItem", &Self::suggestToggleItem);
}

List<std::string> SystemTagReport::TagsOf(const RemoteLevelInfo& level) {
    List<std::string> tags = engine::unicode::Split(level.sysLabel, ",");
    // Drops the empty pieces, so that "a,,b" gives the two tags a and b, and a level with an empty
    // label gets no toggles.
    std::erase(tags, "");
    return tags;
}

void SystemTagReport::OnCreated() {
    suggestParentClose->onClick += {this, &SystemTagReport::Hide};
    suggestParentAreaClose->onClick += {this, &SystemTagReport::Hide};
    suggestSubmit->onClick += {this, &SystemTagReport::OnSubmit};
}

void SystemTagReport::Show(const RemoteLevelInfo& level) {
    Owner()->SetActive(true);
    _levelId = level.id;
    suggestTagLabelList.clear();
    suggestToggles.Reset();
    for (const std::string& tag : TagsOf(level)) {
        const Ref<engine::Toggle> toggle = suggestToggles.Next(suggestToggleItem);
        NameToggle(*toggle, tag);
        // Silently, since a reused toggle still carries the handler of its earlier tag here, which
        // would otherwise run.
        toggle->SetIsOnSilently(false);
        toggle->onValueChanged.Clear();
        toggle->onValueChanged += {this, [this, tag](bool isOn) {
                                       // Removing first keeps a tag in the list at most once; a
                                       // tag ticked again moves to the end.
                                       suggestTagLabelList.Remove(tag);
                                       if (isOn) suggestTagLabelList.push_back(tag);
                                   }};
    }
}

void SystemTagReport::OnSubmit() {
    if (suggestTagLabelList.empty()) return PromptText::ShowWithKey("至少选择一个标签", 0.5f);
    const auto report = Make<SystemTagInaccuracyMessage>();
    report->gameId = _levelId;
    report->labels = JoinTags(suggestTagLabelList);
    NetManager::GetInstance()->SendCmdRequest(report);
    PromptText::ShowWithKey("已提交,感谢您得意见", 0.5f);
    Hide();
}

} // namespace Script
