#include "core/utils/UtilString.h"

#include "engine/text/Pattern.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Text.h"

namespace ZemCore {

namespace unicode = engine::unicode;

namespace {
/// The names (0) or the values (1) of a tag text that are not empty. A value is all that follows the name's
/// colon, further colons included.
List<std::string> TagParts(std::string_view text, int index) {
    List<std::string> found;
    for (const std::string& entry : unicode::Split(text, ",")) {
        const std::size_t colon = entry.find(':');
        const std::string part = index == 0                   ? entry.substr(0, colon)
                                 : colon == std::string::npos ? std::string()
                                                              : entry.substr(colon + 1);
        if (!part.empty()) found.push_back(part);
    }
    return found;
}

List<std::string> Reversed(const List<std::string>& texts) { return {texts.rbegin(), texts.rend()}; }

List<std::string> SplitAtAny(std::string_view text, std::u32string_view separators) {
    List<std::string> cells(1);
    for (const char32_t character : unicode::Decode(text)) {
        if (separators.find(character) != separators.npos)
            cells.emplace_back();
        else
            cells.back() += unicode::Encode(character);
    }
    return cells;
}
} // namespace

std::string UtilString::Substring(std::string_view text, int length, std::string_view additional) {
    int width = 0;
    for (std::size_t next = 0; next < text.size();) {
        const std::size_t start = next;
        width += unicode::Next(text, next) < 128 ? 1 : 2;
        if (width >= length) return std::string(text.substr(0, start)).append(additional);
    }
    return std::string(text);
}

float UtilString::CalculateTextLength(const engine::Text& label) { return label.PreferredWidth(); }

List<std::string> UtilString::GetMyTagTexts(std::string_view text) { return Reversed(TagParts(text, 0)); }
List<std::string> UtilString::GetMyTagPoint(std::string_view text) { return Reversed(TagParts(text, 1)); }
List<std::string> UtilString::GetHotTagTexts(std::string_view text) { return TagParts(text, 0); }

std::optional<TableUtil::Rows> TableUtil::GetTableString(std::string_view content, int startRow,
                                                         std::string_view rowSpliter,
                                                         std::string_view columnSpliter) {
    if (content.empty()) return {};
    const List<std::string> lines =
        engine::Pattern(rowSpliter.empty() ? "\n" : rowSpliter).Split(unicode::Trim(content));
    if (startRow >= lines.Count()) return {};

    Rows rows;
    for (int i = startRow; i < lines.Count(); ++i) {
        const std::string line = unicode::Trim(lines[i]);
        if (!line.starts_with("//")) rows.push_back(SplitAtAny(line, unicode::Decode(columnSpliter)));
    }
    return rows;
}

bool AccountUtil::IsUserNameMatch(std::string_view userName) {
    return engine::Pattern(R"(^[\p{L}\p{Mn}\p{Nd}\p{Pc}]+$)").Matches(unicode::Trim(userName));
}

int AccountUtil::GetStringLength(std::string_view text, bool isTrim) {
    return isTrim ? UtilString::GetLength(unicode::Trim(text)) : UtilString::GetLength(text);
}

bool AccountUtil::IsForbiddenChar(char32_t value) {
    constexpr std::u32string_view kForbidden = U"'\"~`!@#$%^&*()+=><|{}/\\:;,?";
    return kForbidden.find(value) != kForbidden.npos;
}

} // namespace ZemCore
