/*
 * Builds one toggle for each tag of the config table and keeps the player's choice in _chosen,
 * which is the source of what the toggles, the counter and the confirm button show. Show loads a
 * choice, OnToggle changes it and ShowChoice redraws it; the confirm button hands it to onConfirm.
 * A separate form, wired in SetUpSuggestion, sends a proposal for a new tag to the server.
 */
#include "online_levels/upload/SystemTagPage.h"

#include "core/utils/InputLimitTool.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/NeedsText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/messages/LevelMessages.h"
#include "net/protocol/NetManager.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/TagConfigData.h"
#include "shell/game/RestrictWordFilterModule.h"
#include "shell/ui/Alert.h"
#include "shell/ui/PromptText.h"
#include "shell/ui/UText.h"

namespace Script {
namespace {

using Self = SystemTagPage;

constexpr int kMostTags = 3, kTitleLimit = 20, kContextLimit = 160;

} // namespace

// The tags "a" and "b" give "a,b", and an empty list gives an empty string.
std::string JoinTags(const List<std::string>& tags) { return fmt::format("{}", fmt::join(tags, ",")); }

namespace {

/// The term of a tag of the table.
const std::string* CaptionTerm(const std::string& name) {
    // The result points into the table's own entry, so no copy is made. Null means that the name
    // is not in the table, and both callers then show the name itself.
    for (const Ptr<TagData>& tag : DataConfigManager::GetInstance()->GetTagCofigData()->datas)
        if (tag->Name == name) return &tag->Detail;
    return nullptr;
}

} // namespace

// The result is plain text in the language of the moment; a caller that keeps it must ask again
// after a change of language.
std::string SystemTagCaption(const std::string& name) {
    const std::string* term = CaptionTerm(name);
    return term ? engine::Localization::Translate(*term) : name;
}

void NameToggle(engine::Toggle& toggle, const std::string& name) {
    const std::string* term = CaptionTerm(name);
    for (const auto& label : toggle.Owner()->GetComponentsInChildren<engine::Text>(engine::Among::All))
        term ? ShowTerm(*label, *term) : label->SetText(name);
}

void SystemTagPage::Describe(engine::Type<Self>& type) {
    type.Field("tagToggle", &Self::tagToggle)
        .Field("tagSeleteNum", &Self::tagSeleteNum)
        .Field("sureBtn", &Self::sureBtn)
        .Field("tagSuggestOpen", &Self::tagSuggestOpen)
        .Field("tagSuggestOK", &Self::tagSuggestOK)
        .Field("tagSuggestClose", &Self::tagSuggestClose)
        .Field("tagSuggestAreaClose", &Self::tagSuggestAreaClose)
        .Field("suggestObj", &Self::suggestObj)
        .Field("suggestTitleInput", &Self::suggestTitleInput)
        .Field("suggestContextInput", &Self::suggestContextInput);
}

void SystemTagPage::OnCreated() {
    // The toggles are made once, as copies of tagToggle under the same parent, and are keyed by
    // tag name. Show only captions and sets them again.
    for (const Ptr<TagData>& tag : DataConfigManager::GetInstance()->GetTagCofigData()->datas) {
        const Ref<engine::Toggle> toggle = engine::Instantiate(tagToggle, tagToggle->Owner()->Parent());
        toggle->Owner()->SetName(tag->Name);
        ShowPart(toggle, true);
        toggle->onValueChanged += {this, [this, tag](bool isOn) { OnToggle(tag->Name, isOn); }};
        configToggles.Add(tag->Name, toggle);
    }
    sureBtn->onClick += {this, [this] {
                             // The button is disabled while nothing is chosen; this check keeps an
                             // empty choice from reaching onConfirm in any case.
                             if (_chosen.empty()) return void(Alert::ShowWithKey("至少选择一项标签"));
                             onConfirm(_chosen);
                         }};
    SetUpSuggestion();
}

void SystemTagPage::Show(const List<std::string>& chosen) {
    Owner()->SetActive(true);
    suggestObj->SetActive(false);
    // The page works on its own copy, so the caller's choice changes only through onConfirm.
    _chosen = chosen;
    for (const auto& [name, toggle] : configToggles) NameToggle(*toggle, name);
    ShowChoice();
}

void SystemTagPage::OnToggle(const std::string& name, bool isOn) {
    // Removing the name first keeps it from standing twice and lets a tag that is chosen again
    // count as the newest.
    _chosen.Remove(name);
    if (isOn) _chosen.push_back(name);
    // A fourth tag pushes out the oldest: with A, B and C chosen, D leaves B, C and D. ShowChoice
    // then switches A's toggle off.
    if (_chosen.Count() > kMostTags) _chosen.erase(_chosen.begin());
    ShowChoice();
}

void SystemTagPage::ShowChoice() {
    // Set silently, because a change event would run OnToggle, which alters _chosen and calls this
    // method again.
    for (const auto& [name, toggle] : configToggles) toggle->SetIsOnSilently(_chosen.Contains(name));
    ShowCount(*tagSeleteNum, "upload_tags_chosen", "count", _chosen.Count());
    // Lit once a kind is chosen, as "Choose one to three" asks.
    sureBtn->SetInteractable(!_chosen.empty());
}

void SystemTagPage::SetUpSuggestion() {
    for (const auto& [input, limit] :
         {std::pair{suggestTitleInput, kTitleLimit}, std::pair{suggestContextInput, kContextLimit}}) {
        Make<InputLimitTool>(input, limit)->Install();
        input->onEndEdit += {this, [field = input](const std::string& text) {
                                 // Validate returns true when the text holds a forbidden word, so
                                 // a false result is the good case and leaves the field alone.
                                 if (!RestrictWordFilterModule::Validate(text)) return;
                                 field->SetText("");
                                 Alert::ShowWithKey("sensitive_word");
                             }};
    }
    // Each opening starts with blank fields, so a proposal that was closed unsent does not come
    // back.
    tagSuggestOpen->onClick += {this, [this] {
                                    suggestObj->SetActive(true);
                                    suggestTitleInput->SetText("");
                                    suggestContextInput->SetText("");
                                }};
    for (const auto& close : {tagSuggestClose, tagSuggestAreaClose})
        close->onClick += {this, [this] { suggestObj->SetActive(false); }};
    tagSuggestOK->onClick += {this, &Self::OnSuggest};
    suggestTitleInput->onSubmit += {this, [this](const std::string&) { OnSuggest(); }};
}

void SystemTagPage::OnSuggest() {
    const auto suggestion = Make<SysTagSuggestMessage>();
    suggestion->label = suggestTitleInput->GetText();
    suggestion->context = suggestContextInput->GetText();
    // Both fields must be filled. Otherwise the form stays open with its text, and the message
    // made above is not sent.
    if (!engine::NeedsText::IsFilled(suggestion->label) || !engine::NeedsText::IsFilled(suggestion->context))
        return PromptText::ShowWithKey("标题和内容不能为空", 0.5f);
    NetManager::GetInstance()->SendCmdRequest(suggestion);
    // Shown as soon as the request is handed over, without waiting for a reply.
    PromptText::ShowWithKey("已提交", 0.5f);
    suggestObj->SetActive(false);
}

} // namespace Script
