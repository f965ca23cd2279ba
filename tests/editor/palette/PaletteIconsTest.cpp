/*
 * Checks when the palette reads the pictures of bought groups from the disk, at what size it holds
 * them and what it shows in their place. A test first writes picture files and a purchase record
 * into the guest's storage and then opens the store page, which builds its tiles from them. Reads
 * are counted per file path, so a second read or one made too early shows up as a wrong number.
 * Whether an icon has arrived is told by its sprite no longer being the placeholder.
 */
#include "editor/EditingGame.h"
#include "editor/palette/PCResourceDragItem.h"
#include "engine/files/Files.h"
#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "net/resources/ResourceModule.h"
#include "net/resources/SentPictures.h"
#include "shell/storage/LocalStorageFileName.h"
#include "shell/storage/LocalStorageManager.h"
#include "shell/storage/PlayerShopUserData.h"

namespace Script {
namespace {

/// The page of bought groups, whose pictures other players sent and the buyer's game keeps in its folder.
class BoughtGroupsPage : public testing::Test, public EditingGame {
protected:
    using GameDriver::Run;

    static LocalStorageManager& Storage() { return *LocalStorageManager::GetInstance(); }
    static std::string Kept(const std::string& name) { return Storage().GetUserImagePath(name); }
    static void Keep(const std::string& name, const Bytes& picture) {
        // The picture's folder need not exist yet for a new guest; creating it again does no harm.
        std::filesystem::create_directories(std::filesystem::path(Kept(name)).parent_path());
        engine::Files::Replace(Kept(name), picture);
    }
    /// One bought item of groups with these pictures, in this order; an empty name is a group without one.
    static void Buy(const List<std::string>& thumbs) {
        // Has to run before the page is opened, as the tiles come from the saved record.
        const auto purchases = Make<PlayerShopUserData>();
        const auto item = Make<PlayerShopUserDataItem>();
        item->Id = 7;
        for (const std::string& thumb : thumbs)
            item->Groups.emplace_back(Make<PlayerShopBlockGroupsData>())->Thumb = thumb;
        purchases->AddItem(item);
        Storage().SaveUserData(LocalStorageFileName::PlayerShopFile, purchases);
    }
    /// The page's groups, without the way to the shop before them.
    List<Ref<PCResourceDragItem>> Groups() const {
        List<Ref<PCResourceDragItem>> groups;
        // Entries without data or with empty data are left out. The rest keep their order, and the
        // tests rely on it: groups[i] is the tile of the i-th name given to Buy.
        for (const auto& entry : Find("Entries")->GetComponentsInChildren<PCResourceDragItem>())
            if (entry->ItemData() && !entry->ItemData()->IsEmpty()) groups.push_back(entry);
        return groups;
    }
    static Ptr<engine::Sprite> Placeholder() {
        // Sprites are compared with this one by identity, so it has to be the same sprite at each
        // call.
        return ResourceModule::GetInternallySprite("thumbs/palette_picture");
    }
};

/// A picture whose head claims that size, as a hostile seller's may.
Bytes Claiming(engine::Vec2i size) {
    Bytes png = engine::Picture({1, 1}, {0, 0, 0, 255}).EncodePng();
    // A PNG's width stands in bytes 16 to 19 and its height in bytes 20 to 23, highest byte first.
    // For 8192 the shifts by 24, 16, 8 and 0 give 0, 0, 32 and 0. The pixel data remains that of a
    // single pixel.
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<std::uint8_t>(size.x >> (24 - 8 * i));
        png[20 + i] = static_cast<std::uint8_t>(size.y >> (24 - 8 * i));
    }
    return png;
}

TEST_F(BoughtGroupsPage,
       AnIconIsReadAsideOnceAtItsTilesSizeAndOneThatCannotBeShownOrNoneShowsThePlaceholder) {
    Keep("large.qvt", engine::Picture({4096, 2048}, {40, 160, 90, 255}).EncodePng());
    Keep("past.qvt", Claiming({8192, 8192}));
    // A hundred equal bytes lack the PNG signature, so this is no picture at all.
    Keep("damaged.qvt", Bytes(100, 7));
    // After the good picture come one that claims too large a size, one that cannot be decoded, a
    // name without a file and a group without a name.
    Buy({"large.qvt", "past.qvt", "damaged.qvt", "missing.qvt", ""});
    OpenPage("page_store");
    const auto groups = Groups();
    ASSERT_EQ(groups.Count(), 5);
    const Ref<engine::Image> large = groups[0]->DragImage;
    WaitUntil("the icon is read", [&] { return large->GetSprite() != Placeholder(); }, 30);
    // Leaves the other four tiles time to change as well before they are checked for the
    // placeholder.
    Frames(10);

    const Ptr<engine::Texture> texture = large->GetSprite()->texture;
    const Vec2 drawn = large->Rectangle().ScreenRect().Size();
    // The drawn width may be a fraction of a pixel, so it is rounded up and one more pixel is
    // allowed.
    EXPECT_LE(texture->Width(), std::ceil(drawn.x) + 1) << "held at its tile's size";
    // 4096 by 2048 is 2 to 1; the tolerance absorbs the rounding of a small texture's sides.
    EXPECT_NEAR(static_cast<float>(texture->Width()) / texture->Height(), 2, 0.05) << "its proportions kept";
    EXPECT_EQ(SentPictures::Reads(Kept("large.qvt")), 1);
    EXPECT_EQ(SentPictures::Reads(Kept("past.qvt")), 1) << "its head alone";
    for (int i = 1; i < groups.Count(); ++i) {
        EXPECT_TRUE(groups[i]->DragImage->Owner()->IsActiveSelf()) << i;
        EXPECT_EQ(groups[i]->DragImage->GetSprite(), Placeholder()) << i;
    }

    // Seen again after another page, none is read again.
    OpenPage("page_terrain");
    OpenPage("page_store");
    Frames(10);
    // The tiles are fetched again, as the page was opened anew, but the texture must be the very
    // same object.
    EXPECT_EQ(Groups()[0]->DragImage->GetSprite()->texture, texture);
    EXPECT_EQ(SentPictures::Reads(Kept("large.qvt")), 1);
    EXPECT_EQ(SentPictures::Reads(Kept("past.qvt")), 1);
}

TEST_F(BoughtGroupsPage, AnIconIsReadOnlyOnceItsTileComesIntoView) {
    List<std::string> thumbs;
    for (int i = 0; i < 40; ++i) {
        thumbs.push_back(fmt::format("{}.qvt", i));
        // Each picture gets its own red value; the highest, 5 * 39 = 195, still fits into a byte.
        Keep(thumbs.back(),
             engine::Picture({64, 64}, {static_cast<std::uint8_t>(5 * i), 90, 200, 255}).EncodePng());
    }
    Buy(thumbs);
    OpenPage("page_store");
    const auto groups = Groups();
    const Ref<engine::ScrollView> view = Find("Entries")->GetComponentInParent<engine::ScrollView>();
    const auto inView = [&](int i) {
        // A scroll view without a viewport is measured by its own rectangle. A tile that is partly
        // visible counts as in view.
        const engine::RectTransform& shown = view->viewport ? *view->viewport : view->Rectangle();
        return shown.ScreenRect().Overlaps(groups[i]->DragImage->Rectangle().ScreenRect());
    };
    const auto isShown = [&](int i) { return groups[i]->DragImage->GetSprite() != Placeholder(); };
    WaitUntil("the icons in view are read", [&] {
        for (int i = 0; i < groups.Count(); ++i)
            if (inView(i) && !isShown(i)) return false;
        return true;
    });
    // The wait ends as soon as the visible icons are there; this extra time would let a read of a
    // hidden one show up in the counts.
    Run(0.5);
    // Without a tile out of view, the expected count of 0 below would never be put to use.
    ASSERT_FALSE(inView(groups.Count() - 1)) << "the page is longer than its view";
    for (int i = 0; i < groups.Count(); ++i)
        EXPECT_EQ(SentPictures::Reads(Kept(thumbs[i])), inView(i) ? 1 : 0) << i;

    // Position 0 is the lower end of the page, which brings the last tile into view.
    view->SetVerticalPosition(0);
    WaitUntil("the last icon is read", [&] { return isShown(groups.Count() - 1); });
    ASSERT_TRUE(inView(groups.Count() - 1));
    // It was 0 before the scrolling, so this one read was caused by the tile coming into view.
    EXPECT_EQ(SentPictures::Reads(Kept(thumbs.back())), 1);
}

} // namespace
} // namespace Script
