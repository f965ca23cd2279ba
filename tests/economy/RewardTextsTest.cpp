/*
 * Checks the texts of producer levels and mails, and how a mail record becomes the data that the
 * mail panel shows. The plain TEST cases call pure text functions, while the rank names and mail
 * records run in a started game.
 */
#include "economy/mail/MailPanel.h"
#include "economy/producer/ProducerLevelPanel.h"
#include "engine/text/Localization.h"
#include "net/messages/RewardMessages.h"
#include "shell/StartedGame.h"

namespace Script {
namespace {

// The share is what the fee leaves, rounded to a whole percent: a rate of 0.125 leaves 87.5,
// written 88%. The rate itself keeps a decimal where it has one, so the same 0.125 reads 12.5%,
// and 0.1 reads 10%.
TEST(ProducerTexts, SharesAndRatesAreWrittenWithoutTrailingZeros) {
    for (const auto& [rate, share] : {std::pair(0.2f, "80%"), std::pair(0.15f, "85%"), std::pair(0.3f, "70%"),
                                      std::pair(0.125f, "88%"), std::pair(0.0f, "100%")})
        EXPECT_EQ(FeeShareText(rate), share) << rate;
    EXPECT_EQ(RateText(0.125f), "12.5%");
    EXPECT_EQ(RateText(0.1f), "10%");
    EXPECT_EQ(ProducerLevelUpPanel::GetBuilderRankRGBByLevel(-1), "");
}

class RankNames : public StartedGame {};

TEST_F(RankNames, AreInThePlayersLanguageAndEachRankHasItsOwn) {
    EXPECT_EQ(BuilderRankLabel(0), "<color=#ec8d00>X</color>");
    // A level past the last rank gives an empty label, without even the colour tags.
    EXPECT_EQ(BuilderRankLabel(11), "");
    for (const auto& [language, bronze, fifth, seventh] :
         {std::tuple("en", "Bronze", "Diamond", "Star diamond"), std::tuple("zh", "青铜", "钻石", "星钻")}) {
        engine::Localization::SetLanguage(language);
        EXPECT_EQ(BuilderRankLabel(1), fmt::format("<color=#ec8d00>{}</color>", bronze));
        EXPECT_EQ(BuilderRankLabel(5), fmt::format("<color=#3bceff>{}</color>", fifth));
        EXPECT_EQ(BuilderRankLabel(7), fmt::format("<color=#00C0FF>{}</color>", seventh));
    }
    // The language outlasts the test, so it is put back for those that follow.
    engine::Localization::SetLanguage("en");
}

TEST(MailTexts, BodiesAndDates) {
    // The body holds the six characters of the escape, not the space itself, and the text function
    // must decode them.
    EXPECT_EQ(MailBodyText("one<br>two<br/>three\\u00A0four"), "one\ntwo\nthree\u00A0four");
    EXPECT_EQ(MailDateText(0), "");
    // This is midnight UTC of 28 December 2025 in milliseconds, so a time zone west of it still
    // shows the 27th.
    EXPECT_THAT(MailDateText(1'766'880'000'000), testing::MatchesRegex(R"(\[2025\.12\.2[78]\])"));
}

class MailRecords : public StartedGame {};

TEST_F(MailRecords, DaysLeftAreWholeAndRewardsNameKnownItems) {
    MailRewardCallBackData record;
    record.Id = 7;
    // A day is 86,400,000 milliseconds. One less counts as 0 days, since the rest of the division
    // is dropped.
    for (const auto& [expires, days] : {std::pair(86'399'999LL, 0), std::pair(86'400'000LL, 1)}) {
        record.ExpireTime = expires;
        EXPECT_EQ(MailData::From(record)->LeftTime, days);
    }
    // With no rewards in the record the mail is a plain text mail.
    EXPECT_EQ(MailData::From(record)->MailTypes, MailType::TextMail);

    // Pairs of item and count. Item 1001 stands here twice and stays two rewards in the order
    // given, not one of 55.
    record.PropIdStrs = "1001:50,1004:2,1001:5";
    const Ptr<MailData> mail = MailData::From(record);
    EXPECT_EQ(mail->MailTypes, MailType::RewardMail);
    ASSERT_EQ(mail->RewardDataList.size(), 3u);
    EXPECT_EQ(mail->RewardDataList[0].Type, MailRewardDataType::Coin);
    EXPECT_EQ(mail->RewardDataList[1].Type, MailRewardDataType::ResurrectionNum);
    EXPECT_EQ(mail->RewardDataList[2].Num, 5);

    record.PropIdStrs = "1001:50,999999:1,garbage";
    EXPECT_EQ(MailData::From(record)->RewardDataList.size(), 1u)
        << "unknown items and bad pairs are left out";
}

} // namespace
} // namespace Script
