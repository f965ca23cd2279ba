#pragma once

#include "core/Prelude.h"

namespace engine {
class Text;
}

namespace ZemCore {

class UtilString {
public:
    /// In bytes.
    static int GetLength(std::string_view text) { return static_cast<int>(text.size()); }
    /// Cuts before the character at which the width reaches `length`, counting 2 for all but ASCII. A text
    /// that was cut ends in `additional`.
    static std::string Substring(std::string_view text, int length, std::string_view additional = {});
    /// The width of the label's text on one line.
    static float CalculateTextLength(const engine::Text& label);

    /// A tag text reads "name:value,name:value". These two go from the last entry to the first.
    static List<std::string> GetMyTagTexts(std::string_view text);
    static List<std::string> GetMyTagPoint(std::string_view text);
    static List<std::string> GetHotTagTexts(std::string_view text);
};

class TableUtil {
public:
    using Rows = List<List<std::string>>;

    /// Splits into rows at a pattern (line ends if it is empty) and into cells at any of some characters.
    /// Rows that begin with "//" are left out. Nothing for an empty text or a start past the end.
    static std::optional<Rows> GetTableString(std::string_view content, int startRow,
                                              std::string_view rowSpliter, std::string_view columnSpliter);
};

/// The rules for names and passwords.
class AccountUtil {
public:
    /// Letters, digits and "_" of any script, with white space around them at most.
    static bool IsUserNameMatch(std::string_view userName);
    /// In bytes.
    static int GetStringLength(std::string_view text, bool isTrim);
    static bool IsForbiddenChar(char32_t value);
};

} // namespace ZemCore
