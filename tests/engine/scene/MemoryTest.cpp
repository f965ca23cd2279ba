/*
 * Builds a stage of 20,000 objects twice and measures how closely they lie in memory, once before
 * and once after other levels have come and gone. The fixture lays the stage and computes the
 * measure, while the test also follows the node heap's held bytes through the first stage's life.
 */
#include "engine/base/NodeHeap.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

#include <set>

namespace engine {
namespace {

class Memory : public test::EngineTest {
protected:
    static constexpr int kStage = 20'000;

    /// A stage as a level lays one: an object with a collider for each cell.
    static std::vector<Ref<SceneObject>> MakeStage() {
        std::vector<Ref<SceneObject>> stage;
        for (int i = 0; i < kStage; ++i) {
            stage.push_back(SceneObject::Create("tile"));
            stage.back()->AddComponent<BoxCollider>();
        }
        return stage;
    }

    /// The pages of memory that the stage's objects and components reach into, against the fewest that
    /// they could fill.
    static double PagesAgainstTheFewest(const std::vector<Ref<SceneObject>>& stage) {
        constexpr std::uintptr_t kPage = 4096;
        std::set<std::uintptr_t> pages;
        std::size_t bytes = 0;
        const auto reach = [&](const void* start, std::size_t size) {
            const auto at = reinterpret_cast<std::uintptr_t>(start);
            // An object across a page boundary counts in both pages: one of 10 bytes at 4090 ends
            // at 4099 and so reaches pages 0 and 1.
            for (std::uintptr_t page = at / kPage; page <= (at + size - 1) / kPage; ++page)
                pages.insert(page);
            bytes += size;
        };
        for (const Ref<SceneObject>& object : stage) {
            reach(object.Get(), sizeof(SceneObject));
            reach(object->GetComponent<BoxCollider>().Get(), sizeof(BoxCollider));
        }
        // The fewest pages are rounded up, so 4097 bytes need two. A result of 1 means that no
        // page is wasted.
        return static_cast<double>(pages.size()) / static_cast<double>((bytes + kPage - 1) / kPage);
    }
};

TEST_F(Memory, AStagesObjectsGoBackWhenTheStageGoesAndLieTogetherWhateverCameAndWentBefore) {
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the address sanitizer places every object itself";
#endif
    const std::size_t before = NodeHeap::HeldBytes();
    std::vector<Ref<SceneObject>> stage = MakeStage();
    const std::size_t held = NodeHeap::HeldBytes();
    EXPECT_LT(PagesAgainstTheFewest(stage), 1.25);
    // The vector keeps its references here, so the memory has to come back through the destruction
    // and the frame's end. From 1 MB before and 9 MB held, at most 3 MB may remain.
    for (const Ref<SceneObject>& object : stage) object->DestroyNow();
    Scene::FinishFrame();
    EXPECT_LE(NodeHeap::HeldBytes(), before + (held - before) / 4);

    const std::vector<Ref<SceneObject>> survivors = test::LeaveLevelsBehind(3, kStage);
    stage = MakeStage();
    EXPECT_LT(PagesAgainstTheFewest(stage), 1.25);
}

} // namespace
} // namespace engine
