/*
 * Expands small layouts through the kit and checks the scene objects built from them, then runs
 * the pack steps on faulty content and checks what their errors name. The tests share a content
 * folder with a theme, two languages and two pieces, of which the frame uses the label.
 */
#include "pack/layouts/Kit.h"

#include "engine/scene/Template.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "pack/Steps.h"
#include "support/EngineTest.h"

namespace pack {
namespace {

using namespace engine;
using testing::AllOf, testing::HasSubstr, testing::ThrowsMessage;

class KitTest : public test::EngineTest {
protected:
    KitTest() {
        Write("theme.json", R"({"accent": "#FF0000"})");
        Write("translations/en/a.json", R"({"hello": "Hello"})");
        Write("translations/zh-Hans/a.json", R"({"hello": "你好"})");
        // A null default lets a layout leave the parameter out, as the placement cases do. The
        // height of 10 is what those cases keep or override.
        Write("kit/label.json",
              R"({"parameters": {"color": null, "term": null}, "styles": {"loud": {"color": "%accent/50"}},
            "node": {"height": 10, "components": {"Text": {"color": "$color"}, "Localize": {"term": "$term"}}}})");
        // What the caller gives as children lands inside Body, beside the frame's own Caption.
        Write("kit/frame.json",
              R"({"parameters": {"children": [], "titled": true}, "node": {"size": 100, "children": [
            {"if": "$titled", "use": "label", "name": "Caption"}, {"name": "Body", "children": ["$children"]}]}})");
    }

    void Write(const std::string& name, std::string_view text) {
        Files::Replace(TempDir() / "content" / name, text);
    }
    Ref<SceneObject> Build(std::string_view layout) {
        return BuildTemplate(Kit(project).Expand(Json::Parse(layout)));
    }

    Project project{TempDir() / "content", TempDir() / "cache"};
};

TEST_F(KitTest, EdgesAndLengthsPlaceANode) {
    // The parent spans -50 to 50 both ways with y upwards. Left 5 gives x -45; top 20 puts the
    // upper edge at 30, and the label's height of 10 puts y at 20. An inset runs left, top, right,
    // bottom, so the width is 100 - 1 - 3 = 96 and y is -50 + 4 = -46. A null height drops the
    // label's own, and the node fills its parent's.
    const std::pair<std::string, Rect> cases[] = {
        {R"("left": 5, "top": 20, "width": 30)", {-45, 20, 30, 10}},
        {R"("inset": [1, 2, 3, 4])", {-49, -46, 96, 94}},
        {R"("size": 20, "x": 5, "pivot": [0.5, 1])", {-5, -20, 20, 20}},
        {R"("right": 10, "height": null)", {-50, -50, 90, 100}},
    };
    for (const auto& [keys, expected] : cases) {

        const auto root = Build(R"({"size": 100, "children": [{"use": "label", )" + keys + "}]}");
        EXPECT_EQ(RectTransform::Of(*root->Child(0))->ScreenRect(), expected) << keys;
    }
}

TEST_F(KitTest, AScriptBindsTheAuthorsNodesAndNotThoseOfAPiece) {
    const auto root = Build(R"({"use": "frame", "script": "Dropdown", "parts": {"Caption": {"term": "hello"}},
        "children": [{"use": "label", "name": "caption", "style": "loud"}]})");
    // Two nodes could match, the piece's Caption and the author's caption; the one under Body
    // shows that the author's was bound.
    const Ref<Text> bound = root->GetComponent<Dropdown>()->caption;
    EXPECT_EQ(bound->Owner()->Parent()->Name(), "Body");
    // The style asks for the theme's accent at 50 percent: half of 255, rounded up, is 128, or 80
    // in hexadecimal.
    EXPECT_EQ(bound->GetColor().ToHex(), "FF000080");
    EXPECT_EQ(root->Find("Caption")->GetComponent<Localize>()->Term(), "hello");
    // With titled false the condition leaves the whole node out.
    EXPECT_FALSE(Build(R"({"use": "frame", "titled": false})")->Find("Caption"));
}

TEST_F(KitTest, AnythingUnknownFailsThePackWithItsFileAndName) {
    for (const char* layout :
         {R"({"use": "bogus"})", R"({"use": "label", "style": "bogus"})", R"({"use": "label", "bogus": 1})",
          R"({"use": "label", "color": "%bogus"})", R"({"use": "label", "term": "bogus"})",
          R"({"use": "frame", "parts": {"bogus": {}}})", R"({"components": {"bogus": {}}})",
          R"({"components": {"Image": {"bogus": 1}}})", R"({"components": {"Image": {"sprite": "bogus"}}})",
          R"({"components": {"Button": {"onClick": "Button.bogus"}}})"}) {
        // Each case overwrites the same file, so only one faulty layout is in the folder at a
        // time.
        Write("layouts/faulty.json", layout);
        Project fresh(TempDir() / "content", TempDir() / "cache");
        EXPECT_THAT(
            [&] {
                // Either step may be the one that throws; the test asks only that the message
                // names both the file and the unknown name.
                PackLayouts(fresh);
                CheckReferences(fresh);
            },
            ThrowsMessage<Error>(AllOf(HasSubstr("faulty"), HasSubstr("bogus"))))
            << layout;
    }
}

TEST_F(KitTest, EveryLanguageMustHaveEveryTerm) {
    // The term is missing from English, not from the translation, so the check must work in this
    // direction too and name the language that lacks it.
    Write("translations/zh-Hans/b.json", R"({"lonely": "孤单"})");
    EXPECT_THAT([&] { PackTranslations(project); },
                ThrowsMessage<Error>(AllOf(HasSubstr("translations/en"), HasSubstr("lonely"))));
}

} // namespace
} // namespace pack
