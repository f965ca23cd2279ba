/*
 * Checks the store that keeps audio files in a folder beside a JSON index of their records. A
 * record's key is its name and sum joined by an underscore, while the file is named by the sum, so
 * several records can share one file. The tests write an index or save tracks, then open the
 * folder again to see what was really kept.
 */
#include "audio/CRC32.h"
#include "audio/RemoteAudioFileManager.h"
#include "engine/files/Files.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace Script {
namespace {

using engine::Files;
using testing::ElementsAre, testing::StartsWith;

class MusicStoreTest : public engine::test::EngineTest {
public:
    // Each call makes a new store over the same folder, so it sees only what has reached the disk.
    Ptr<RemoteAudioFileManager> Open() const { return Make<RemoteAudioFileManager>(folder); }

    static Ptr<AudioSavedInfo> Track(std::string name, std::string md5) {
        const auto info = Make<AudioSavedInfo>();
        info->Name = std::move(name);
        info->Md5 = std::move(md5);
        return info;
    }

    const engine::Path folder = TempDir() / "store";
    // Must stay below folder, from which it is made: members are initialised in the order of their
    // declaration.
    const engine::Path index = folder / "audio_info.info";
    const Bytes content{1, 2, 3};
};

TEST_F(MusicStoreTest, TheSumMatchesItsCheckValueAndReadsOtherScriptsAsQuestionMarks) {
    EXPECT_EQ(CRC32::GetCRC32("123456789"), 0x0376E6E7u);
    // Question marks are counted in UTF-16 units: the first character gives one, the note beyond
    // the basic plane two.
    EXPECT_EQ(CRC32::GetCRC32("a歌🎵"), CRC32::GetCRC32("a???"));
}

TEST_F(MusicStoreTest, RecordsShareAFileUntilTheLastIsDeleted) {
    const auto store = Open();
    EXPECT_TRUE(store->SaveAudio(Track("a.mp3", "sum"), content) &&
                store->SaveAudio(Track("b.mp3", "sum"), content));
    EXPECT_FALSE(store->SaveAudio(Track("a.mp3", "sum"), content));
    EXPECT_THAT(Open()->GetAudioFileNameByMd5("sum"), ElementsAre("a.mp3", "b.mp3"));

    EXPECT_TRUE(store->DeleteAudio("a.mp3_sum"));
    EXPECT_EQ(store->GetAudioBytes("sum.mp3"), content);
    EXPECT_TRUE(store->DeleteAudio("b.mp3_sum"));
    EXPECT_FALSE(store->HasAudioFile("sum.mp3"));
}

TEST_F(MusicStoreTest, LoadingRepairsKeysAndIdsAndLeavesOutWhatIsNotSet) {
    Files::Replace(
        index,
        R"({"x": {"Name": "a.ogg", "Md5": "m", "AudioResourceId": 5, "AudioFileType": 4, "creator": "c"},
                              "y": {"Name": "b.ogg", "Md5": "n", "AudioResourceId": 6}})");
    // The key is rebuilt from name and sum. The record of type 4 keeps its id 5, while the one
    // without a type has its 6 replaced by the negated sum of its key, widened to 64 bits first so
    // that it cannot wrap.
    EXPECT_EQ(Open()->GetAudioInfo("b.ogg_n")->AudioResourceId, -std::int64_t{CRC32::GetCRC32("b.ogg_n")});
    EXPECT_THAT(
        *Files::ReadText(index),
        StartsWith(
            R"({"a.ogg_m":{"AudioResourceId":5,"Name":"a.ogg","Length":0,"Size":0,"Md5":"m","creator":"c",)"
            R"("StartTime":0.0,"EndTime":0.0,"AudioFileType":4},"b.ogg_n":)"));
}

TEST_F(MusicStoreTest, ABrokenIndexGivesWhatCameBeforeTheFaultAndIsLeftAlone) {
    // In the last case both records have an empty name and sum and so the same key, which leaves
    // one.
    for (const auto& [text, count] :
         {std::pair("{", 0), {"[]", 0}, {R"({"x": {}, "y": null})", 1}, {R"({"x": {}, "y": {}})", 1}}) {
        Files::Replace(index, text);
        EXPECT_EQ(Open()->GetAudioInfoList().Count(), count) << text;
        EXPECT_EQ(Files::ReadText(index), text);
    }
}

TEST_F(MusicStoreTest, ASumThatIsNoPlainNameReachesNoFile) {
    // This file does exist beside the store's folder, so the checks at the end fail to reach it
    // because of its name, not because it is missing.
    Files::Replace(TempDir() / "secret", "text");
    const auto store = Open();
    for (const char* md5 : {"../escaped", "/tmp/escaped", "audio_info.info"})
        EXPECT_FALSE(store->SaveAudio(Track("a", md5), content)) << md5;
    EXPECT_FALSE(store->HasAudioFile("../secret") || store->GetAudioBytes("../secret"));
}

} // namespace
} // namespace Script
