#include "engine/assets/Bundle.h"
#include "engine/reflect/Json.h"
#include "engine/text/Localization.h"
#include "engine/text/Unicode.h"
#include "support/EngineTest.h"

#include <set>

namespace Script {
namespace {

using Translations = engine::test::EngineTest;

bool IsChinese(char32_t c) {
    return (c >= 0x3000 && c <= 0x303F) || (c >= 0x4E00 && c <= 0x9FFF) || c >= 0xFF00;
}

/// Chinese texts are set with full-width marks and speak to the player as 你, also where the term is Chinese
/// wording itself; the texts of these terms stand as the game has always shown them.
TEST_F(Translations, ChineseTextsUseFullWidthMarksAndOneFormOfAddress) {
    const std::set<std::string> kFixedWording = {"producer_gain_likes", "producer_gain_plays",
                                                 "producer_gain_sales"};
    const auto table = engine::Resources().Read(engine::Localization::kAssetKind, "zh-Hans");
    ASSERT_TRUE(table);
    const engine::Json terms = engine::Json::Parse(engine::AsText(*table));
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

} // namespace
} // namespace Script
