#include "engine/assets/Bundle.h"
#include "engine/scene/Template.h"
#include "support/Allocations.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using Bundles = test::EngineTest;

/// A template of a thousand nodes, which takes a measurable share of memory.
Ptr<Bundle> ABundleWithALargeTemplate() {
    Json::Array children;
    for (int i = 0; i < 1000; ++i) children.push_back(Json::Members{{"name", fmt::format("node {}", i)}});
    const std::string tree = Json(Json::Members{{"name", "large"}, {"children", children}}).Dump();
    return Bundle::FromEntries(
        {{std::string(Bundle::kTemplateKind), "large", Bytes(tree.begin(), tree.end())}});
}

TEST_F(Bundles, ATemplateLetGoIsFreedAtOnceAndBuiltAgainWhenAskedFor) {
    const Ptr<Bundle> bundle = ABundleWithALargeTemplate();
    const Ref<SceneObject> kept = bundle->LoadTemplate("large");
    const Ref<SceneObject> copy = Instantiate(kept);
    const std::ptrdiff_t held = test::BytesInUse();

    bundle->Release(Bundle::kTemplateKind, "large");
    EXPECT_FALSE(kept);
    if (test::AllocationsAreCounted())
        EXPECT_LT(test::BytesInUse(), held - 100 * 1000) << "the tree waits for the end of the frame";
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->ChildCount(), 1000);

    const Ref<SceneObject> again = bundle->LoadTemplate("large");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->ChildCount(), 1000);
    Frames();
    EXPECT_TRUE(copy) << "a copy outlives its template";
    EXPECT_THROW(copy->DestroyTemplateNow(), Error) << "a live tree may be amid its hooks";
}

} // namespace
} // namespace engine
