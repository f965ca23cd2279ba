#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A key of the keyboard. One that types an ASCII character has that character's code, letters in lower case.
enum class Key {
    // clang-format off
    None = 0, Backspace = 8, Tab = 9, Return = 13, Escape = 27,
    Space = ' ', Exclaim, DoubleQuote, Hash, Dollar, Percent, Ampersand, Quote,
    LeftParen, RightParen, Asterisk, Plus, Comma, Minus, Period, Slash,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Colon, Semicolon, Less, Equals, Greater, Question, At,
    LeftBracket = '[', Backslash, RightBracket, Caret, Underscore, BackQuote,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    LeftCurlyBracket, Pipe, RightCurlyBracket, Tilde, Delete,
    UpArrow = 0x110000, DownArrow, RightArrow, LeftArrow, Insert, Home, End, PageUp, PageDown, KeypadEnter,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, LeftCommand, RightCommand,
    // clang-format on
};

/// The enumerator's name; for a code that has none, the code in decimal. Stored key bindings hold these.
std::string KeyName(Key key);
/// Ignores case. `Key::None` for an unknown name.
Key KeyNamed(std::string_view name);

} // namespace engine
