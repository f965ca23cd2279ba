// One object's record, as another player's level holds it: the first two bytes choose a thing of the
// palette, the rest is the text of its record. Whatever the record says, the thing is made or dropped, drawn,
// saved, tried in a short test run and erased without a crash.

#include "Palette.h"
#include "QuietLog.h"
#include "editor/EditingGame.h"
#include "engine/base/SanitizerOptions.h"

namespace {

using namespace Script;

struct Workshop {
    EditingGame game{LevelMode::Free};
    List<int> sources = PaletteSources();
};

Workshop& Shared() {
    static auto* const workshop = new Workshop;
    return *workshop;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    Workshop& workshop = Shared();
    const int source = workshop.sources[(data[0] << 8 | data[1]) % workshop.sources.size()];
    const std::string record(reinterpret_cast<const char*>(data) + 2, size - 2);

    const Ptr<EditObject> object = ObjectManager::GetInstance()->CreateObject(source, record);
    workshop.game.Frames(2);
    if (!object) return 0;
    (void)object->GetDataString();
    workshop.game.Levels().PlayEditLevel(true);
    workshop.game.Frames(12);
    workshop.game.Levels().PlayEditLevel(false);
    workshop.game.Frames(2);
    EditAction::RemoveObject(object);
    workshop.game.Frames(1);
    return 0;
}
