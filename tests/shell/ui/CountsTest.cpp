/*
 * Checks that counts take the right form for one and set their thousands apart, first in plain
 * text and then on the game's screens. The tests on Counts ask for terms directly or hand a ready
 * reply to a view. Those on CountsOnScreens start a game for desktop and for phone, get their
 * figures from events or from the local server's database, and save a picture of each screen. The
 * language is global, so both fixtures put it back to English in their destructors.
 */
#include "core/ui/UiEvents.h"
#include "economy/mail/MailPanel.h"
#include "economy/producer/ProducerLevelPanel.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "levels/play/LevelPlayUploadTrick.h"
#include "local_server/Database.h"
#include "net/messages/PlayerMessages.h"
#include "net/messages/StageMessages.h"
#include "net/protocol/NetManager.h"
#include "screens/results/CheckpointCompetePanel.h"
#include "shell/game/events/PlayEvents.h"
#include "shell/ui/UText.h"
#include "support/GameDriver.h"
#include "support/LevelGame.h"
#include "support/OnlineSteps.h"

namespace Script {
namespace {

using engine::Localization;

struct Language {
    std::string_view tag;
    /// What a count of 12,000 reads as in it.
    std::string_view many;
};
// Both languages write the number alike, but the expected text belongs to the language, so one
// that groups its digits differently needs only its own entry.
constexpr std::array kLanguages{Language{"en", "12,000"}, Language{"zh-Hans", "12,000"}};

/// The terms that say a count somewhere in the game, with the placeholder that takes it.
struct CountedPlace {
    std::string_view where, term, name;
};
// The last value must equal the placeholder in the term, case included: "count", "COUNT" and "0"
// are different names. A placeholder that is not filled would leave a brace in the text, which the
// first test looks for.
constexpr std::array kPlaces{
    CountedPlace{"an author's card", "online_fans", "count"},
    CountedPlace{"a player's fans", "account_follow_fans_num", "0"},
    CountedPlace{"an upload's tags", "upload_tags_chosen", "count"},
    CountedPlace{"a locked adventure level", "adventure_locked", "need"},
    CountedPlace{"the day's stages", "daily_stage_level_left", "LEVEL"},
    CountedPlace{"a shop card", "player_shop_mats_num", "NUM"},
    CountedPlace{"the day's tries in a run", "daily_stage_tries_in_run", "COUNT"},
    CountedPlace{"the day's tries given back", "daily_stage_tries_back", "COUNT"},
};

constexpr std::array kForms{engine::Form::Desktop, engine::Form::Phone};

// A label that is not there gives a text such as "(no likeNumText)", so the comparison fails with
// the path in its message instead of going through a null reference.
std::string TextOf(const engine::test::Driver& game, std::string_view path) {
    const Ref<SceneObject> label = game.Find(path);
    return label ? label->GetComponent<engine::Text>()->GetText() : fmt::format("(no {})", path);
}

// Form and language are part of the name, so the rounds of a loop do not overwrite each other's
// pictures.
std::filesystem::path Picture(std::string_view what, engine::Form form, std::string_view language) {
    return engine::test::PicturePath(
        fmt::format("hollowmere_counts_{}_{}_{}.png", what, engine::test::PictureNameOf(form), language));
}

class Counts : public testing::Test {
protected:
    Counts() { game.EnterAsGuest(); }
    // This body runs before the member below is destroyed, so the language is reset while the game
    // still exists.
    ~Counts() override { Localization::SetLanguage("en"); }

    GameDriver game;
};

TEST_F(Counts, EachPlaceSaysOneInItsFormForOneAndSetsTheThousandsApartInEachLanguage) {
    for (const Language& language : kLanguages) {
        Localization::SetLanguage(language.tag);
        for (const CountedPlace& place : kPlaces) {
            SCOPED_TRACE(fmt::format("{} ({}) in {}", place.where, place.term, language.tag));
            // The form for one has a key of its own, made by CountTerm from the term and the
            // count, and each language must have it.
            EXPECT_TRUE(Localization::Find(Localization::CountTerm(place.term, 1))) << "its form for one";
            for (const std::int64_t count : {1, 2, 12'000}) {
                // The pair after the count fills a second placeholder, "have", which
                // adventure_locked uses to say how many the player owns.
                const std::string said = CountText(place.term, place.name, count, {"have", "0"});
                EXPECT_EQ(said.find('{'), said.npos) << said;
                // Keys are written with underscores, so one in the text means that a key was shown
                // in place of its translation.
                EXPECT_EQ(said.find('_'), said.npos) << "a term's key: " << said;
                if (count == 12'000) EXPECT_NE(said.find(language.many), said.npos) << said;
            }
        }
    }
    Localization::SetLanguage("en");
    // A count of 1 takes the form for one, "group" and not "groups".
    EXPECT_EQ(CountText("player_shop_mats_num", "NUM", 1), "1 group");
    EXPECT_EQ(CountText("adventure_locked", "need", 3, {"have", "1"}),
              "Collect 3 moonstones to open this level. You have 1.");
}

TEST_F(Counts, TheCreatorsFiguresSetTheirThousandsApartInEachLanguage) {
    game.OpenOwnLevels();
    game.WaitUntil("every reply", [] { return !NetManager::GetInstance()->HasMessageInQueue(); });
    game.Click("ProducerBtn");
    game.WaitFor("ProducerLevelPanel");
    // Opening the panel sends for the real figures. Their reply has to be in before the test sets
    // its own, or it could overwrite them.
    game.WaitUntil("every reply", [] { return !NetManager::GetInstance()->HasMessageInQueue(); });
    const Ref<BasicInfoView> figures =
        game.Find("ProducerLevelPanel")->GetComponent<ProducerLevelPanel>()->BIView;
    for (const Language& language : kLanguages) {
        Localization::SetLanguage(language.tag);
        // The figures under test all get the same count, so a single expected text serves for each
        // of them, and the failure message names the label that differs.
        const auto reply = Make<ProducerLevelDataCallbackMessage>();
        reply->level = 1;
        reply->rank = 12'000;
        reply->playedNum = 12'000;
        reply->votingNum = 12'000;
        reply->levelVotingNum = 12'000;
        reply->favoritesNum = 12'000;
        reply->exp = 12'000;
        // The language is set before this call, because the view writes its texts while it
        // processes the reply.
        figures->ProcessMessage(reply);
        for (const Ref<engine::Text>& figure :
             {figures->WorldRankNum, figures->TotalPlayNum, figures->PlayerTotalLikeNum,
              figures->LevelTotalLikeNum, figures->TotalFollowNum})
            EXPECT_EQ(figure->GetText(), language.many) << figure->Owner()->Name() << " in " << language.tag;
        // Only the part before the slash is the count from the reply, so the rest is left open.
        EXPECT_TRUE(figures->ExpNum->GetText().starts_with(std::string(language.many) + "/"))
            << figures->ExpNum->GetText();
    }
}

/// Leaves the language as the next test expects it, however this one ends.
class CountsOnScreens : public testing::Test {
protected:
    ~CountsOnScreens() override { Localization::SetLanguage("en"); }
};

TEST_F(CountsOnScreens, TheResultsOfARunSetTheirThousandsApartInEachLanguage) {
    for (const engine::Form form : kForms) {
        LevelDriver game({.form = form});
        LevelDriver::Install(HandMadeLevel{.length = 8});
        // No input follows: the run gets to its result by itself, and the test then reuses the
        // panel that this opened.
        LevelDriver::Levels().PlayLevel(LevelType::Local, "1", Make<LevelPlayUploadTrick>());
        game.WaitFor("CheckpointCompetePanel");
        const auto result = game.Find("CheckpointCompetePanel")->GetComponent<CheckpointCompetePanel>();
        for (const Language& language : kLanguages) {
            Localization::SetLanguage(language.tag);
            // A run of many tries that picked up many coins, and what the server granted for it.
            result->Hide();
            // Raised by hand, since nobody can play 12,000 tries. It brings the tries and the
            // coins picked up in the run.
            LevelDriver::Levels().LevelPassEvent(
                {.AttemptCount = 12'000, .GetTotalRewardCount = 12'000, .ProcessCompletePanel = true});
            // What the server grants arrives separately from the pass. These two values go to
            // other labels, which show them with a plus sign.
            const auto granted = Make<AdventureLevelCallbackMessage>();
            granted->coin = granted->addExp = 12'000;
            UiEvents().DispatchEvent(ProcessCompleteEvent(false, granted));
            // The panel was hidden at the start of this round, so the wait is met only once it has
            // come up again with the new figures.
            game.WaitFor("CheckpointCompetePanel");
            game.Run(1);
            SCOPED_TRACE(fmt::format("{} in {}", engine::test::PictureNameOf(form), language.tag));
            EXPECT_EQ(result->attemptCountText->GetText(), language.many);
            EXPECT_EQ(result->goldCoinText->GetText(), language.many);
            for (const Ref<engine::Text>& grant : {result->coinText, result->expText})
                EXPECT_EQ(grant->GetText(), "+" + std::string(language.many));
            game.SavePng(Picture("result", form, language.tag));
        }
        Localization::SetLanguage("en");
        game.Press(engine::Key::Escape);
        game.Run(0.5);
        EXPECT_FALSE(game.IsShown("CheckpointCompetePanel")) << "Back leaves the result";
    }
}

/// What the server counts: a mail's reward, the player's likes, and the plays and passes of a level, each
/// 12,000.
TEST_F(CountsOnScreens, AMailsRewardThePlayersLikesAndALevelsPlaysSetTheirThousandsApartInEachLanguage) {
    for (const engine::Form form : kForms) {
        GameDriver game({.form = form});
        game.EnterAsGuest();
        // Opens the file that the local server itself works on, so the screens get the planted
        // rows through the usual replies. Declared after the game, the connection closes before
        // the game ends.
        local_server::Database db(game.TempDir() / "local_server" / "server.sqlite");
        const std::int64_t guest = RequireModule<AccountModule>().GetIndex();
        // OR IGNORE keeps a mailbox that the guest may already have.
        db.Run("INSERT OR IGNORE INTO mailbox (account) VALUES (?)", {guest});
        // The query counts n from 1 to 12,000 and adds the accounts 500001 to 512000. The
        // statements after it pick out just these by asking for an id above 500000.
        db.Run("WITH RECURSIVE fan(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM fan WHERE n < 12000) "
               "INSERT INTO account (id, name, nickname) SELECT 500000 + n, 'fan' || n, 'Fan' FROM fan");
        // One like from each added account makes 12,000 for the guest.
        db.Run("INSERT INTO player_like (giver, receiver) SELECT id, ? FROM account WHERE id > 500000",
               {guest});
        for (const Language& language : kLanguages) {
            Localization::SetLanguage(language.tag);
            SCOPED_TRACE(fmt::format("{} in {}", engine::test::PictureNameOf(form), language.tag));
            // Each language needs a new mail, because the reward of the last one has been taken.
            // The reward text joins an item and an amount: item 1001 is the coins, 12000 of them.
            // The returned id is part of the entry's name on the panel, for example "Mail7" for
            // the id 7.
            const std::int64_t mail =
                db.Row(
                      "INSERT INTO mail (account, title, message, rewards, created, expires) VALUES "
                      "(?, 'mail_gift_title', 'mail_gift_body', '1001:12000', 0, 9000000000000) RETURNING id",
                      {guest})["id"]
                    .AsInt();
            game.Click("MailBtn");
            game.WaitFor(fmt::format("MailPanel/Mail{}", mail));
            game.Click(fmt::format("Mail{}", mail));
            game.WaitFor("GetRewardBtn");
            EXPECT_EQ(TextOf(game, "Amount/Num"), "x" + std::string(language.many));
            game.Click("GetRewardBtn");
            game.WaitFor("ShowView");
            game.Run(1);
            const auto tiles = game.Find("ShowView")->GetComponentsInChildren<MailRewardItem>();
            ASSERT_FALSE(tiles.empty());
            EXPECT_EQ(tiles.front()->NameText->GetText(),
                      Localization::Translate("item_coins") + " x" + std::string(language.many));
            game.SavePng(Picture("mail_reward", form, language.tag));
            game.Press(engine::Key::Escape);
            game.Press(engine::Key::Escape);
            game.Run(0.5);
            EXPECT_FALSE(game.IsShown("MailPanel")) << "Back closes the rewards, then the mail";

            game.Click("RoleInfoBtn");
            // The likes come with a reply from the server, so the label is read only once the
            // queue is empty.
            game.WaitUntil("the likes are counted",
                           [] { return !NetManager::GetInstance()->HasMessageInQueue(); });
            game.Run(1);
            EXPECT_EQ(TextOf(game, "likeNumText"), language.many);
            game.SavePng(Picture("profile", form, language.tag));
            game.Press(engine::Key::Escape);
            game.Run(0.5);
            EXPECT_FALSE(game.IsShown("AccountPanel")) << "Back closes the profile";
        }

        // Each of them has played every level, and passed it.
        db.Run("INSERT INTO level_run (level, account) SELECT l.id, a.id FROM level l, account a "
               "WHERE a.id > 500000");
        // Pairs each added account with each level, so whichever level is opened below has 12,000
        // plays and as many passes. REPLACE lets the row win over one that is already there.
        db.Run("INSERT OR REPLACE INTO level_play (level, account, percent) SELECT l.id, a.id, 100 "
               "FROM level l, account a WHERE a.id > 500000");
        Localization::SetLanguage("en");
        OpenFirstHouseLevel(game);
        for (const Language& language : kLanguages) {
            // The details stay open while the language changes, so the labels have to rewrite
            // themselves without being opened again.
            Localization::SetLanguage(language.tag);
            game.Run(0.5);
            SCOPED_TRACE(fmt::format("{} in {}", engine::test::PictureNameOf(form), language.tag));
            EXPECT_EQ(TextOf(game, "GameNumText"), language.many);
            // The count goes into the translation already grouped, so this checks both the
            // sentence and the number in it.
            EXPECT_EQ(TextOf(game, "PassNumText"),
                      Localization::Translate("online_complete", {"count", std::string(language.many)}));
            game.SavePng(Picture("level_details", form, language.tag));
        }
        Localization::SetLanguage("en");
        game.Press(engine::Key::Escape);
        game.Run(0.5);
        EXPECT_FALSE(game.IsShown("GameNumText")) << "Back closes the details";
    }
}

TEST(CountsOfAmounts, AnAmountAndAShareOfAWholeSetTheirThousandsApart) {
    EXPECT_EQ(AmountText(12'000), "x12,000");
    EXPECT_EQ(AmountText("Coins", 12'000), "Coins x12,000");
    // An empty name also drops the space before the "x".
    EXPECT_EQ(AmountText("", 3), "x3") << "a reward whose item is unknown";
    // Both sides of the slash are grouped, the share as well as the whole.
    EXPECT_EQ(CountOutOf(1'200, 12'000), "1,200/12,000");
}

} // namespace
} // namespace Script
