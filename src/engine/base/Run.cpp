#include "engine/base/Run.h"

#include <vector>

namespace engine {
namespace {

std::vector<void (*)()>& Drops() {
    static std::vector<void (*)()> drops;
    return drops;
}

} // namespace

void detail::AtRunEnd(void (*drop)()) { Drops().push_back(drop); }

void EndRun() {
    // A destructor may bring a state back to life; it then joins the list again.
    while (!Drops().empty()) {
        const auto drop = Drops().back();
        Drops().pop_back();
        drop();
    }
}

} // namespace engine
