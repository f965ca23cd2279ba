/*
 * Exercises the small helpers for ids, times, texts, files, encodings, sprites, grid lines and
 * copies of components, mostly by comparing a call with a fixed result. The tests share no state
 * beyond the engine fixture, and its clock and temporary folder stand in for the real ones. Many
 * cases are inputs that cannot be used, because the helpers differ in how they answer: some throw,
 * while others return zero, null, false or the text unchanged.
 */
#include "core/utils/Containers.h"
#include "core/utils/ExtensionMethods.h"
#include "core/utils/IDGenerator.h"
#include "core/utils/ImageUtil.h"
#include "core/utils/InputLimitTool.h"
#include "core/utils/RenderUtil.h"
#include "core/utils/SystemUtil.h"
#include "core/utils/TimeUtil.h"
#include "core/utils/UtilString.h"
#include "core/widgets/Spinners.h"
#include "engine/files/Files.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/ui/InputField.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace ZemCore {
namespace {

using namespace std::chrono_literals;
using engine::Files, engine::Time, testing::ElementsAre;
using UtilsTest = engine::test::EngineTest;

TEST_F(UtilsTest, IdentifiersPackTheTimeAndKeepGrowingWithinAFrame) {
    // The half millisecond is dropped and the time part comes out as 1. With 3 shifted by 17 and 1
    // by 12, the id is 4194304 + 393216 + 4096 = 4591616, and the twelve low bits start at 0.
    Time::SetUtcNow(std::chrono::system_clock::time_point(687888001021ms + 500us));
    IDGenerator::Generate(1, 3);
    std::int64_t last = IDGenerator::GetId();
    EXPECT_EQ(last, (1 << 22) + (3 << 17) + (1 << 12));
    // Twelve bits hold 4096 values, fewer than the 10,000 ids drawn here, so the ids must keep
    // growing after the low bits are used up.
    for (int i = 0; i < 10'000; ++i) {
        const std::int64_t next = IDGenerator::GetId();
        ASSERT_GT(next, std::exchange(last, next));
    }
    // A clock set back could lead to ids that were already given out, so the generator throws.
    Time::SetUtcNow(Time::UtcNow() - 1s);
    EXPECT_THROW(IDGenerator::GetId(), engine::Error);
    // Each of the two numbers has five bits, 0 to 31, and both arguments are out of range.
    EXPECT_THROW(IDGenerator::Generate(32, -1), engine::Error);
}

TEST_F(UtilsTest, TimesAreFormattedAndParsed) {
    EXPECT_EQ(TimeUtil::GetTimeFormat(3661), "01:01:01");
    EXPECT_EQ(TimeUtil::GetMinuteTimeFormat(6000), "100:00");
    EXPECT_EQ(UtilTime::MusicLengthBySecond(75.5f), "01:15");
    // 2 * 60 + 5 = 125. A third part, a part that is no number, and minutes whose seconds overflow
    // an int all give 0.
    for (const auto& [text, seconds] :
         {std::pair("2:05", 125), {"2:05:01", 0}, {"x:05", 0}, {"2000000000:1", 0}})
        EXPECT_EQ(UtilTime::MinuteAndSecondTextConvertToSecond(text), seconds) << text;
}

TEST_F(UtilsTest, TextsAreCutSplitAndChecked) {
    // Text is kept while its width stays below the limit, and a Chinese character counts as two.
    // With a limit of 4 the first character makes 2 and the second would reach 4, so one is left.
    // The suffix is not counted, and is added only when something was cut.
    EXPECT_EQ(UtilString::Substring("abcdef", 3), "ab");
    EXPECT_EQ(UtilString::Substring("ab", 3, "..."), "ab");
    EXPECT_EQ(UtilString::Substring("中文字", 4, "..."), "中...");
    // Entries come out last first. One without a name is dropped here, and one without a colon is
    // dropped by GetMyTagPoint, which splits at the first colon only.
    EXPECT_THAT(UtilString::GetMyTagTexts("a:1,b:2,:3"), ElementsAre("b", "a"));
    EXPECT_THAT(UtilString::GetMyTagPoint("a:1,b,c:3"), ElementsAre("3", "1"));
    EXPECT_THAT(UtilString::GetMyTagPoint("start:20:30"), ElementsAre("20:30"));
    // The 1 skips the heading row, the comment line is left out, and either separator ends a cell.
    EXPECT_THAT(*TableUtil::GetTableString("head\r\n// note\r\na,b;c\r\n", 1, "", ",;"),
                ElementsAre(ElementsAre("a", "b", "c")));
    // Blanks around a name are accepted, blanks inside it are not.
    EXPECT_TRUE(AccountUtil::IsUserNameMatch(" 名abc_1 "));
    EXPECT_FALSE(AccountUtil::IsUserNameMatch("a b") || AccountUtil::IsUserNameMatch(""));
}

TEST_F(UtilsTest, AnInputLimitCountsChineseTwice) {
    const auto field = Spawn(R"({"components": {"RectTransform": {}, "InputField": {"label": "Label"}},
        "children": [{"name": "Label", "components": {"RectTransform": {}, "Text": {}}}]})")
                           ->GetComponent<engine::InputField>();
    Make<InputLimitTool>(field, 4)->Install();
    // The first character takes 2 and "a" makes 3. The second Chinese character would make 5 and
    // is skipped, "b" fills the limit of 4, and "c" finds no room. Characters are judged one by
    // one, so a later narrow one can still fit.
    field->Enter("中a文bc");
    EXPECT_EQ(field->GetText(), "中ab");
    // The new text replaces the selected character, so the width falls from 4 to 3.
    field->SetSelection(0, 1);
    field->Enter("x");
    EXPECT_EQ(field->GetText(), "xab");
}

TEST_F(UtilsTest, AFolderCopySkipsExtensionsAndReportsAFailureAtAnyDepth) {
    const engine::Path from = TempDir() / "from", to = TempDir() / "to";
    for (const char* name : {"a.txt", "b.tmp", "sub/c.txt", "sub/d.bak"})
        Files::Replace(from / name, "12345");
    EXPECT_TRUE(SystemUtil::CopyDirectory(from, to, ".tmp;.bak"));
    EXPECT_THAT(Files::Below(to), ElementsAre("a.txt", "sub/c.txt"));
    // Two files of five bytes each.
    EXPECT_EQ(SystemUtil::GetDirectorySize(to), 10);

    // This makes a folder named c.txt where the copy has to write a file. The failure happens one
    // level down and must still reach the caller.
    Files::Replace(TempDir() / "blocked/sub/c.txt/in_the_way", "");
    EXPECT_FALSE(SystemUtil::CopyDirectory(from, TempDir() / "blocked"));
    EXPECT_FALSE(SystemUtil::CopyDirectory(TempDir() / "absent", to));
}

TEST_F(UtilsTest, TextsSurviveEncodingAndPacking) {
    // In this encoding the character is the two bytes 2D 4E, which Base64 writes as LU4=. An
    // unknown encoding hands the text back as it was.
    EXPECT_EQ(SystemUtil::EncodeBase64("中", "utf-16le"), "LU4=");
    EXPECT_EQ(SystemUtil::DecodeBase64("LU4=", "utf-16le"), "中");
    EXPECT_EQ(SystemUtil::EncodeBase64("abc", "no such encoding"), "abc");
    EXPECT_EQ(ZipUtil::DecompressString(ZipUtil::CompressString("沼泽 marsh")), "沼泽 marsh");
    EXPECT_THROW(SystemUtil::GetMD5HashFromFile(TempDir() / "absent"), engine::Error);
}

TEST_F(UtilsTest, ASpriteTakesItsPicturesSizeOrElseTheGivenOne) {
    // A picture that can be read brings its own size. Unreadable bytes still give a sprite, of the
    // requested size, whereas a missing file gives none.
    EXPECT_EQ(ImageUtil::CreateSprite(engine::Picture({6, 4}).EncodePng(), 1, 1)->PixelSize(), Vec2(6, 4));
    EXPECT_EQ(ImageUtil::CreateSprite(Bytes{1, 2, 3}, 8, 9)->PixelSize(), Vec2(8, 9));
    EXPECT_FALSE(ImageUtil::CreateSprite(TempDir() / "absent", Rect{0, 0, 8, 8}));
}

TEST_F(UtilsTest, LinesAndSurfaces) {
    List<Vec2> cells;
    // On the way to (3, 1) the line is at 1/3 and then 2/3 of a row, which round to 0 and 1. Each
    // call starts the list afresh, and equal ends give a single cell.
    RenderUtil::LinePath(0, 0, 3, 1, cells);
    EXPECT_THAT(cells, ElementsAre(Vec2(0, 0), Vec2(1, 0), Vec2(2, 1), Vec2(3, 1)));
    RenderUtil::LinePath(0, 0, -1, -2, cells);
    EXPECT_THAT(cells, ElementsAre(Vec2(0, 0), Vec2(-1, -1), Vec2(-1, -2)));
    RenderUtil::LinePath(2, 2, 2, 2, cells);
    EXPECT_THAT(cells, ElementsAre(Vec2(2, 2)));

    const auto box = Spawn(R"({"position": [10, 0, 0], "components": {"BoxCollider": {"size": [4, 2, 1]}}})");
    EXPECT_EQ(CollideUtil::ClosestPointOnSurface(box->GetComponent<engine::Collider>(), {11, 0.5f, 0}),
              Vec3(12, 0.5f, 0));
}

TEST_F(UtilsTest, CopiesTakeTheDescribedFields) {
    const auto original =
        Spawn(R"({"components": {"RotationSelf": {"speed": 3}}})")->GetComponent<RotationSelf>();
    const auto target = SceneObject::Create("copy");
    EXPECT_EQ(ExtensionMethods::AddComponent(target, original)->speed, 3);
    // The two components are of different types, so there is nothing to copy and the result is
    // null.
    EXPECT_FALSE(ExtensionMethods::GetCopyOf(target->AddComponent<engine::BoxCollider>(), original));

    const UDictionary<int, UTuple<int, std::string>> map{{{4, {1, "a"}}}};
    EXPECT_EQ(engine::ToJsonText(ExtensionMethods::DeepClone(map)),
              R"({"keys":[4],"values":[{"Item1":1,"Item2":"a"}]})");
}

} // namespace
} // namespace ZemCore
