#pragma once

#include "engine/base/Platform.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace engine {

/// How a form reads in a case's name and in a failure's message.
inline void PrintTo(Form form, std::ostream* out) { *out << (form == Form::Phone ? "Phone" : "Desktop"); }

} // namespace engine

namespace engine::test {

/// Names the cases of a suite that runs once in each form.
inline std::string FormName(const testing::TestParamInfo<Form>& info) {
    return testing::PrintToString(info.param);
}

/// How the pictures of a screen in that form are named: "desktop", "phone".
inline std::string_view PictureNameOf(Form form) { return form == Form::Phone ? "phone" : "desktop"; }

/// A form and a language, as a player sees a screen in them.
struct Look {
    Form form;
    std::string_view language;
    /// How its pictures are named: "desktop_en", "phone_zh".
    std::string Name() const;
};

/// Runs the check in each form and each language in turn, with the language set and the look named in
/// every failure's message.
void ForEachLook(const std::function<void(const Look&)>& check);

} // namespace engine::test
