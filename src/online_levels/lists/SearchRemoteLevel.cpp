/*
 * Runs a search by text or by difficulty and swaps the form for its results. OnActive resets the
 * tab to the form each time; SearchText and SearchDifficulty then show the results view and hand a
 * type and a query to SearchListPanel. ShowResults keeps exactly one of the two views active.
 */
#include "online_levels/lists/SearchRemoteLevel.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/NeedsText.h"
#include "engine/ui/Toggle.h"
#include "net/protocol/NetManager.h"
#include "shell/ui/UISound.h"

namespace Script {

void SearchRemoteLevel::Describe(engine::Type<SearchRemoteLevel>& type) {
    using Self = SearchRemoteLevel;
    type.Field("SearchGo", &Self::SearchGo)
        .Field("SearchViewGo", &Self::SearchViewGo)
        .Field("SearchListPanel", &Self::SearchListPanel)
        .Field("Toggles", &Self::Toggles)
        .Field("SearchInput", &Self::SearchInput)
        .Field("ViewSearchInput", &Self::ViewSearchInput)
        .Field("SearchBtn", &Self::SearchBtn)
        .Field("ViewSearchBtn", &Self::ViewSearchBtn)
        .Field("ViewCloseBtn", &Self::ViewCloseBtn)
        .Field("DifficultyItem", &Self::DifficultyItem)
        .Field("ViewDifficulty", &Self::ViewDifficulty);
}

void SearchRemoteLevel::OnCreated() {
    // The form and the results view each have a field and a button, and all four lead to
    // SearchText, so a search can be repeated from the results. The button's handler copies the
    // field's reference because the loop variable is gone by the time of a click.
    for (const auto& [input, button] :
         {std::pair{SearchInput, SearchBtn}, std::pair{ViewSearchInput, ViewSearchBtn}}) {
        button->onClick += {this, [this, field = input] { SearchText(field->GetText()); }};
        input->onSubmit += {this, [this](const std::string& text) { SearchText(text); }};
    }
    ViewCloseBtn->onClick += {this, [this] { ShowResults(false); }};
}

void SearchRemoteLevel::OnActive(bool isOn) {
    Owner()->SetActive(isOn);
    ShowResults(false);
    if (!isOn) return CloseSearch();
    // Each opening of the tab starts from a search by level, whatever was chosen before.
    Toggles[0]->SetIsOn(true);
    FillDifficulties(_difficulties, DifficultyItem, {this, &SearchRemoteLevel::SearchDifficulty});
    PlayUISound(UIAudioEvent::CLICK);
    NetManager::GetInstance()->SendCmdRequest(Make<GetHotTagMessage>());
    ShowSearch();
}

void SearchRemoteLevel::ShowResults(bool shown) {
    SearchGo->SetActive(!shown);
    SearchViewGo->SetActive(shown);
}

void SearchRemoteLevel::SearchText(std::string text) {
    // Text that is turned down here leaves the current view and its results as they are.
    if (!engine::NeedsText::IsFilled(text)) return;
    ShowResults(true);
    ViewDifficulty->Owner()->SetActive(false);
    // Carries a query typed in the form over to the field above the results.
    ViewSearchInput->SetText(text);
    // The server looks for names of levels and of music with the same query.
    const int type = Toggles[1]->IsOn()   ? RemoteLevelType::TAG
                     : Toggles[2]->IsOn() ? RemoteLevelType::PLAYER
                                          : RemoteLevelType::LATEST_LIST;
    // The first and the fourth toggle both end up as LATEST_LIST, so level and music searches send
    // the same request.
    SearchListPanel->Search(type, text);
}

void SearchRemoteLevel::SearchDifficulty(LevelDifficulty difficulty) {
    ShowResults(true);
    // The results say which difficulty they are of.
    ViewDifficulty->SetDifficulty(difficulty);
    // Text searches hide this badge, so it has to be switched on again here.
    ViewDifficulty->Owner()->SetActive(true);
    SearchListPanel->Search(RemoteLevelType::DIFFICULTY, std::to_string(static_cast<int>(difficulty)));
}

} // namespace Script
