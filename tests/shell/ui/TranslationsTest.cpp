#include "engine/assets/Bundle.h"
#include "engine/reflect/Json.h"
#include "engine/text/Localization.h"
#include "engine/text/Unicode.h"
#include "support/EngineTest.h"

#include <optional>
#include <set>

namespace Script {
namespace {

using Translations = engine::test::EngineTest;
using testing::HasSubstr, testing::Not;

bool IsHan(char32_t c) { return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF); }

/// A full-width mark carries its own room, so nothing sets it apart.
bool IsChineseMark(char32_t c) {
    return (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFFEF) ||
           std::u32string_view(U"“”‘’…—·").find(c) != std::u32string_view::npos;
}

bool IsChinese(char32_t c) { return IsHan(c) || IsChineseMark(c); }

bool IsLatin(char32_t c) { return c < 0x80 && std::isalnum(static_cast<int>(c)); }

/// The texts of these terms stand as the game has always shown them: the creator's gains, and the level
/// badge and an uploaded level's number, which keep their two blanks.
const std::set<std::string> kFixedWording = {"producer_gain_likes", "producer_gain_plays",
                                             "producer_gain_sales", "producer_level_badge",
                                             "upload_level_id"};

engine::Json Terms(std::string_view language) {
    const auto table = engine::Resources().Read(engine::Localization::kAssetKind, language);
    if (!table) ADD_FAILURE() << "no terms in " << language;
    return table ? engine::Json::Parse(engine::AsText(*table)) : engine::Json::Members{};
}

/// Chinese texts are set with full-width marks and speak to the player as 你, also where the term is Chinese
/// wording itself.
TEST_F(Translations, ChineseTextsUseFullWidthMarksAndOneFormOfAddress) {
    const engine::Json terms = Terms("zh-Hans");
    int checked = 0;
    for (const auto& [term, value] : terms.AsObject()) {
        const std::string text = value.AsString();
        if (kFixedWording.contains(term)) continue;
        ++checked;
        EXPECT_EQ(text.find("您"), text.npos) << term << ": " << text;
        const std::u32string codes = engine::unicode::Decode(text);
        for (std::size_t i = 0; i < codes.size(); ++i) {
            if (std::u32string_view(U"!?,:;()").find(codes[i]) == std::u32string_view::npos) continue;
            const bool nextToChinese =
                (i > 0 && IsChinese(codes[i - 1])) || (i + 1 < codes.size() && IsChinese(codes[i + 1]));
            EXPECT_FALSE(nextToChinese) << term << ": " << text;
        }
    }
    EXPECT_GT(checked, 500);
}

/// Where a Chinese text breaks the one way that the game's Chinese sets a figure, a Latin word or a value
/// among Chinese characters: one blank on each side, "按 {key} 键", "共 12 个", "QQ 群", a sign with its
/// figure, "精力上限 +{0}", and no blank beside a full-width mark, "（{what}）", "“{kind}”", "获赞：{LEVEL}".
std::optional<std::size_t> BreakOfSpacing(std::u32string_view codes) {
    const auto at = [&](std::size_t i) { return i < codes.size() ? codes[i] : U'\0'; };
    for (std::size_t i = 0; i + 1 < codes.size(); ++i) {
        const char32_t left = codes[i], right = codes[i + 1], further = at(i + 2);
        const bool figureStarts =
            IsLatin(right) || right == '{' || (right == '+' && (IsLatin(further) || further == '{'));
        const bool figureEnds = IsLatin(left) || left == '}' || left == '%';
        if ((IsHan(left) && figureStarts) || (figureEnds && IsHan(right))) return i;
        if (right == ' ' && further != 0 &&
            (IsChineseMark(left) || IsChineseMark(further) || (IsHan(left) && IsHan(further))))
            return i;
    }
    return std::nullopt;
}

/// No text of either language has two blanks in a row, and every Chinese one keeps to `BreakOfSpacing`.
/// A value that is a word of the game's own, such as the name of a mode, sits against the characters as a
/// word does, so these placeholders count as Chinese.
TEST_F(Translations, ChineseTextsSetFiguresApartByOneBlankAndNoTextDoublesABlank) {
    const std::set<std::pair<std::string, std::string>> kWords = {{"editor_level_mode", "{0}"},
                                                                  {"超级连续块{0}变色设置", "{0}"},
                                                                  {"shop_buy_notice", "{CURRENCY_TYPE}"}};
    for (const std::string language : {"en", "zh-Hans"}) {
        const engine::Json terms = Terms(language);
        int checked = 0;
        for (const auto& [term, value] : terms.AsObject()) {
            if (kFixedWording.contains(term)) continue;
            ++checked;
            std::string text = value.AsString();
            EXPECT_THAT(text, Not(HasSubstr("  "))) << language << " " << term;
            if (language == "en") continue;
            for (const auto& [wordTerm, placeholder] : kWords)
                if (wordTerm == term) text = engine::unicode::Replace(text, placeholder, "字");
            EXPECT_EQ(BreakOfSpacing(engine::unicode::Decode(text)), std::nullopt) << term << ": " << text;
        }
        EXPECT_GT(checked, 500) << language;
    }
}

} // namespace
} // namespace Script
