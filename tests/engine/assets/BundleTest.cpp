/*
 * Builds a large template from a bundle and checks that the tree is live, woken once and released
 * when destroyed. The test component refers to a node by name, which shows whether a tree points
 * into itself or into the template it came from. The same template is then loaded to be kept,
 * after which BuildOnce has to return a copy.
 */
#include "engine/assets/Bundle.h"
#include "engine/scene/Template.h"
#include "support/Allocations.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

/// Counts the times that it wakes, and points into its own tree.
struct Waking : Component {
    Ref<SceneObject> last;
    int wakings = 0;

    static void Describe(Type<Waking>& type) { type.Field("last", &Waking::last); }
    void OnCreated() override { ++wakings; }
};

class Bundles : public test::EngineTest {
protected:
    Bundles() { TypeRegistry::Get().Add<Waking>(); }

    /// A template of a thousand nodes, which takes a measurable share of memory.
    static Ptr<Bundle> ABundleWithALargeTemplate() {
        Json::Array children;
        for (int i = 0; i < 1000; ++i) children.push_back(Json::Members{{"name", fmt::format("node {}", i)}});
        // The reference names the last child, so it would miss its node if it were resolved before
        // all children were there.
        const std::string tree =
            Json(Json::Members{{"components", Json::Members{{"Waking", Json::Members{{"last", "node 999"}}}}},
                               {"children", children}})
                .Dump();
        return Bundle::FromEntries(
            {{std::string(Bundle::kTemplateKind), "screens/large", Bytes(tree.begin(), tree.end())}});
    }
};

TEST_F(Bundles, ATemplateMadeOnceIsBuiltLiveAsACopyWouldBeAndNotKept) {
    const Ptr<Bundle> bundle = ABundleWithALargeTemplate();
    // Measured with the bundle already made, so that its own bytes do not count as growth.
    const std::ptrdiff_t before = test::BytesInUse();
    const Ref<SceneObject> made = bundle->BuildOnce("screens/large");
    ASSERT_TRUE(made);
    EXPECT_FALSE(made->IsTemplate());
    EXPECT_EQ(made->Name(), "large");
    EXPECT_EQ(made->ChildCount(), 1000);
    const Ref<Waking> waking = made->GetComponent<Waking>();
    EXPECT_EQ(waking->wakings, 1);
    EXPECT_EQ(waking->last, made->Find("node 999"));

    made->DestroyNow();
    Frames();
    if (test::AllocationsAreCounted())
        EXPECT_LT(test::BytesInUse() - before, 64 << 10) << "the bundle keeps a tree of it";

    const Ref<SceneObject> kept = bundle->LoadTemplate("screens/large");
    const Ref<SceneObject> copy = bundle->BuildOnce("screens/large");
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, kept) << "a kept template is copied";
    // A plain copy of the field would still point at the node of the kept template.
    EXPECT_EQ(copy->GetComponent<Waking>()->last, copy->Find("node 999"));
    EXPECT_FALSE(bundle->BuildOnce("screens/missing"));
}

} // namespace
} // namespace engine
