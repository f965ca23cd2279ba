/*
 * Checks the sprite cache, the names of cached files and the loading tips, each in a bare engine
 * with a temporary data folder and no server.
 */
#include "net/resources/ResourceModule.h"

#include "engine/files/Files.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "net/resources/ImageCacheHandle.h"
#include "net/resources/LoadPrompt.h"
#include "support/EngineTest.h"

namespace Script {
namespace {

using engine::Files;
using Resources = engine::test::EngineTest;

// With room for two, "c" pushes out "a", which came first, although "a" was just asked for. Asking
// for "a" again therefore makes a new sprite.
TEST_F(Resources, TheOldestSpriteGoesFirstHoweverRecentlyItWasUsed) {
    ImageCacheHandle cache(2);
    const auto get = [&](const char* name) {
        Files::Replace(TempDir() / name, engine::Picture({1, 1}).EncodePng());
        return cache.CreatSprite(TempDir() / name, {});
    };
    const auto first = get("a"), second = get("b");
    EXPECT_EQ(get("a"), first);
    get("c");
    EXPECT_EQ(get("b"), second);
    EXPECT_NE(get("a"), first);

    // Once its file has gone a sprite is no longer handed out, yet its entry stays until removed.
    std::filesystem::remove(TempDir() / "a");
    EXPECT_FALSE(cache.CreatSprite(TempDir() / "a", {}));
    EXPECT_TRUE(cache.Remove(TempDir() / "a"));
}

// Names of 100 and 99 letters lead to the same file, as both are cut to one length. A leading
// slash is dropped, and a name that climbs out of the cache folder is refused, even though the
// file it points to exists.
TEST_F(Resources, CacheNamesAreCutAndConfined) {
    const Bytes data{1, 2};
    EXPECT_TRUE(ResourceModule::SaveAudioToCache(data, std::string(100, 'n'), ".mp3"));
    EXPECT_EQ(ResourceModule::GetAudioFromCache(std::string(99, 'n')), data);
    EXPECT_TRUE(ResourceModule::SaveImageToCache(data, "/7", ".remotelevelthumb"));
    EXPECT_TRUE(Files::Exists(TempDir() / "temp/image/7.remotelevelthumb"));

    Files::Replace(TempDir() / "version", "3");
    EXPECT_FALSE(ResourceModule::SaveAudioToCache(data, "../../version"));
    EXPECT_FALSE(ResourceModule::IsImageInCache("../../version"));
    EXPECT_FALSE(ResourceModule::GetAudioFromCache("../../version"));
    EXPECT_EQ(Files::ReadText(TempDir() / "version"), "3");
}

TEST_F(Resources, EachTipIsShownOnceBeforeAnyComesAgain) {
    const auto label = Spawn(R"({"components": {"RectTransform": {}, "Text": {}}})");
    const auto tips = label->AddComponent<LoadPrompt>();
    tips->PromptText = label->GetComponent<engine::Text>();
    tips->Show();
    Run(0.1);
    std::set<std::string> seen;
    // Three seconds bring the next tip, and inserting a repeated one would give false.
    for (int turn = 0; turn < 8; ++turn, Run(3)) EXPECT_TRUE(seen.insert(tips->PromptText->GetText()).second);
}

} // namespace
} // namespace Script
