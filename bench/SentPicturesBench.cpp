#include "Memory.h"
#include "Row.h"
#include "account/AccountModule.h"
#include "core/events/UIEventDispatcher.h"
#include "economy/player_shop/PlayerShopItems.h"
#include "economy/player_shop/PlayerShopPackage.h"
#include "engine/base/Base64.h"
#include "engine/files/Digest.h"
#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "levels/play/LevelPlayLocalTrick.h"
#include "local_server/Database.h"
#include "net/resources/ResourceModule.h"
#include "objects/model/ObjectInterfaces.h"
#include "objects/model/ObjectManager.h"
#include "online_levels/items/RemoteLevelListItemBase.h"
#include "screens/StartGamePanel.h"
#include "support/LevelGame.h"

#include <chrono>
#include <fstream>
#include <set>

namespace Script {
namespace {

using bench::OwnPeak;

/// More of the pictures than a list shows at its opening, each of the most pixels that the server takes: the
/// list is scrolled along until each has been shown.
constexpr int kPictures = 10;
constexpr engine::Vec2i kAtTheServersBound{4096, 4096};

/// Flat, so that the file is small and its pixels are all that cost; each of its own colour, so that no two
/// are one file.
std::string PictureFile(int seed) {
    const auto shade = static_cast<std::uint8_t>(40 + 17 * seed);
    return std::string(
        engine::AsText(engine::Picture(kAtTheServersBound, {shade, 120, 200, 255}).EncodePng()));
}

/// A stored file of the server's, as its uploads keep them; its path.
std::string Store(local_server::Database& db, const std::string& content) {
    const std::string path = "uploads/" + engine::Digest::Md5(content);
    db.Run("INSERT OR REPLACE INTO upload VALUES (?, ?)",
           {path, engine::Base64::Encode(engine::AsBytes(content))});
    return path;
}

/// Those on the screen's canvas.
template <class T>
engine::List<Ref<T>> OnTheCanvas(const LevelDriver& game) {
    const Ref<SceneObject> canvas = game.Find("Canvas");
    return canvas ? canvas->GetComponentsInChildren<T>() : engine::List<Ref<T>>();
}

/// Moves the list that holds the pictures a step further along once each of them in its view shows other
/// than the placeholder, as a player scrolls to see more: a picture below the view is read only once it comes
/// into view.
void ScrollOnceShown(const engine::List<Ref<engine::Image>>& pictures,
                     const Ptr<engine::Sprite>& placeholder) {
    const Ref<engine::ScrollView> list =
        pictures.empty() ? nullptr : pictures.front()->Owner()->GetComponentInParent<engine::ScrollView>();
    if (!list) return;
    const Rect view = (list->viewport ? *list->viewport : list->Rectangle()).ScreenRect();
    for (const Ref<engine::Image>& picture : pictures)
        if (picture->Owner()->IsActiveInHierarchy() && view.Overlaps(picture->Rectangle().ScreenRect()) &&
            picture->GetSprite() == placeholder)
            return;
    const Vec2 at = list->NormalizedPosition();
    list->SetNormalizedPosition({std::min(at.x + 0.1f, 1.0f), std::max(at.y - 0.1f, 0.0f)});
}

/// The longest frame from `begin` until `shown` counts every picture and a second after, each frame counted,
/// those that wait for the server's answers among them; and the peak in that time beyond what the process
/// held before. `step` acts between the frames. With more than one showing, `again` readies the next, and
/// the figures are those of all of them.
void Measure(benchmark::State& state, LevelDriver& game, const std::function<void()>& begin,
             const std::function<void()>& step, const std::function<int()>& shown, int showings = 1,
             const std::function<void()>& again = {}) {
    double longest = 0, beyond = 0;
    for (auto _ : state) {
        const OwnPeak peak;
        for (int showing = 0; showing < showings; ++showing) {
            if (showing > 0) again();
            begin();
            const auto start = std::chrono::steady_clock::now();
            for (int after = 0; after < 60;) {
                const auto frame = std::chrono::steady_clock::now();
                game.Frames();
                const auto now = std::chrono::steady_clock::now();
                longest = std::max(longest, std::chrono::duration<double, std::milli>(now - frame).count());
                if (shown() >= kPictures) ++after;
                if (now - start > std::chrono::seconds(60))
                    throw std::runtime_error(
                        fmt::format("{} of the {} pictures were shown", shown(), kPictures));
                step();
            }
        }
        beyond = peak.BeyondTheStartMegabytes();
    }
    state.counters["longest_ms"] = longest;
    state.counters["peak_beyond_before_mb"] = beyond;
}

/// The same from the press of the button that opens a list at the start menu; with more than one showing,
/// `close` closes the list, and the button is pressed again.
void Open(benchmark::State& state, LevelDriver& game, std::string_view button,
          const std::function<void()>& step, const std::function<int()>& shown, int showings = 1,
          const std::function<void()>& close = {}) {
    const auto ready = [&] {
        UIEventDispatcher::GetInstance()->GetPanel<StartGamePanel>()->Show();
        game.WaitFor(button);
        game.Run(1);
    };
    ready();
    const auto press = [&] {
        game.ClickAt(engine::RectTransform::Of(*game.Find(button))->ScreenRect().Center());
    };
    Measure(state, game, press, step, shown, showings, [&] {
        close();
        ready();
    });
}

/// Ten of another player's levels, each with a cover at the most that the server takes.
void OpeningOnlineLevelsWithCovers(benchmark::State& state) {
    LevelDriver game;
    {
        local_server::Database db(game.TempDir() / "local_server" / "server.sqlite");
        for (int i = 0; i < kPictures; ++i)
            db.Run(R"(INSERT INTO level VALUES (?1, ?2, ?3, '', 'Default', 20, 0, '', '', '', ?4, 0, 0))",
                   {30000 + i, RequireModule<AccountModule>().GetIndex(), fmt::format("Covered {}", i),
                    Store(db, PictureFile(i))});
    }
    const Ptr<engine::Sprite> placeholder = ResourceModule::GetInternallySprite("thumbs/remote");
    // The newest are listed on a tab of their own, pressed as soon as it is there.
    bool pressed = false;
    std::set<std::int64_t> shown;
    Open(
        state, game, "LevelLibBtn",
        [&] {
            if (pressed) {
                engine::List<Ref<engine::Image>> pictures;
                for (const auto& item : OnTheCanvas<RemoteLevelListItemBase>(game))
                    if (item->GetData()) pictures.push_back(item->Thumb);
                ScrollOnceShown(pictures, placeholder);
            }
            const Ref<SceneObject> tab = pressed ? nullptr : game.Find("LatestTab");
            if (!tab) return;
            game.ClickAt(engine::RectTransform::Of(*tab)->ScreenRect().Center());
            pressed = true;
        },
        [&] {
            for (const auto& item : OnTheCanvas<RemoteLevelListItemBase>(game))
                if (item->GetData() && item->GetData()->id >= 30000 &&
                    item->Thumb->GetSprite() != placeholder)
                    shown.insert(item->GetData()->id);
            return static_cast<int>(shown.size());
        });
}
BENCH_ROW(OpeningOnlineLevelsWithCovers)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Ten goods, each with as many icons as goods hold, every one at the most that the server takes: shown
/// first as they are fetched, and again, as a player who has browsed the shop before sees them, from the
/// bundles that the first showing kept.
void OpeningThePlayerShopWithIcons(benchmark::State& state) {
    LevelDriver game;
    {
        local_server::Database db(game.TempDir() / "local_server" / "server.sqlite");
        for (int i = 0; i < kPictures; ++i) {
            const std::string picture = engine::Base64::Encode(engine::AsBytes(PictureFile(i)));
            engine::Json::Array pairs;
            for (int k = 0; k < player_shop::kMostGroups; ++k)
                pairs.push_back(
                    engine::Json::Members{{"Item1", fmt::format("icon{}_{}.qvt", i, k)}, {"Item2", picture}});
            db.Run(
                R"(INSERT INTO player_shop_goods (seller, name, description, price, price_type, locked, package,
                                                     icons, created, charged)
                      VALUES (?1, ?2, '', 10, 2, 0, '', ?3, unixepoch() * 1000, 0))",
                {RequireModule<AccountModule>().GetIndex(), fmt::format("Iconed {}", i),
                 engine::Base64::Encode(engine::AsBytes(engine::Json(std::move(pairs)).Dump()))});
        }
    }
    const Ptr<engine::Sprite> placeholder = ResourceModule::GetInternallySprite("thumbs/player_shop/goods");
    std::set<std::int64_t> shown;
    const auto step = [&] {
        engine::List<Ref<engine::Image>> pictures;
        for (const auto& item : OnTheCanvas<PlayerShopItem>(game))
            if (item->GetData()) pictures.push_back(item->Icon);
        ScrollOnceShown(pictures, placeholder);
    };
    const auto count = [&] {
        for (const auto& item : OnTheCanvas<PlayerShopItem>(game))
            if (item->GetData() && item->icons && item->Icon->GetSprite() &&
                item->Icon->GetSprite() != placeholder)
                shown.insert(item->GetId());
        return static_cast<int>(shown.size());
    };
    // The first showing fetches every bundle and keeps it; the second shows what was kept.
    Open(state, game, "DealBtn", step, count, 2, [&] {
        game.ClickAt(
            engine::RectTransform::Of(*game.Find("PlayerShopPanel/CloseBtn"))->ScreenRect().Center());
        game.Run(1);
        shown.clear();
    });
}

BENCH_ROW(OpeningThePlayerShopWithIcons)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Another player's level with ten blocks, each showing a picture of its own at the most that a level's
/// picture may hold: the longest frame from asking for the level until every block shows its picture and a
/// second after, and the peak in that time beyond what the process held before.
void StartingALevelWithPicturesOnItsBlocks(benchmark::State& state) {
    constexpr int kSkinnedBlock = 700;
    HandMadeLevel level;
    for (int i = 0; i < kPictures; ++i)
        level.Place(kSkinnedBlock, {8 + 2 * i, 9},
                    fmt::format(R"({{"ImagePath": "block{}", "ImageSize": {{"x": 1, "y": 1}}}})", i));
    LevelDriver game;
    const std::filesystem::path folder = LevelDriver::Install(level);
    std::filesystem::create_directories(folder / "image/custom");
    for (int i = 0; i < kPictures; ++i)
        std::ofstream(folder / "image/custom" / fmt::format("block{}.qvt", i), std::ios::binary)
            << PictureFile(i);
    const auto shown = [] {
        int count = 0;
        for (const Ptr<EditObject>& object : ObjectManager::GetInstance()->GetEditObjects())
            if (const auto skinned = object.Cast<ICustomSkinBlock>()) {
                const auto renderer = skinned->GetRenderer().As<engine::SpriteRenderer>();
                count += renderer && renderer->GetSprite() && renderer->GetSprite()->texture->Width() > 1;
            }
        return count;
    };
    game.Run(1);
    Measure(
        state, game,
        [] { LevelDriver::Levels().PlayLevel(LevelType::Local, "1", Make<LevelPlayLocalTrick>()); }, [] {},
        shown);
}
BENCH_ROW(StartingALevelWithPicturesOnItsBlocks)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Script
