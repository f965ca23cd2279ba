/*
 * Drives the boss motion editor through its screen with clicks, drags and typed text, then
 * compares the result with the motion kept in the block's edit data. The fixture's constructor
 * places a boss and opens the panel, so each of its tests starts inside the editor. Edits live in
 * the panel until Save writes them, and a successful save closes it, so a test that goes on
 * editing calls OpenPanel() again. The two tests at the end build a game of their own and drive
 * the item chooser instead.
 */
#include "editor/EditingGame.h"
#include "editor/state/LevelRoom.h"
#include "engine/render/Camera.h"
#include "engine/text/Localization.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "levels/files/LevelLimits.h"
#include "levels/files/LevelPackage.h"
#include "objects/logic/ChooseItemEvents.h"
#include "objects/logic/boss/BossBlock.h"
#include "objects/model/records/RoleRecords.h"
#include "physics/bullets/BulletComponent.h"

namespace Script {
namespace {

using engine::Key;
using testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

// testing::Test has a member named Run as well, so without the using-declaration a plain Run(0.5)
// in a test would be ambiguous between the two bases.
class BossEditor : public testing::Test, public EditingGame {
protected:
    using EditingGame::Run;
    static constexpr int kOwnBoss = 642;

    BossEditor() {
        Pick(kOwnBoss);
        ClickAt(OnScreen({8.5f, 7.5f}));
        // OpenPanel() may have to click the boss itself, and with the tool still in hand that
        // click would go to the tool.
        PutToolAway();
        OpenPanel();
    }

    static Ptr<EditableBoss> Boss() {
        // Takes the first boss in the list, so at least one must exist: begin() of an empty list
        // must not be dereferenced.
        return *ObjectManager::GetInstance()->GetObjectList<EditableBoss>().Values().begin();
    }
    static Ptr<AnimatorData> Stored() {
        // Parsed afresh at each call. A result kept from before a save does not follow the save.
        return AnimatorData::Parse(Boss()->GetEditData().Cast<BossBlockJsonData>()->json);
    }
    /// A motion of a point whose text takes that many bytes, most of them in the name of a gun.
    static Ptr<AnimatorData> MotionOfText(std::int64_t bytes) {
        const auto motion = Make<AnimatorData>();
        motion->srcId = kOwnBoss;
        motion->animationPathPoints = {Make<AnimationPathPoint>()};
        const auto event = Make<AnimationEventPoint>();
        motion->eventPoints = {event};
        // The text is measured while the name is still empty, and the name fills the rest; 'g'
        // needs no escape, so each adds one byte. If the bare motion took 300 bytes, asking for
        // 1000 would give a name of 700. Asking for fewer bytes than the bare motion takes would
        // wrap the unsigned subtraction.
        event->actionData.gunData =
            std::string(static_cast<std::size_t>(bytes) - engine::ToJsonText(motion).size(), 'g');
        return motion;
    }
    static bool IsFiring() {
        return !BulletComponent::BulletContainer()->GetComponentsInChildren<BulletComponent>().empty();
    }

    void OpenPanel() {
        // The button may already be showing for a chosen boss; otherwise a click on the boss
        // brings it up.
        if (!IsShown("PropertyBtn")) ClickAt(OnScreen(Boss()->GetPosition()));
        Click("PropertyBtn");
        WaitFor("editArea");
        Run(0.5);
    }
    /// In units of the canvas from the middle of the control's left edge.
    Vec2 Within(const char* control, Vec2 offset) const {
        const auto rectangle = engine::RectTransform::Of(*Find(control));
        const Rect box = rectangle->ScreenRect();
        // The ratio of screen height to canvas height turns canvas units into pixels on both axes:
        // a control 40 units high drawn 80 pixels high puts an offset of 100 at 200 pixels.
        return Vec2(box.Min().x, box.Center().y) + offset * box.Size().y / rectangle->Size().y;
    }
    /// Relative to the boss.
    Vec2 InPicture(Vec2 place) const {
        const Rect area = engine::RectTransform::Of(*Find("editArea"))->ScreenRect();
        // The camera answers with a share of its view, which is then laid over the edit area. A
        // share of (0.75, 0.5) in an area at (100, 100) sized (400, 200) is the screen point (400,
        // 200). It follows the camera as it is at the call.
        const Vec2 share = Find("DepthCamera")
                               ->GetComponent<engine::Camera>()
                               ->WorldToViewport(Boss()->GetPosition() + Vec3(place, 0));
        return area.Min() + share * area.Size();
    }
    void AddPoint(Vec2 place) {
        Click("addPathToggle");
        ClickAt(InPicture(place));
    }
    void AddEvent(float seconds) {
        Click("addEventToggle");
        // The track runs at 100 canvas units a second, so 0.4 s lies 40 units from its left edge.
        ClickAt(Within("actionTrack", {100 * seconds, 0}));
    }
    /// Answers what the field shows afterwards.
    std::string Enter(const char* field, std::string text) {
        TypeInto(field, std::move(text));
        Press(Key::Return);
        return Find(field)->GetComponent<engine::InputField>()->GetText();
    }
};

TEST_F(BossEditor, AMotionIsDrawnPreviewedSavedAndPlayed) {
    // Hit points below one are raised to one, and the other fields are likewise cut to the largest
    // value they take.
    EXPECT_EQ(Enter("hpInputField", "-5"), "1");
    EXPECT_EQ(Enter("hpInputField", "7"), "7");
    AddPoint({6, 3});
    AddPoint({6, -3});
    EXPECT_EQ(Enter("rotationInputField", "100000"), "65535");
    Enter("rotationInputField", "20");
    EXPECT_EQ(Enter("pxInputField", "150"), "99.99");
    Enter("pxInputField", "6");
    AddEvent(0.4f);
    Click("move_fan");
    AddEvent(1.8f);

    // Halfway between the boss at (0, 0) and the first added point at (6, 3), so the click picks
    // the stretch between them, whose duration is then edited.
    ClickAt(InPicture({3, 1.5f}));
    EXPECT_EQ(Enter("spanInputField", "30"), "10.00");
    Enter("spanInputField", "2.5");
    Click("BlockTrack/P1");
    Click("drawToggle");
    // With the drawing tool on, this press leaves the panel open, and the drag that follows still
    // draws the route from P1 to P2.
    Click("SaveBtn");
    ASSERT_TRUE(IsShown("editArea"));
    Drag(InPicture({9, 2}), InPicture({9, -2}));

    Click("playToggle");
    WaitUntil("the preview fires", IsFiring, 3);
    Run(0.5);
    // Saving in the middle of the preview has to end it: both the panel and the preview's bullets
    // must be gone.
    Click("SaveBtn");
    Frames(2);
    EXPECT_FALSE(IsShown("Workspace"));
    EXPECT_FALSE(IsFiring());

    const Ptr<AnimatorData> script = Stored();
    const auto& points = script->animationPathPoints;
    EXPECT_EQ(script->hp, 7);
    // The boss's own place counts as the first point, ahead of the two that were added.
    ASSERT_THAT(points, SizeIs(3));
    EXPECT_EQ(points[0]->duration, 2.5f);
    EXPECT_THAT(points[0]->path, IsEmpty());
    EXPECT_GT(points[1]->path.Count(), 2);
    EXPECT_NEAR(points[1]->localPosition.y, 3, 0.05f);
    EXPECT_EQ(points[2]->angle, 20);
    ASSERT_THAT(script->eventPoints, SizeIs(2));
    EXPECT_EQ(script->eventPoints[0]->actionData.stateName, "move_fan");
    // Events keep their share of a stretch when its duration changes. The stretches began at one
    // second each: 0.4 of the first becomes 0.4 * 2.5 = 1, and 1.8, which is 0.8 into the second,
    // becomes 2.5 + 0.8 = 3.3.
    EXPECT_NEAR(script->eventPoints[0]->time, 1, 0.05f);
    EXPECT_NEAR(script->eventPoints[1]->time, 3.3f, 0.05f);

    OpenPanel();
    EXPECT_TRUE(IsShown("Workspace/P2"));
    Press(Key::Escape);
    Levels().PlayEditLevel(true);
    WaitUntil("the boss fires in play", IsFiring, 6);
}

TEST_F(BossEditor, EachSideToolSaysWhatItDoesInWordsThatFitIt) {
    for (const char* language : {"en", "zh_CN"}) {
        engine::Localization::SetLanguage(language);
        Frames(2);
        for (const char* tool : {"addPathToggle", "RemoveBtn", "SetupBtn", "ZoomInBtn", "ZoomOutBtn",
                                 "playToggle", "addEventToggle"}) {
            const auto label = Find(fmt::format("{}/Label", tool))->GetComponent<engine::Text>();
            EXPECT_FALSE(label->GetText().empty()) << tool;
            EXPECT_LE(label->PreferredWidth(), engine::RectTransform::Of(*label->Owner())->Size().x)
                << tool << " in " << language;
        }
        SavePng(engine::test::PicturePath(fmt::format("hollowmere_boss_tools_{}.png", language)));
    }
    // The language is shared by the whole process, so later tests would inherit the last one of
    // the loop. The checks above are EXPECTs, which do not leave the test early.
    engine::Localization::SetLanguage("en");
}

TEST_F(BossEditor, TheRulerLabelsWholeSecondsThatFitOnTheTrack) {
    const Ref<SceneObject> ruler = Find("Ruler");
    const Rect track = engine::RectTransform::Of(*ruler->Parent())->ScreenRect();
    List<std::string> labels;
    for (const Ref<engine::Text>& label : ruler->GetComponentsInChildren<engine::Text>()) {
        labels.push_back(label->GetText());
        EXPECT_LE(engine::RectTransform::Of(*label->Owner())->ScreenRect().Max().x, track.Max().x)
            << label->GetText();
    }
    // An empty ruler would pass the loop unnoticed, and front() needs at least one label.
    ASSERT_THAT(labels, SizeIs(testing::Gt(1)));
    EXPECT_EQ(labels.front(), "0.00");
}

TEST_F(BossEditor, ARemovedPointTakesItsRouteAndEventsAlong) {
    AddPoint({4, 0});
    AddPoint({8, 0});
    // At 1.5 s the event falls in the second stretch, from P1 to P2, the same one that gets the
    // drawn route.
    AddEvent(1.5f);
    Click("BlockTrack/P1");
    Click("drawToggle");
    Drag(InPicture({5, 3}), InPicture({7, 3}));
    Click("SaveBtn");
    OpenPanel();
    ClickAt(InPicture({8.4f, -0.4f}));
    Click("RemoveBtn");
    // The new point follows P1 as the removed one did, so a route left behind in P1 would lead to
    // it.
    AddPoint({4, -4});
    Click("SaveBtn");
    EXPECT_THAT(Stored()->animationPathPoints[1]->path, IsEmpty());
    EXPECT_THAT(Stored()->eventPoints, IsEmpty());
}

TEST_F(BossEditor, HitPointsThatAreNoNumberFallBackToTheLastAndTheSaveGoesOn) {
    EXPECT_EQ(Enter("hpInputField", "7"), "7");
    EXPECT_EQ(Enter("hpInputField", "-"), "7");
    AddPoint({4, 0});
    Click("SetupBtn");
    // No Return here: Save meets a field that is still being edited and holds no number.
    TypeInto("hpInputField", "x");
    Click("SaveBtn");
    EXPECT_EQ(Stored()->hp, 7);
    EXPECT_THAT(Stored()->animationPathPoints, SizeIs(2));
}

TEST_F(BossEditor, NothingIsStoredWithoutASave) {
    AddPoint({4, 0});
    Click("BossBlockEditPanel/CloseBtn");
    // Not even the first point is stored, though the reopened editor shows it as P0.
    EXPECT_THAT(Stored()->animationPathPoints, IsEmpty());
    EXPECT_TRUE(Boss()->GetContainer()->IsActiveSelf());
    OpenPanel();
    EXPECT_TRUE(IsShown("Workspace/P0"));
    EXPECT_FALSE(IsShown("Workspace/P1"));
}

TEST_F(BossEditor, DrawingAndAddingStopAtTheNodesThatAMotionHoldsAndTheGameTakesThemAll) {
    AddPoint({6, 0});
    ClickAt(InPicture({3, 0}));
    Click("drawToggle");
    // Back and forth over the picture for longer than the bound takes, a node every second frame.
    const Vec2 from = InPicture({1, 2}), to = InPicture({8, -2});
    Post(engine::MouseMoveEvent{from});
    Post(engine::MouseButtonEvent{engine::MouseButton::Left, true});
    for (int frame = 0; frame < 2 * LevelLimits::kMotionNodes + 40; ++frame)
        Post(engine::MouseMoveEvent{frame % 2 == 0 ? to : from});
    Post(engine::MouseButtonEvent{engine::MouseButton::Left, false});
    Run(0.1);
    EXPECT_TRUE(ShowsText("This boss's path is full"));
    // Lets the first message go, so that it cannot satisfy the second check.
    Run(3);
    AddPoint({6, 4});
    Run(0.1);
    EXPECT_FALSE(IsShown("Workspace/P2")) << "a point is a node too";
    EXPECT_TRUE(ShowsText("This boss's path is full"));
    Click("SaveBtn");
    ASSERT_FALSE(IsShown("Workspace"));
    EXPECT_EQ(LevelLimits::NodesOf(*Stored()), LevelLimits::kMotionNodes);

    // As another player's game reads the boss.
    LevelStageData stage;
    stage.ObjectDataList.push_back({.SrcId = kOwnBoss, .ObjectData = Boss()->GetDataString()});
    const std::optional<LevelRefusal> refusal =
        CheckLevel(stage, LevelPlayerData(), LevelLimits::OfTheGame());
    // The detail is read only if the expectation fails, that is, when there is a refusal to read
    // it from.
    EXPECT_FALSE(refusal) << refusal->detail;
}

TEST_F(BossEditor, AMotionWhoseTextTheBoundsHaveNoRoomForIsNotSaved) {
    // All but a few bytes of what the boss's texts may hold.
    Click("BossBlockEditPanel/CloseBtn");
    // The motion goes straight into the record, so the panel is closed first and opened again to
    // read it. The 40 bytes left are too few for one more point.
    Boss()->SaveData(MotionOfText(LevelLimits::kTextBytesOfAnObject - 40));
    const std::string stored = Boss()->Record<BossBlockJsonData>().json;
    ASSERT_EQ(std::ssize(stored), LevelLimits::kTextBytesOfAnObject - 40);
    OpenPanel();

    AddPoint({4, 0});
    Click("SaveBtn");
    Run(0.1);
    EXPECT_TRUE(ShowsText("This level is full"));
    EXPECT_TRUE(IsShown("Workspace/P1")) << "the editor stays open";
    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both huge texts on a failure.
    EXPECT_TRUE(Boss()->Record<BossBlockJsonData>().json == stored) << "the stored motion is kept";
}

TEST_F(BossEditor, ASavedMotionIsCountedAmongTheLevelsTexts) {
    constexpr std::int64_t kMotion = 200'000;
    ASSERT_TRUE(LevelRoom::Holds()) << "the level is counted before the motion grows";
    Boss()->SaveData(MotionOfText(kMotion));
    // The motion alone takes 200,000 bytes, so asking for all but 100,000 of the level's bound
    // goes over it by at least 100,000. Were the motion not counted, the request could fit.
    EXPECT_FALSE(LevelRoom::HasRoomFor(LevelCost{.textBytes = LevelLimits::kTextBytes - kMotion / 2}));
}

TEST(ChooseItem, ATurretTakesTheAmmunitionThatIsConfirmed) {
    EditingGame game;
    game.Pick(620);
    game.ClickAt(game.OnScreen({8.5f, 6.5f}));
    game.PutToolAway();
    const auto turret =
        *ObjectManager::GetInstance()->GetObjectListByType(ObjectType::Turret).Values().begin();
    const auto choose = [&](const char* entry, const char* button) {
        game.ClickAt(game.OnScreen(game.Find("ChooseButton")->Position()));
        game.Click(entry);
        game.Click(button);
        return engine::Json::Parse(turret->GetDataString())["cannonballId"].AsInt();
    };
    // Closing the panel discards the entry that was clicked, so the turret keeps -1.
    EXPECT_EQ(choose("Item250", "ChooseItemPanel/CloseBtn"), -1);
    EXPECT_EQ(choose("Item202", "ChooseItemPanel/okBtn"), 202);
    game.Run(1);
}

TEST(ChooseItem, KeepsToItsLimitsAndAnswersInTheOrderOfChoosing) {
    EditingGame game;
    List<int> answer;
    GameApplication::Current().AppUiCanvas()->GetUiEventCenter()->AddEventListener(
        EventChooseItemResult::EVENT_NAME,
        [&](const CoreEvent& event) { answer = event.Cast<EventChooseItemResult>().chooseItems; });
    // 9 is not among the items offered and is dropped, which leaves 3 alone, one short of the
    // minimum, and the button unusable. Item1 makes two, Item2 is over the maximum and ignored, so
    // the answer is 3, 1.
    game.Raise(EventChooseItemOpenGUI(
        {.minChoose = 2, .maxChoose = 2, .items = {{1}, {2}, {3}}, .chooseItems = {9, 3}}));
    EXPECT_FALSE(game.Find("ChooseItemPanel/okBtn")->GetComponent<engine::Selectable>()->IsUsable());
    for (const char* control : {"Item1", "Item2", "ChooseItemPanel/okBtn"}) game.Click(control);
    EXPECT_THAT(answer, ElementsAre(3, 1));
}

} // namespace
} // namespace Script
