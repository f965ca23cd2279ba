// The check of a level that the editor opens, of the records as the editor holds them, and what it tells the
// player. The first byte says whether the check is told to stop before it starts; then each record is two
// bytes that choose a thing of the palette, or a group, and the text of its record, up to a zero byte.
// Whatever the records say, the check ends or stops, a stopped check never says that the level passes nor
// anything that the whole check does not, and what is over is told in either language with each of its
// words' placeholders filled.

#include "Palette.h"
#include "QuietLog.h"
#include "engine/base/SanitizerOptions.h"
#include "engine/text/Localization.h"
#include "levels/files/LevelPackage.h"
#include "objects/model/records/BlockRecords.h"
#include "support/LevelGame.h"

#include <cstdlib>

namespace {

using namespace Script;

struct Checker {
    LevelDriver game;
    LevelLimits limits = LevelLimits::OfTheGame();
    /// A group first, then the palette's things.
    List<int> sources = [] {
        List<int> list = PaletteSources();
        list.insert(list.begin(), GroupBlockData::kSrcId);
        return list;
    }();
};

Checker& Shared() {
    static auto* const checker = new Checker;
    return *checker;
}

void ExpectToldWhole(const WhatIsOver& over) {
    if (over.Detail().empty()) std::abort();
    for (const std::string_view language : {"en", "zh"}) {
        engine::Localization::SetLanguage(language);
        const std::string words = over.InWords();
        const std::string alert = engine::Localization::Translate("edit_level_over_bounds", {"what", words});
        if (words.empty() || words.find_first_of("{}") != words.npos ||
            alert.find_first_of("{}") != alert.npos)
            std::abort();
    }
    engine::Localization::SetLanguage("en");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    Checker& checker = Shared();
    const bool isStoppedBefore = data[0] & 1;
    List<ObjectSaveData> objects;
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    while (rest.size() >= 2) {
        const auto choice = static_cast<std::size_t>(static_cast<unsigned char>(rest[0]) << 8 |
                                                     static_cast<unsigned char>(rest[1]));
        rest.remove_prefix(2);
        const std::string_view record = rest.substr(0, rest.find('\0'));
        rest.remove_prefix(std::min(rest.size(), record.size() + 1));
        objects.push_back(
            {.SrcId = checker.sources[choice % checker.sources.size()], .ObjectData = std::string(record)});
    }
    const LevelPlayerData runner;
    const StageToCheck stage{.objects = objects, .maxRightColumn = 10};
    const LevelCheck whole = CheckLevel(stage, runner, checker.limits, {});
    std::stop_source stop;
    if (isStoppedBefore) stop.request_stop();
    const LevelCheck stopped = CheckLevel(stage, runner, checker.limits, stop.get_token());
    if (!whole.isEnded || (stopped.Passes() && !whole.Passes())) std::abort();
    if (stopped.isEnded && (stopped.refusal.has_value() != whole.refusal.has_value() ||
                            (whole.refusal && stopped.refusal->detail != whole.refusal->detail)))
        std::abort();
    if (whole.refusal && whole.refusal->over) ExpectToldWhole(*whole.refusal->over);
    return 0;
}
