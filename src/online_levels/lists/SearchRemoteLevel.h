#pragma once

#include "online_levels/lists/LevelLists.h"

namespace Script {

/// The browser's search tab: a form, and the results in its place.
class SearchRemoteLevel : public engine::Component {
public:
    Ref<SceneObject> SearchGo, SearchViewGo;
    Ref<SearchList> SearchListPanel;
    /// By level, tag, player and music.
    std::array<Ref<engine::Toggle>, 4> Toggles;
    Ref<engine::InputField> SearchInput, ViewSearchInput;
    Ref<engine::Button> SearchBtn, ViewSearchBtn, ViewCloseBtn;
    Ref<LevelDifficultyItem> DifficultyItem;
    /// In the results of a search by difficulty, which difficulty it was.
    Ref<LevelDifficultyItem> ViewDifficulty;
    Event<> ShowSearch, CloseSearch;

    static void Describe(engine::Type<SearchRemoteLevel>& type);
    void OnActive(bool isOn);

protected:
    void OnCreated() override;

private:
    void ShowResults(bool shown);
    void SearchText(std::string text);
    void SearchDifficulty(LevelDifficulty difficulty);

    Copies<LevelDifficultyItem> _difficulties;
};

} // namespace Script
