/*
 * Translates between key codes and their names, in both directions, from one table. Each lookup
 * walks the table in order with a test of its own, on the code or on the name, and takes the first
 * match. Without one, the code comes back in decimal or the name becomes `Key::None`, so a decimal
 * text is not read back as its code.
 */
#include "engine/input/Key.h"

#include "engine/reflect/TypeInfo.h"

namespace engine {

namespace {

/// Keys with consecutive codes, their names separated by spaces.
struct Run {
    Key first;
    std::string_view names;
};

// Names stand in the order of their enumerators, as a code is the run's first plus the name's
// place: Tab is 8 + 1 = 9. A gap in the codes needs a new run.
constexpr Run kRuns[] = {
    {Key::None, "None"},
    {Key::Backspace, "Backspace Tab"},
    {Key::Return, "Return"},
    {Key::Escape, "Escape"},
    {Key::Space,
     "Space Exclaim DoubleQuote Hash Dollar Percent Ampersand Quote LeftParen RightParen Asterisk "
     "Plus Comma Minus Period Slash Alpha0 Alpha1 Alpha2 Alpha3 Alpha4 Alpha5 Alpha6 Alpha7 Alpha8 "
     "Alpha9 Colon Semicolon Less Equals Greater Question At"},
    {Key::LeftBracket,
     "LeftBracket Backslash RightBracket Caret Underscore BackQuote A B C D E F G H I J K L M "
     "N O P Q R S T U V W X Y Z LeftCurlyBracket Pipe RightCurlyBracket Tilde Delete"},
    {Key::UpArrow,
     "UpArrow DownArrow RightArrow LeftArrow Insert Home End PageUp PageDown KeypadEnter F1 F2 F3 "
     "F4 F5 F6 F7 F8 F9 F10 F11 F12 LeftShift RightShift LeftControl RightControl LeftAlt "
     "RightAlt LeftCommand RightCommand"},
};

template <class Test>
std::optional<std::pair<Key, std::string_view>> FindKey(Test test) {
    for (auto [first, names] : kRuns)
        for (int code = static_cast<int>(first); !names.empty(); ++code) {
            const std::string_view name = names.substr(0, names.find(' '));
            if (test(Key{code}, name)) return std::pair(Key{code}, name);
            // The last name has no space after it, so the count is capped at what is left;
            // removing more would be undefined.
            names.remove_prefix(std::min(name.size() + 1, names.size()));
        }
    return std::nullopt;
}

} // namespace

std::string KeyName(Key key) {
    const auto found = FindKey([&](Key candidate, std::string_view) { return candidate == key; });
    return found ? std::string(found->second) : std::to_string(static_cast<int>(key));
}

Key KeyNamed(std::string_view name) {
    const auto found =
        FindKey([&](Key, std::string_view candidate) { return detail::EqualIgnoringCase(candidate, name); });
    return found ? found->first : Key::None;
}

} // namespace engine
