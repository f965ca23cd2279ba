/*
 * Checks text from its bytes up to the label on the screen: decoding and number parsing, patterns,
 * the breaking of lines, and labels that follow the language. The plain tests call static
 * functions and need no engine, while those of the fixture lay text out and read the glyphs back.
 * Lines turns a layout into one string for each line, so that a test can state its breaks as text.
 */
#include "engine/ui/Text.h"
#include "engine/text/Localization.h"
#include "engine/text/Pattern.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Unicode.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Unicode, MalformedBytesBecomeReplacementCharacters) {
    // A broken sequence gives one replacement character for its whole length, as the overlong pair
    // C0 AF and the surrogate ED A0 80 show, and the letter after a cut one is kept. Two bytes
    // that belong to no common sequence give two.
    const std::pair<std::string, std::u32string> cases[] = {
        {"a沼😀", U"a沼😀"},         {"a\xE6\xB2z", U"a\uFFFDz"},   {"\xC0\xAF", U"\uFFFD"},
        {"\xED\xA0\x80", U"\uFFFD"}, {"\x80\xF0", U"\uFFFD\uFFFD"},
    };
    for (const auto& [bytes, expected] : cases) EXPECT_TRUE(unicode::Decode(bytes) == expected) << bytes;
    EXPECT_EQ(unicode::Encode(U"aé沼😀"), "aé沼😀");
    EXPECT_EQ(unicode::Trim("\u3000 a b\n"), "a b");
}

TEST(Unicode, ANumberMustBeTheWholeText) {
    EXPECT_EQ(unicode::ParseInt(" +12 "), 12);
    EXPECT_EQ(unicode::ParseFloat("-.5"), -0.5f);
    // The last one is one more than the largest 32-bit integer, so an overflow fails instead of
    // wrapping round.
    for (const char* text : {"", "1x", "+-1", "1.5", "2147483648"})
        EXPECT_FALSE(unicode::ParseInt(text)) << text;
    for (const char* text : {"nan", "inf", "1e99", "1,5"}) EXPECT_FALSE(unicode::ParseFloat(text)) << text;
    EXPECT_EQ(unicode::FormatFloat(0.1f + 0.2f), "0.3");
    EXPECT_EQ(unicode::FormatFixed(-0.001, 2), "0.00");
}

TEST(Pattern, CoversEveryScriptAndReplacesGroups) {
    EXPECT_TRUE(Pattern(R"(^[\w-\.]+$)").Matches("沼泽-a.1"));
    EXPECT_FALSE(Pattern(R"(^\w+$)").Matches("a\xFF"));
    // The first group takes "h", the greedy second one gives "n" back to the third, and the fourth
    // takes "@marsh". The "!" lies outside the match and stays.
    EXPECT_EQ(Pattern(R"((\w?)(\w+)(\w)(@\w+))").Replace("heron@marsh!", "$1****$3$4"), "h****n@marsh!");
    EXPECT_THAT(Pattern(",+").Split("a,,b,"), ElementsAre("a", "b", ""));
    // An empty match is found before and after the one character. Stepping by bytes would find
    // four, as the character has three bytes.
    EXPECT_EQ(Pattern("x*").FindAll("沼").Count(), 2);
    EXPECT_THROW(Pattern("("), Error);
}

class TextTest : public test::EngineTest {
protected:
    static List<std::string> Lines(std::string_view text, TextStyle style, Vec2 box) {
        List<std::string> lines;
        for (const TextLayout::Glyph& glyph : TextLayout::Of(text, style, {0, 0, box.x, box.y}).glyphs) {
            // Glyphs have to come in the order of their lines, since a smaller line number would
            // cut off lines already gathered. A line without a glyph becomes an empty string.
            lines.resize(glyph.line + 1);
            lines.back() += unicode::Encode(glyph.codePoint);
        }
        return lines;
    }
};

TEST_F(TextTest, LinesBreakBetweenWordsAndIdeographsButNotBeforePunctuationOrALoneIdeograph) {
    const TextStyle wrapped{.size = 10, .wrap = true};
    EXPECT_THAT(Lines("moss and reeds\nfog", wrapped, {50, 99}), ElementsAre("moss and ", "reeds\n", "fog"));
    // At size 10 an ideograph is 10 wide, so four fit in 40. The comma may not start the second
    // line and takes the fourth ideograph down with it.
    EXPECT_THAT(Lines("沼泽提灯，夜色", wrapped, {40, 99}), ElementsAre("沼泽提", "灯，夜色"));
    // A paragraph does not end on a line of one ideograph; a line after a break of the text's own may.
    EXPECT_THAT(Lines("沼泽提灯夜。", wrapped, {40, 99}), ElementsAre("沼泽提", "灯夜。"));
    EXPECT_THAT(Lines("沼泽提灯夜\n沼泽提灯", wrapped, {40, 99}),
                ElementsAre("沼泽提", "灯夜\n", "沼泽提灯"));
    EXPECT_THAT(Lines("沼泽\n灯", wrapped, {40, 99}), ElementsAre("沼泽\n", "灯"));
    // A word joiner keeps a word of ideographs whole, and shows nothing itself.
    EXPECT_THAT(Lines("踩在节\u2060拍上。", wrapped, {40, 99}), ElementsAre("踩在", "节拍上。"));
    EXPECT_THAT(Lines("踩在节\u2060拍上", wrapped, {30, 99}), ElementsAre("踩在", "节拍上"));
    // A height of 13 has room for one line of size 10, so the rest of the text gives way to the
    // ellipsis.
    EXPECT_THAT(Lines("沼泽提灯夜色", {.size = 10, .wrap = true, .ellipsis = true}, {40, 13}),
                ElementsAre(testing::EndsWith("…")));
}

TEST_F(TextTest, ChineseMarksAreFullWidthAndNoLineEndsOnAnOpeningOneOrStartsOnAClosingOne) {
    const TextStyle wrapped{.size = 10, .wrap = true};
    const std::pair<std::string, List<std::string>> cases[] = {
        // A short quoted name stays whole, its quote with it.
        {"可以在“设置”中拍摄。", {"可以在", "“设置”", "中拍摄。"}},
        {"沼泽提〔灯〕", {"沼泽提", "〔灯〕"}},
        {"沼泽提灯％", {"沼泽", "提灯％"}},
        {"沼泽提灯……", {"沼泽", "提灯……"}},
    };
    // In the third case the percent sign takes one ideograph down with it, and a second follows so
    // that the last line does not hold a single one.
    for (const auto& [text, lines] : cases)
        EXPECT_THAT(Lines(text, wrapped, {40, 99}), testing::ElementsAreArray(lines)) << text;

    // Quotes take the Chinese, full-width form among Chinese characters only, and a pair keeps one form.
    const auto widthOf = [&](std::string_view text, int index) {
        return TextLayout::Of(text, wrapped).glyphs[index].box.width;
    };
    EXPECT_FLOAT_EQ(widthOf("在“设置”中", 1), 10);
    EXPECT_FLOAT_EQ(widthOf("在“设置”中", 4), 10);
    // This closing quote follows a Latin letter, yet it is as wide as the opening one, which
    // stands after an ideograph.
    EXPECT_FLOAT_EQ(widthOf("点“OK”", 4), 10);
    EXPECT_LT(widthOf("a “moss” b", 2), 6);
    EXPECT_LT(widthOf("mere’s", 4), 6);
}

TEST_F(TextTest, ColourTagsCountOnlyWhereTheyAreAskedFor) {
    const std::string text = "a<color=#FF0000>b</color><color=x>";
    EXPECT_THAT(Lines(text, {}, {}), ElementsAre(text));
    EXPECT_THAT(Lines(text, {.colorTags = true}, {}), ElementsAre("ab<color=x>"));
    const TextLayout::Glyph red = TextLayout::Of(text, {.colorTags = true}).glyphs[1];
    EXPECT_EQ(red.color, (Color{1, 0, 0, 1}));
    // The index counts in the text as written, tags included: "a" and the 15 characters of the
    // opening tag come before "b".
    EXPECT_EQ(red.index, 16);
}

TEST_F(TextTest, LabelsFollowTheLanguageWhichIsRemembered) {
    Localization::SetLanguage("English");
    const auto spawn = [&] {
        return Spawn(R"({"components": {"Text": {}, "Localize": {"term": "ui_cancel"}}})")
            ->GetComponent<Text>();
    };
    // The three labels differ in what befalls them: one stays shown, one is hidden while the
    // language changes and has to catch up once it is active again, and one has its own text,
    // which no change may replace.
    const Ref<Text> shown = spawn(), hidden = spawn(), overwritten = spawn();
    hidden->Owner()->SetActive(false);
    overwritten->SetText("mine");

    Localization::SetLanguage("zh_CN");
    // An unknown language leaves the one before it in force, so the labels stay Chinese.
    Localization::SetLanguage("Elvish");
    hidden->Owner()->SetActive(true);
    EXPECT_EQ(shown->GetText(), "取消");
    EXPECT_EQ(hidden->GetText(), "取消");
    EXPECT_EQ(overwritten->GetText(), "mine");

    Restart();
    EXPECT_EQ(Localization::LanguageCode(), "zh");
    EXPECT_FALSE(Localization::Find("no such term"));
    // The arguments are pairs of a name and a value. A value that looks like a placeholder is not
    // filled again, and "{c}", which has no argument, stays as it is.
    EXPECT_EQ(Localization::Translate("{a}{b}{c}", {"a", "{b}", "b", "2"}), "{b}2{c}");
}

} // namespace
} // namespace engine
