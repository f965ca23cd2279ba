#pragma once

#include "engine/base/Platform.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace engine {

/// How a form reads in a case's name and in a failure's message.
inline void PrintTo(Form form, std::ostream* out) { *out << (form == Form::Phone ? "Phone" : "Desktop"); }

} // namespace engine

namespace engine::test {

/// Names the cases of a suite that runs once in each form.
inline std::string FormName(const testing::TestParamInfo<Form>& info) {
    return testing::PrintToString(info.param);
}

} // namespace engine::test
