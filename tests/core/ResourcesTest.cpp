/*
 * Loads templates, downloads, effect packages and interface elements from files or a scripted
 * server in the test's temporary folder and checks what the caller is told. Loads go through one
 * waiting helper, which copies the result out of the loader's callback and checks that it came
 * exactly once. The tests tell three results apart: something loaded, something that does not
 * exist, and a source that could not be read. The effect and canvas tests then look at the same
 * loading from the side of its users.
 */
#include "core/events/CoreEvents.h"
#include "core/resources/BundleLoader.h"
#include "core/resources/EffectEntity.h"
#include "core/resources/GameResources.h"
#include "core/ui/UICanvas.h"
#include "engine/assets/Bundle.h"
#include "engine/files/Files.h"
#include "engine/render/ParticleSystem.h"
#include "support/Framework.h"
#include "support/ScriptedServer.h"

namespace ZemCore::test {
namespace {

using engine::Files;
using testing::HasSubstr, testing::StartsWith;

class ResourcesTest : public FrameworkTest {
public:
    // A missing item leaves both fields empty, while a load that failed has a text in error.
    // Testing the resource alone would not tell the two apart.
    struct Outcome {
        LoadedResource resource;
        std::string error;
    };

    void AddSource(int id, ResourceLocation location, std::string path) {
        const auto item = Make<UIResourceItemData>();
        item->Location = location;
        item->Path = std::move(path);
        config->GameResourceConfigData->UiResourceData.Set(id, item);
    }

    Outcome LoadSource(ResourceLocation location, std::string path) {
        // Id 9 is reused, so each call replaces the entry of the one before.
        AddSource(9, location, std::move(path));
        return Await(
            [&](auto callback) { application->GetGameResourcesLoader()->LoadUISource(9, callback); });
    }

    Outcome LoadPackage() {
        // No reference to the loader is kept here; the result comes back through the callback
        // alone.
        return Await([&](auto callback) { Make<BundleLoader>(TempDir() / "dust", callback)->Load(); });
    }

    void WriteManifest(const std::string& text) const {
        // The text goes in byte for byte, so a test can store a manifest that is not valid JSON
        // inside a bundle that is valid.
        Files::Replace(TempDir() / "dust/root",
                       engine::Bundle::Encode({{"manifest", "manifest", {text.begin(), text.end()}}}));
    }

private:
    Outcome Await(const std::function<void(ILoader::Callback)>& start) {
        List<Outcome> outcomes;
        // The job arrives by reference, so its result is copied while the callback runs.
        start([&](ILoader& job) { outcomes.push_back({job.GetLoadedResource(), job.ErrorMessage()}); });
        WaitUntil("the callback", [&] { return !outcomes.empty(); });
        // Two more frames give an unwanted second callback the chance to show up before the count
        // is checked.
        Frames(2);
        EXPECT_EQ(outcomes.Count(), 1);
        return outcomes.front();
    }
};

TEST_F(ResourcesTest, TemplatesLoadByIdAndAMissingOneStillCallsBack) {
    EXPECT_TRUE(LoadSource(ResourceLocation::BlockBundle, "1").resource.object);
    EXPECT_TRUE(LoadSource(ResourceLocation::BuiltIn, "shell/Prompt").resource.object);
    for (const auto location :
         {ResourceLocation::BlockBundle, ResourceLocation::BuiltIn, ResourceLocation::Development}) {
        const Outcome missing = LoadSource(location, "absent");
        EXPECT_TRUE(!missing.resource && missing.error.empty());
    }
}

TEST_F(ResourcesTest, ADamagedBlockBundleIsReportedAndTriedAgain) {
    Files::Replace(TempDir() / "block/block_root", "rubbish");
    EXPECT_EQ(LoadSource(ResourceLocation::BlockBundle, "1").error, "load package is null:1");
    // The same path now holds a good bundle, and the next load must read it: the earlier failure
    // is not remembered. Entry 2 names an unknown class, which spoils that entry and not its
    // neighbour.
    WriteBundle("block/block_root", {{"1", "{}"}, {"2", R"({"components": {"NoSuchClass": {}}})"}});
    EXPECT_TRUE(LoadSource(ResourceLocation::BlockBundle, "1").resource);
    EXPECT_THAT(LoadSource(ResourceLocation::BlockBundle, "2").error, HasSubstr("NoSuchClass"));
}

TEST_F(ResourcesTest, DownloadsBringBytesOrNothing) {
    {
        ScriptedServer server;
        server.Reply("/res/a", "abc");
        config->GameResourceConfigData->ResourceRemoteAddress = server.Origin() + "/res";
        EXPECT_EQ(LoadSource(ResourceLocation::Http, "a").resource.bytes, Bytes({'a', 'b', 'c'}));
        // The server has no reply for this path. That counts as a missing item and not as an
        // error.
        const Outcome missing = LoadSource(ResourceLocation::Http, "b");
        EXPECT_TRUE(!missing.resource && missing.error.empty());
    }
    // The server went out of scope with the block above, while the configured address still points
    // to it. An unreachable server is an error, unlike a missing item.
    EXPECT_NE(LoadSource(ResourceLocation::Http, "a").error, "");
}

TEST_F(ResourcesTest, APackageSaysWhatItLacksAndIsReadOnce) {
    // The next checks repair one stage at a time: no file, a file that is no bundle, then a bundle
    // whose manifest cannot be parsed. Each stage has its own message.
    EXPECT_EQ(LoadPackage().error, "load package does not exist:" + (TempDir() / "dust/root").string());
    Files::Replace(TempDir() / "dust/root", "rubbish");
    EXPECT_THAT(LoadPackage().error, StartsWith("load package is null:"));
    WriteManifest("[");
    EXPECT_THAT(LoadPackage().error, StartsWith("load package manifest is null:"));

    // The listed path leads out of the package's folder to something that is not written here, and
    // the package loads all the same.
    WriteManifest(R"({"dust": ["../elsewhere"]})");
    WriteBundle("dust/dust", {{"dust", "{}"}});
    const Ref<SceneObject> first = LoadPackage().resource.object;
    // With the file gone, the second load can succeed only from memory, and it must give the very
    // same object.
    std::filesystem::remove(TempDir() / "dust/dust");
    EXPECT_TRUE(first && LoadPackage().resource.object == first);
}

TEST_F(ResourcesTest, AnEffectStartsIdleAndOneWithoutAPackageDoesNothing) {
    WriteManifest("{}");
    WriteBundle("dust/dust", {{"dust", R"({"components": {"ParticleSystem": {"loop": true}}})"}});
    const auto effect = Make<EffectEntity>(EffectEntityData{"dust", TempDir()}, false);
    // The position is set before there is an object to carry it, so loading has to apply it. The
    // object is read directly after LoadEffect, without running a frame.
    effect->SetPosition({1, 2, 3});
    effect->LoadEffect();
    const auto particles = effect->GetEffectObject()->GetComponent<engine::ParticleSystem>();
    EXPECT_EQ(effect->GetEffectObject()->Position(), Vec3(1, 2, 3));
    EXPECT_TRUE(particles->IsStopped());
    effect->Play();
    EXPECT_TRUE(particles->IsPlaying() && effect->IsLooping());

    // Nothing was written for smoke, so Play finds no package and must leave the effect without an
    // object.
    const auto absent = Make<EffectEntity>(EffectEntityData{"smoke", TempDir()}, true);
    absent->Play();
    EXPECT_FALSE(absent->GetEffectObject());
}

TEST_F(ResourcesTest, TheCanvasAnnouncesAnElementEvenWithoutItsLayerAndNamesAMissingOne) {
    UICanvas& canvas = *application->AppUiCanvas();
    // Both listeners are attached before AddUIList, so no announcement can be missed. Afterwards
    // each list must hold exactly one id.
    List<int> added, failed;
    canvas.GetUiEventCenter()->AddEventListener(UIAddedEvent::UIAdded, [&](const CoreEvent& event) {
        added.push_back(event.Cast<UIAddedEvent>().Id);
    });
    canvas.UILoadFailedEvent += [&](int id, const std::string&) { failed.push_back(id); };
    AddSource(1, ResourceLocation::BuiltIn, "shell/AlertSave");
    AddSource(2, ResourceLocation::BuiltIn, "shell/Absent");
    ExpectError("shell/Absent");
    canvas.AddUIList({1, 2});
    Frames(3);
    EXPECT_EQ(std::pair(added, failed), std::pair(List<int>{1}, List<int>{2}));
    // Id 1 was announced, yet the canvas does not hand it out as an element.
    EXPECT_FALSE(canvas.GetUiElement(1));
    EXPECT_LT(Find("Back")->SiblingIndex(), Find("Front")->SiblingIndex());
}

} // namespace
} // namespace ZemCore::test
