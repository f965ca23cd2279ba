/*
 * Checks how the game's configuration tables are read from JSON and searched. A test usually turns
 * a short text into a table through Read and then asks the table's lookup methods, so the handling
 * of repeated keys while reading is covered along with the answers. The tables differ on
 * purpose-relevant points such as which of two equal entries counts and what a missing one gives,
 * so a rule seen in one must not be assumed for another.
 */
#include "physics/settings/BlockSettings.h"
#include "physics/settings/PhysicsPlayerSettings.h"
#include "shell/config/tables/AdConfigData.h"
#include "shell/config/tables/AnimationConfigData.h"
#include "shell/config/tables/AudioConfigData.h"
#include "shell/config/tables/BossConfigData.h"
#include "shell/config/tables/CustomSkinCompressCoefficientData.h"
#include "shell/config/tables/EditSourcePageListData.h"
#include "shell/config/tables/GameSettingConfigData.h"
#include "shell/config/tables/PhysicConfigData.h"
#include "shell/config/tables/PortraitConfigData.h"
#include "shell/config/tables/ShareConfigData.h"
#include "support/EngineTest.h"

namespace Script {
namespace {

using testing::ElementsAre;
using Tables = engine::test::EngineTest;

// Errors in a table's content come out of this call, before any lookup, which is what the
// EXPECT_THROW checks rely on.
template <class T>
Ptr<T> Read(std::string_view json) {
    return engine::FromJsonText<Ptr<T>>(json);
}

TEST_F(Tables, EachTableTreatsARepeatedKeyInItsOwnWay) {
    const auto portraits =
        Read<PortraitConfigData>(R"({"datas": [{"Id": 5, "Name": "a"}, {"Id": 5, "Name": "b"}]})");
    // The first of two portraits with the same id counts. The key is a text that has to match as a
    // whole, so 5x does not find portrait 5.
    EXPECT_EQ(portraits->GetPortrait("5")->Name, "a");
    EXPECT_FALSE(portraits->GetPortrait("5x"));

    const auto palette = Read<EditSourcePageListData>(
        R"({"SourceList": [{"SrcId": 5, "Info": "a"}, {"SrcId": 5, "Info": "b"}]})");
    // Here the later entry replaces the earlier one.
    EXPECT_EQ(palette->FindItemData(5)->Info, "b");

    EXPECT_THROW(Read<BossConfigData>(R"({"BossList": [{"SrcId": 5}, {"SrcId": 5}]})"), engine::Error);

    // The second entry repeats the id 1 and is left out, so its type b is not found. A type
    // repeated under a different id is an error instead.
    EXPECT_FALSE(
        Read<AdConfigData>(R"({"datas": [{"id": 1, "type": "a"}, {"id": 1, "type": "b"}]})")->GetData("b"));
    EXPECT_THROW(Read<AdConfigData>(R"({"datas": [{"id": 1, "type": "a"}, {"id": 2, "type": "a"}]})"),
                 engine::Error);

    const auto shares = Read<ShareConfigData>(R"({"datas": [{"Id": 1, "ShareType": 2, "ShareChannelType": 2},
        {"Id": 2, "ShareType": 1, "ShareChannelType": 2}, {"Id": 3, "ShareType": 1, "ShareChannelType": 2}]})");
    // The outer key is the share type and the inner one the channel. Entries 2 and 3 agree in
    // both, and the first of them is kept; entry 1 has the same channel but another type.
    EXPECT_EQ(shares->GetShareDatas(1).At(2)->Id, 2);
}

TEST_F(Tables, PalettePagesFollowTheirFirstEntriesAndLeaveOutTheStore) {
    const auto palette = Read<EditSourcePageListData>(R"({"storePages": [1], "SourceList": [
        {"PageId": 3, "PageName": "first", "levelMode": 6}, {"PageId": 1}, {"PageId": 3, "PageName": "second"}, {"PageId": 2}]})");
    // The pages first appear in the order 3, 1, 2, and page 1 belongs to the store, which leaves 3
    // and 2. Page 3 takes its name from its first entry but collects both.
    EXPECT_THAT(palette->GetPageNumList(), ElementsAre(3, 2));
    EXPECT_EQ(palette->GetPageData(3)->PageName, "first");
    EXPECT_EQ(palette->GetPageData(3)->Data.Count(), 2);

    // The modes are a set of bits: 6 has two of them set, which stand for Parkour and Free here.
    const LevelModeSupport modes = palette->SourceList[0]->levelMode;
    EXPECT_TRUE(Supports(modes, LevelMode::Parkour) && Supports(modes, LevelMode::Free));
    EXPECT_FALSE(Supports(modes, LevelMode::Shooter) || Supports(modes, LevelMode::None));
}

TEST_F(Tables, SoundsResolveByOwnerAndOccasion) {
    const auto audio = Read<AudioConfigData>(R"({"Datas": [{"Id": 1, "Path": "hop"}], "blockAudios": [
        {"SourceId": 7, "items": [{"Event": "Enter", "AudioSourceId": 1}]},
        {"SourceId": 7, "items": [{"Event": "Down", "AudioSourceId": 1}]}]})");
    // Source 7 is listed twice and only its first list counts, so Enter leads to sound 1 and its
    // path, while Down from the second list is not found.
    EXPECT_EQ(audio->GetBlockEvent(7, BlockAudioEvent::Enter)->Path, "hop");
    EXPECT_FALSE(audio->GetBlockEvent(7, BlockAudioEvent::Down));
    EXPECT_FALSE(audio->GetBlockEvent(8, BlockAudioEvent::Enter));
    EXPECT_THROW(Read<AudioConfigData>(R"({"uiAudios": [{"Event": "CLICK", "AudioSourceId": 1}]})"),
                 engine::Error);
}

TEST_F(Tables, LookupsOutsideATableFallBack) {
    const auto animations = Read<AnimationConfigData>(
        R"({"datas": [{"Id": 0, "animations": [{"Action": "Jump", "Length": 2}]}]})");
    // There is no entry with the id 9, so the animations of entry 0 are used.
    EXPECT_EQ(animations->GetAnmaitonDictionary(9).At(AnimationStateDefine::Jump)->Length, 2);

    const auto shrinking = Read<CustomSkinCompressCoefficientData>(
        R"({"datas": [{"size": 512, "coefficient": 2}, {"size": 1024, "coefficient": 4}]})");
    EXPECT_EQ(shrinking->GetCoefficient(1024), 4);
    // A size without an entry of its own gets the coefficient of 512, not that of the larger 1024.
    EXPECT_EQ(shrinking->GetCoefficient(800), 2);

    const auto physics =
        Read<PhysicConfigData>(R"({"ConfigItems": [{"SrcId": 1, "ModeConfigList": [{}, {}]}]})");
    // The list is searched by level mode. Its two entries are enough for Free, while Shooter and
    // None have none and give an empty result instead of an error.
    EXPECT_TRUE(physics->GetConfigData(1, LevelMode::Free));
    EXPECT_FALSE(physics->GetConfigData(1, LevelMode::Shooter));
    EXPECT_FALSE(physics->GetConfigData(1, LevelMode::None));

    // Made without any JSON, so the answers below come from the values that the type itself brings
    // along.
    const auto settings = Make<GameSettingConfigData>();
    EXPECT_EQ(settings->GetResolution(1), Vec2(1600, 900));
    EXPECT_EQ(settings->GetResolution(3), Vec2(1920, 1080));
    EXPECT_EQ(settings->GetFrameRate(-1), 1);

    // The error has to be announced before the call that reports it. The call still returns a
    // usable speed.
    ExpectError("没有该速度等级");
    EXPECT_EQ(Make<PhysicsPlayerSettings>()->GetSpeed(5), 10);
}

TEST_F(Tables, ASideMaskReadsItsDigitsFromTheLowestBit) {
    const auto visuals =
        Read<PhysicsContinuousSettings>(R"({"Position0100": 7, "Position1101": 9})")->PositionList();
    // The digits are read from left to right as bits 0 to 3. In 0100 only the second digit is set,
    // which is bit 1 and so 0b0010; 1101 sets bits 0, 1 and 3, which is 0b1011.
    EXPECT_EQ(visuals[0b0010], 7);
    EXPECT_EQ(visuals[0b1011], 9);
}

} // namespace
} // namespace Script
