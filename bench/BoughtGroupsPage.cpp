#include "BoughtGroupsPage.h"

#include "Memory.h"
#include "Processes.h"
#include "ScratchDisplay.h"
#include "core/events/UIEventDispatcher.h"
#include "editor/palette/PCResourceDragItem.h"
#include "engine/files/Files.h"
#include "engine/input/Input.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "levels/LevelManager.h"
#include "net/resources/ResourceModule.h"
#include "screens/StartGamePanel.h"
#include "shell/storage/LocalStorageFileName.h"
#include "shell/storage/LocalStorageManager.h"
#include "shell/storage/PlayerShopUserData.h"
#include "support/GameDriver.h"

#include <chrono>
#include <set>

namespace bench {
namespace {

using namespace Script;

/// As many as goods hold, each with an icon of the most pixels that the server takes.
constexpr int kGroups = 20;
constexpr engine::Vec2i kAtTheServersBound{4096, 4096};
/// Down and back up, as a player looks along the page.
constexpr int kScrolls = 3;

/// The goods bought, as the buyer's game keeps them: their groups, each a block, and each group's icon in
/// the buyer's folder. One picture serves every icon, each a file of its own.
void Buy() {
    LocalStorageManager& storage = *LocalStorageManager::GetInstance();
    const Bytes icon = engine::Picture(kAtTheServersBound, {63, 217, 196, 255}).EncodePng();
    const auto item = Make<PlayerShopUserDataItem>();
    item->Id = 7;
    for (int i = 0; i < kGroups; ++i) {
        const std::string name = fmt::format("icon{}.qvt", i);
        engine::Files::Replace(storage.GetUserImagePath(name), icon);
        const auto group = item->Groups.emplace_back(Make<PlayerShopBlockGroupsData>());
        group->Thumb = name;
        group->BlockList.push_back({1, R"({"SrcId": 1, "Position": {"x": 0.5, "y": 0.5, "z": 0}})"});
    }
    const auto purchases = Make<PlayerShopUserData>();
    purchases->AddItem(item);
    storage.SaveUserData(LocalStorageFileName::PlayerShopFile, purchases);
}

/// The longest of the frames from the start to the end, paced as a player's are.
class Frames {
public:
    explicit Frames(GameDriver& game) : _game(game) {}

    /// Presses there as a pointer does, a frame for each of its moves.
    void Press(const std::string& path) {
        const Vec2 point = engine::RectTransform::Of(*_game.Find(path))->ScreenRect().Center();
        for (engine::InputEvent event :
             {engine::InputEvent(engine::MouseMoveEvent{point}),
              engine::InputEvent(engine::MouseButtonEvent{engine::MouseButton::Left, true}),
              engine::InputEvent(engine::MouseButtonEvent{engine::MouseButton::Left, false})}) {
            engine::Input::Post(std::move(event));
            For(0);
        }
    }
    /// At least one frame.
    void For(double seconds, const std::function<void()>& each = {}) {
        const auto start = std::chrono::steady_clock::now();
        RunPaced(_game, [&](double frameMs) {
            longest = std::max(longest, frameMs);
            if (each) each();
            return std::chrono::steady_clock::now() - start >= std::chrono::duration<double>(seconds);
        });
    }

    double longest = 0;

private:
    GameDriver& _game;
};

std::vector<double> OnThePage() {
    GameDriver game;
    game.EnterAsGuest();
    Buy();
    UIEventDispatcher::GetInstance()->GetPanel<StartGamePanel>()->Show();
    game.Run(1);
    const OwnPeak beyondTheStartMenu;

    bool inEditor = false;
    const Action<> note = [&] { inEditor = true; };
    LevelManager::GetInstance()->LevelEditInitedEvent += note;
    LevelManager::GetInstance()->CreateLevel("Run", LevelMode::Parkour);
    game.WaitUntil("the editor is open", [&] { return inEditor; });
    LevelManager::GetInstance()->LevelEditInitedEvent -= note;
    game.Click("DirectEditBtn");
    if (!game.IsShown("page_store")) game.Click(game.IsShown("modelToggle") ? "modelToggle" : "unfoldToggle");
    game.Run(1);

    // Each group's icon, once it has been shown read.
    const Ptr<engine::Sprite> placeholder = ResourceModule::GetInternallySprite("thumbs/palette_picture");
    std::set<std::string> shown;
    const auto look = [&] {
        for (const auto& entry : game.Find("Entries")->GetComponentsInChildren<PCResourceDragItem>())
            if (entry->ItemData() && !entry->ItemData()->IsEmpty() && entry->DragImage->GetSprite() &&
                entry->DragImage->GetSprite() != placeholder)
                shown.insert(std::string(entry->ItemData()->Thumb));
    };
    Frames frames(game);
    frames.Press("page_store");
    frames.For(3, look);
    for (int scroll = 0; scroll < kScrolls; ++scroll) {
        frames.Press("sourceDown");
        frames.For(2, look);
        frames.Press("sourceUp");
        frames.For(2, look);
    }
    if (std::ssize(shown) != kGroups)
        throw std::runtime_error(fmt::format("{} of the {} icons were shown", shown.size(), kGroups));
    return {frames.longest, beyondTheStartMenu.BeyondTheStartMegabytes()};
}

} // namespace

void MeasureTheBoughtGroupsPage(ProcessFigures& figures) {
    const ScratchDisplay display;
    if (!display.IsOpen()) {
        for (const char* name : {kBoughtGroupsLongestFrame, kBoughtGroupsPeak})
            figures.skipped[name] = display.Problem();
        return;
    }
    const Taken taken = InChild([&] {
        DrawInAWindow(display.Name());
        return OnThePage();
    });
    if (!taken.error.empty()) {
        for (const char* name : {kBoughtGroupsLongestFrame, kBoughtGroupsPeak})
            figures.skipped[name] = taken.error;
        return;
    }
    figures.values[kBoughtGroupsLongestFrame] = taken.values.at(0);
    figures.values[kBoughtGroupsPeak] = taken.values.at(1);
}

} // namespace bench
