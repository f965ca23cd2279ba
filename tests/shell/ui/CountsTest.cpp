#include "economy/producer/ProducerLevelPanel.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "net/messages/PlayerMessages.h"
#include "net/protocol/NetManager.h"
#include "shell/ui/UText.h"
#include "support/GameDriver.h"

namespace Script {
namespace {

using engine::Localization;

struct Language {
    std::string_view tag;
    /// What a count of 12,000 reads as in it.
    std::string_view many;
};
constexpr std::array kLanguages{Language{"en", "12,000"}, Language{"zh-Hans", "12,000"}};

/// The terms that say a count somewhere in the game, with the placeholder that takes it.
struct CountedPlace {
    std::string_view where, term, name;
};
constexpr std::array kPlaces{
    CountedPlace{"an author's card", "online_fans", "count"},
    CountedPlace{"a player's fans", "account_follow_fans_num", "0"},
    CountedPlace{"an upload's tags", "upload_tags_chosen", "count"},
    CountedPlace{"a locked adventure level", "adventure_locked", "need"},
    CountedPlace{"the day's stages", "daily_stage_level_left", "LEVEL"},
    CountedPlace{"a shop card", "player_shop_mats_num", "NUM"},
};

class Counts : public testing::Test {
protected:
    Counts() { game.EnterAsGuest(); }
    ~Counts() override { Localization::SetLanguage("en"); }

    GameDriver game;
};

TEST_F(Counts, EachPlaceSaysOneInItsFormForOneAndSetsTheThousandsApartInEachLanguage) {
    for (const Language& language : kLanguages) {
        Localization::SetLanguage(language.tag);
        for (const CountedPlace& place : kPlaces) {
            SCOPED_TRACE(fmt::format("{} ({}) in {}", place.where, place.term, language.tag));
            EXPECT_TRUE(Localization::Find(Localization::CountTerm(place.term, 1))) << "its form for one";
            for (const std::int64_t count : {1, 2, 12'000}) {
                const std::string said = CountText(place.term, place.name, count, {"have", "0"});
                EXPECT_EQ(said.find('{'), said.npos) << said;
                EXPECT_EQ(said.find('_'), said.npos) << "a term's key: " << said;
                if (count == 12'000) EXPECT_NE(said.find(language.many), said.npos) << said;
            }
        }
    }
    Localization::SetLanguage("en");
    EXPECT_EQ(CountText("player_shop_mats_num", "NUM", 1), "1 group");
    EXPECT_EQ(CountText("adventure_locked", "need", 3, {"have", "1"}),
              "Collect 3 moonstones to open this level. You have 1.");
}

TEST_F(Counts, TheCreatorsFiguresSetTheirThousandsApartInEachLanguage) {
    game.OpenOwnLevels();
    game.WaitUntil("every reply", [] { return !NetManager::GetInstance()->HasMessageInQueue(); });
    game.Click("ProducerBtn");
    game.WaitFor("ProducerLevelPanel");
    game.WaitUntil("every reply", [] { return !NetManager::GetInstance()->HasMessageInQueue(); });
    const Ref<BasicInfoView> figures =
        game.Find("ProducerLevelPanel")->GetComponent<ProducerLevelPanel>()->BIView;
    for (const Language& language : kLanguages) {
        Localization::SetLanguage(language.tag);
        const auto reply = Make<ProducerLevelDataCallbackMessage>();
        reply->level = 1;
        reply->rank = 12'000;
        reply->playedNum = 12'000;
        reply->votingNum = 12'000;
        reply->levelVotingNum = 12'000;
        reply->favoritesNum = 12'000;
        reply->exp = 12'000;
        figures->ProcessMessage(reply);
        for (const Ref<engine::Text>& figure :
             {figures->WorldRankNum, figures->TotalPlayNum, figures->PlayerTotalLikeNum,
              figures->LevelTotalLikeNum, figures->TotalFollowNum})
            EXPECT_EQ(figure->GetText(), language.many) << figure->Owner()->Name() << " in " << language.tag;
        EXPECT_TRUE(figures->ExpNum->GetText().starts_with(std::string(language.many) + "/"))
            << figures->ExpNum->GetText();
    }
}

} // namespace
} // namespace Script
