/*
 * Tests which panel a key reaches, whether an alert stays centred and clickable after a resize,
 * and which glyphs of a label act as links. The key test adds elements that note each key before
 * handing it to their base class. Their notes go into one list in the fixture, so its order shows
 * who was asked and when.
 */
#include "core/application/GameApplication.h"
#include "core/events/CoreEvents.h"
#include "core/events/UIEventDispatcher.h"
#include "core/ui/UICanvas.h"
#include "engine/render/Display.h"
#include "engine/ui/RectTransform.h"
#include "shell/game/HotKeyModule.h"
#include "shell/ui/Alert.h"
#include "shell/ui/HyperlinkText.h"
#include "shell/ui/LoadedInterface.h"
#include "shell/ui/MainUI.h"
#include "shell/ui/PromptRotation.h"

namespace Script {
namespace {

using engine::Key;
using testing::ElementsAre;

// The letter goes in front of each key heard, so 'b' and Q give "bQ". It also makes PanelA and
// PanelB distinct types, which opening a panel by its type relies on.
template <class Base, char kName>
struct Listening : Base {
    bool OnKeyDown(const std::string& key) override {
        heard->push_back(kName + key);
        return Base::OnKeyDown(key);
    }
    List<std::string>* heard = nullptr;
};
using PanelA = Listening<CommonPanel, 'a'>;
using PanelB = Listening<CommonPanel, 'b'>;
using Widget = Listening<MainUI, 'w'>;

class PanelsTest : public LoadedInterface {
public:
    template <class T>
    Ref<T> Add(int id) {
        UICanvas& canvas = *GameApplication::Current().AppUiCanvas();
        const Ref<T> element = SceneObject::Create("Element")->AddComponent<T>();
        element->heard = &heard;
        canvas.AddElement(id, element);
        canvas.GetUiEventCenter()->DispatchEvent(UIAddedEvent(id, element));
        return element;
    }

    List<std::string> heard;
};

TEST_F(PanelsTest, KeysGoToTheTopPanelThenToTheMainScreenAndToNobodyBehindTheSpinner) {
    HotKeyModule::InitWidthDefault();
    const auto a = Add<PanelA>(-1);
    Add<PanelB>(-2);
    const auto widget = Add<Widget>(-3);
    EXPECT_FALSE(a->IsActiveAndEnabled() || ui.GetPanelController()->HasPanelShown());
    widget->SetVisible(true);
    widget->Owner()->Parent()->SetActive(true);

    // b is opened last and takes the first Q. ShowPanel then brings a back to the top, Escape
    // under the spinner reaches nobody, and afterwards two Escapes close a and then b, which
    // leaves Q to the widget until it is hidden.
    a->Show();
    UIEventDispatcher::GetInstance()->Dispatch(UICoreEvent(UICoreEvent::OPEN, typeid(PanelB)));
    Press(Key::Q);
    ui.GetPanelController()->ShowPanel<PanelA>();
    EXPECT_FALSE(ui.OnKeyHeld("Q"));
    PromptRotation::Show();
    Press(Key::Escape);
    PromptRotation::Hide();
    for (const Key key : {Key::Escape, Key::Escape, Key::Q}) Press(key);
    widget->SetVisible(false);
    Press(Key::Q);
    EXPECT_THAT(heard, ElementsAre("bQ", "aEscape", "bEscape", "wQ"));
}

TEST_F(PanelsTest, ControlsStayOnScreenAndUnderThePointerWhenTheWindowIsResized) {
    for (const engine::Vec2i& size : {engine::Vec2i(600, 900), engine::Vec2i(2100, 900)}) {
        engine::Display::SetSize(size);
        bool answered = false;
        Alert::Show("Resized", AlertShowType::Return, [&] { answered = true; });
        Run(0.3);
        const Rect box = Find("Alert/background")->GetComponent<engine::RectTransform>()->ScreenRect();
        EXPECT_TRUE(box.x > 0 && glm::distance(box.Center(), Vec2(size) * 0.5f) < 1) << box.x;
        Click("Alert/ReturnBtn");
        EXPECT_TRUE(answered);
    }
}

TEST_F(PanelsTest, LevelNumbersAreLinksAndAPlayersTagsStayText) {
    const auto label = SceneObject::Create("Description", Find("LayerTop"))->AddComponent<HyperlinkText>();
    label->Rectangle().SetSize({1200, 100});
    label->SetText("<color=#F00>看 @1 @@123456");
    List<std::string> clicked;
    label->onHrefClick += [&](const std::string& link) { clicked.push_back(link); };
    Frames();

    // Loops over a copy, because each click runs frames in which the label may lay out its glyphs
    // anew.
    for (const engine::TextLayout::Glyph& glyph : List(label->Glyphs().glyphs))
        ClickAt(label->Owner()->TransformPoint({glyph.box.Center(), 0}));
    // Every glyph is clicked once and only six answer, an @ with the digits 12345. The lone @1 and
    // the sixth digit stay text. Each link glyph has four vertices of its own colour, 24 in all.
    EXPECT_EQ(clicked, List<std::string>(6, "@12345"));
    EXPECT_EQ(std::ranges::count(label->Mesh(1).vertices, true, &engine::UiVertex::ownColor), 6 * 4);
}

} // namespace
} // namespace Script
