/*
 * Puts files, folders, archives, compressed data, preferences, protected values and bundles
 * through both good and damaged input. Most tests work in the fixture's temporary folder and look
 * at what is left on disk, since a failure must leave the old content or nothing rather than a
 * part of the new. Restart() makes the stores read their files again, which separates what was
 * written from what was merely remembered.
 */
#include "engine/assets/Bundle.h"
#include "engine/base/Run.h"
#include "engine/files/Archive.h"
#include "engine/files/Compression.h"
#include "engine/files/Preferences.h"
#include "engine/files/ProtectedStore.h"
#include "engine/text/Localization.h"
#include "support/Allocations.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

#include <sys/resource.h>

#include <csignal>

namespace engine {
namespace {

using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::Not, testing::ThrowsMessage;
using Disk = test::EngineTest;

TEST_F(Disk, AFileKeepsItsOldContentWhenTheDiskIsFull) {
    const Path file = TempDir() / "levels/data";
    Files::Replace(file, "old");

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit full{100, limit.rlim_max};
    // The file size limit of 100 bytes stands in for a full disk. Going over it raises SIGXFSZ,
    // which would end the process unless ignored; ignored, the write fails with an error. The
    // limit holds for the whole process, so it is lifted again before the checks. The hard limit
    // is kept, or it could not be raised back.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const bool written = Files::TryReplace(file, std::string(1000, 'x'));
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_FALSE(written);
    EXPECT_THAT(LogText(), HasSubstr("cannot write"));
    EXPECT_EQ(Files::ReadText(file), "old");
    // Nothing half written may stay beside the file.
    EXPECT_THAT(Files::Below(TempDir() / "levels"), ElementsAre("data"));
}

TEST_F(Disk, AFolderWrittenAsideTakesTheOldOnesPlaceWhole) {
    const Path folder = TempDir() / "levels/9", written = TempDir() / "arriving/9-1";
    Files::Replace(folder / "data", "old");
    Files::Replace(folder / "image/only-in-the-old", "old");
    Files::Replace(written / "data", "new");
    Files::Replace(written / "image/thumb", "new");

    const std::optional<Path> old = Files::ReplaceFolder(folder, written);
    EXPECT_THAT(Files::Below(folder), ElementsAre("data", "image/thumb"));
    EXPECT_EQ(Files::ReadText(folder / "data"), "new");
    // The old one whole beside where the new one was written, for the caller to remove.
    ASSERT_TRUE(old);
    EXPECT_EQ(old->parent_path(), TempDir() / "arriving");
    EXPECT_THAT(Files::Below(TempDir() / "arriving"),
                ElementsAre(old->filename() / "data", old->filename() / "image/only-in-the-old"));
    // Into a place where there was none, and never from a folder that is not there.
    EXPECT_FALSE(Files::ReplaceFolder(TempDir() / "levels/10", folder));
    EXPECT_EQ(Files::ReadText(TempDir() / "levels/10/data"), "new");
    // The call before took levels/9 away to levels/10, so there is no folder to bring now, and the
    // one in place must survive the attempt.
    EXPECT_THAT([&] { (void)Files::ReplaceFolder(TempDir() / "levels/10", folder); },
                ThrowsMessage<Error>(HasSubstr("cannot put")));
    EXPECT_EQ(Files::ReadText(TempDir() / "levels/10/data"), "new");
}

TEST(Names, FromOutsideStayInTheirFolder) {
    using namespace std::string_view_literals;
    // The suffix keeps the full length of "a\0b"; as a plain C string it would end after the "a"
    // and pass as a good name.
    for (const std::string_view name :
         {""sv, "."sv, "./"sv, ".."sv, "/etc/passwd"sv, "a/../../b"sv, "..\\b"sv, "a\0b"sv})
        EXPECT_FALSE(Files::Confine("root", name)) << name;
    // Backslashes count as separators and a "." step is dropped, while two dots inside a longer
    // name are harmless.
    EXPECT_EQ(Files::Confine("root", "image\\./a..b.qvt"), "root/image/a..b.qvt");
    EXPECT_TRUE(Files::IsPlainName("a.mp3"));
    EXPECT_FALSE(Files::IsPlainName("audio/a.mp3"));
}

TEST_F(Disk, AnArchiveUnpacksWholeOrNotAtAll) {
    const Bytes zeros(100'000);
    const Bytes good = Archive::Pack({{"a", {1, 2, 3}}, {"sub/b", zeros}, {"empty", {}}});
    Bytes damaged = good;
    // The length stays right, so a check of the size alone would not notice.
    damaged[32] ^= 0xFF;

    const Path out = TempDir() / "root/out";
    const auto refuses = [&](const Bytes& archive, ArchiveLimits limits, const char* message) {
        EXPECT_THAT([&] { Archive::Unpack(archive, out, limits); }, ThrowsMessage<Error>(HasSubstr(message)));
    };
    refuses({}, {}, "damaged");
    refuses(Bytes(good.begin(), good.end() - 30), {}, "damaged");
    refuses(damaged, {}, "damaged");
    // A good entry comes first, and it must not be written either.
    refuses(Archive::Pack({{"a", {1}}, {"../escape", {1}}}), {}, "leave its folder");
    refuses(good, {.totalBytes = 50'000}, "more than is allowed");
    refuses(good, {.entries = 2}, "more entries");
    // Looks one level above the target, where "../escape" would have landed.
    EXPECT_THAT(Files::Below(TempDir() / "root"), IsEmpty());

    Archive::Unpack(good, out);
    EXPECT_THAT(Files::Below(out), ElementsAre("a", "empty", "sub/b"));
    EXPECT_EQ(Files::Read(out / "sub/b"), zeros);
}

TEST_F(Disk, AnArchiveFileUnpacksABlockAtATimeWithItsLastEntryLast) {
    const Bytes large(8 << 20, 7);
    const Path archive = TempDir() / "package.zip", out = TempDir() / "root/out";
    Files::Replace(archive, Archive::Pack({{"version", {9}}, {"big", large}, {"sub/small", {1, 2}}}));

    List<std::string> before;
    // Drops the peak reached so far, so that the next reading covers the unpacking alone. It must
    // stay under 1 MiB although one entry has 8 MiB.
    test::TakePeakBytesInUse();
    const std::ptrdiff_t held = test::BytesInUse();
    // The callback runs before each entry and sees what is on disk by then. "version" is packed
    // first but written last, so its presence tells that all the others are there.
    Archive::UnpackFile(archive, out, "version", [&] {
        std::string names;
        for (const Path& name : Files::Below(out))
            names += (names.empty() ? "" : " ") + name.generic_string();
        before.push_back(names);
        return true;
    });
    if (test::AllocationsAreCounted()) EXPECT_LT(test::TakePeakBytesInUse() - held, 1 << 20);
    EXPECT_THAT(before, ElementsAre("", "big", "big sub/small"));
    EXPECT_EQ(Files::Read(out / "big"), large);
    EXPECT_EQ(Files::Read(out / "version"), Bytes{9});

    // Stopped, it keeps what it wrote and leaves the last entry out; a bad name writes nothing at all.
    const Path again = TempDir() / "again";
    EXPECT_THAT(
        [&] { Archive::UnpackFile(archive, again, "version", [&] { return Files::Below(again).empty(); }); },
        ThrowsMessage<Error>(HasSubstr("stopped")));
    EXPECT_THAT(Files::Below(again), ElementsAre("big"));
    Files::Replace(archive, Archive::Pack({{"a", {1}}, {"../escape", {1}}}));
    EXPECT_THAT([&] { Archive::UnpackFile(archive, TempDir() / "bad"); },
                ThrowsMessage<Error>(HasSubstr("leave its folder")));
    EXPECT_FALSE(Files::Exists(TempDir() / "bad"));
    EXPECT_THAT([&] { Archive::UnpackFile(TempDir() / "missing.zip", out); },
                ThrowsMessage<Error>(HasSubstr("cannot read")));
}

TEST(Compressed, DataRoundTripsWithinItsLimit) {
    const Bytes plain(200'000, 7);
    for (const auto format : {Compression::Format::Gzip, Compression::Format::RawDeflate}) {
        const Bytes packed = Compression::Compress(plain, format);
        EXPECT_EQ(Compression::Decompress(packed, format), plain);
        EXPECT_THROW(Compression::Decompress(packed, format, 1000), Error);
        EXPECT_THROW(Compression::Decompress(std::span(packed).first(packed.size() / 2), format), Error);
        // Scanned a block at a time, the same bytes come, within the same limit.
        Bytes scanned;
        std::size_t largestBlock = 0;
        // The limit is the exact size, which must pass; one byte less is refused below.
        Compression::Scan(packed, format, plain.size(), [&](std::span<const std::uint8_t> block) {
            scanned.insert(scanned.end(), block.begin(), block.end());
            largestBlock = std::max(largestBlock, block.size());
        });
        EXPECT_EQ(scanned, plain);
        // Shows that the data came in several blocks and not as a whole.
        EXPECT_LT(largestBlock, plain.size() / 4);
        EXPECT_THROW(Compression::Scan(packed, format, plain.size() - 1, [](auto) {}), Error);
        EXPECT_THROW(
            Compression::Scan(std::span(packed).first(packed.size() / 2), format, plain.size(), [](auto) {}),
            Error);
    }
}

TEST_F(Disk, PreferencesAndSecretsOutlastARestart) {
    Preferences::SetFloat("volume", 0.3f);
    ProtectedStore::Set("password", "will-o-the-wisp");
    Restart();
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.3f);
    // A value of another type counts as absent, so the default is returned.
    EXPECT_EQ(Preferences::GetString("volume", "none"), "none");
    EXPECT_EQ(ProtectedStore::Get("password"), "will-o-the-wisp");

    for (const Path& name : Files::Below(TempDir() / "protected")) {
        const Path file = TempDir() / "protected" / name;
        using std::filesystem::perms;
        EXPECT_EQ(status(file).permissions(), perms::owner_read | perms::owner_write);
        std::string content = Files::ReadText(file).value();
        EXPECT_THAT(content, Not(HasSubstr("wisp")));
        // The key stays whole, so the flipped byte in the content must be what makes Get() return
        // nothing. A damaged value is refused and not returned altered.
        if (name != "key") content.back() ^= 1;
        Files::Replace(file, content, Files::Access::OwnerOnly);
    }
    EXPECT_EQ(ProtectedStore::Get("password"), std::nullopt);

    Files::Replace(TempDir() / "preferences.json", "{garbage");
    // Unreadable preferences must not stop the start; it goes on with none.
    Restart();
    EXPECT_FALSE(Preferences::Has("volume"));
}

TEST_F(Disk, TheLanguageIsKeptInThePreferencesOfTheDataRoot) {
    Localization::SetLanguage("zh");
    // Stored under the longer tag, yet LanguageCode() gives the short form again after the
    // restart.
    EXPECT_THAT(Files::ReadText(TempDir() / "preferences.json").value_or(""), HasSubstr("zh-Hans"));
    Restart();
    EXPECT_EQ(Localization::LanguageCode(), "zh");
}

TEST(Preferences, AreWrittenNowhereOutsideAGame) {
    const test::TempFolder folder;
    const Path before = std::filesystem::current_path();
    // A write to a relative path would land in this empty folder and be seen. The old directory is
    // restored before the checks and before the folder is removed.
    std::filesystem::current_path(folder.Path());
    Localization::SetLanguage("zh");
    Preferences::SetFloat("volume", 0.3f);
    std::filesystem::current_path(before);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.3f) << "they last as long as the run";
    EXPECT_THAT(Files::Below(folder.Path()), IsEmpty());
    // Ends the run here, as the preferences set above last as long as it does.
    EndRun();
}

TEST_F(Disk, ABundleThatIsCutShortDoesNotOpen) {
    const Bytes bytes = Bundle::Encode({{"blob", "one", {1, 2, 3}}});
    Files::Replace(TempDir() / "whole", bytes);
    // One byte is missing, the smallest cut there is, and Open() has to answer with null, as it
    // does for a missing file.
    Files::Replace(TempDir() / "short", std::span(bytes).first(bytes.size() - 1));
    EXPECT_EQ(Bundle::Open(TempDir() / "whole")->Read("blob", "one"), Bytes({1, 2, 3}));
    EXPECT_FALSE(Bundle::Open(TempDir() / "short"));
    EXPECT_FALSE(Bundle::Open(TempDir() / "missing"));
}

} // namespace
} // namespace engine
