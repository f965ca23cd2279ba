/*
 * Works the gallery's controls through posted pointer, key, wheel, finger and file drop events,
 * and checks what they report and how they end up. A test finds its control by name in the gallery
 * that the fixture has opened, hooks a counter or a log to its event where it has one, and then
 * acts. Places are given as fractions of a control's rectangle, so a fraction above 1 lies outside
 * it.
 */
#include "GalleryTest.h"

#include "engine/ui/Button.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/FilePicker.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Controls = test::GalleryTest;

TEST_F(Controls, AButtonClicksOnlyForALeftPressReleasedOnIt) {
    int clicks = 0;
    for (const char* name : {"Play", "Disabled"}) Get<Button>(name)->onClick += [&] { ++clicks; };
    // None of these three counts: a click on a disabled button, one with the right button, and a
    // press that is released over another control.
    ClickAt(PointOf("Disabled"));
    ClickAt(PointOf("Play"), MouseButton::Right);
    Drag(PointOf("Play"), PointOf("Volume"));
    EXPECT_EQ(clicks, 0);

    Click("Play");
    EXPECT_EQ(clicks, 1);
    // The pointer still rests on the button after the release.
    EXPECT_EQ(Get<Button>("Play")->State(), VisualState::Hovered);
}

TEST_F(Controls, AHandlerMayThrowOrDestroyItsScreen) {
    ExpectError("on purpose");
    Get<Toggle>("Check")->onValueChanged += [] { Fail("on purpose"); };
    Click("Check");
    // The handler destroys the gallery, and with it the button whose click is being handled. The
    // frames after it show that nothing goes on using what is gone.
    Get<Button>("Play")->onClick += [&] { gallery->DestroyNow(); };
    Click("Play");
    Frames(2);
    EXPECT_FALSE(IsShown("Play"));
}

TEST_F(Controls, AGroupTurnsTheOldToggleOffFirstAlsoWhileHidden) {
    std::string log;
    const Ref<Toggle> all = Get<Toggle>("AllTab"), music = Get<Toggle>("MusicTab");
    all->onValueChanged += [&](bool on) { log += on ? "A" : "a"; };
    music->onValueChanged += [&](bool on) { log += on ? "M" : "m"; };
    Click("MusicTab");
    Click("MusicTab");
    gallery->SetActive(false);
    all->SetIsOn(true);
    all->SetIsOn(true);
    music->SetIsOnSilently(true);
    // The first click gives "aM", the old toggle before the new one, and the second gives nothing,
    // as the tab is on already. While the gallery is hidden, turning the other on gives "mA". The
    // silent change adds nothing to the log but still turns the other toggle off.
    EXPECT_EQ(log, "aMmA");
    EXPECT_FALSE(all->IsOn());
}

TEST_F(Controls, ASliderFollowsThePointerWithinItsRange) {
    const Ref<Slider> slider = Get<Slider>("Volume");
    slider->SetRange(0, 10);
    slider->SetWholeNumbers(true);
    List<float> reported;
    slider->onValueChanged += [&](float value) { reported.push_back(value); };
    ClickAt(PointOf("Volume/Track"));
    // The click in the middle of the track has set 5, and 5.2 rounds to 5 again, so there is no
    // second report.
    slider->SetValue(5.2f);
    EXPECT_THAT(reported, ElementsAre(5));
    // The drag ends at twice the slider's width, well past its right end, and the value stops at
    // the top of the range.
    Drag(PointOf("Volume/Handle"), PointOf("Volume", {2, 3}));
    EXPECT_EQ(slider->Value(), 10);
}

TEST_F(Controls, AListTakesTheDragFromItsRowsAndSpringsBackFromItsEnd) {
    const Ref<ScrollView> list = Get<ScrollView>("List");
    int clicks = 0;
    for (const Ref<Button>& row : list->content->Owner()->GetComponentsInChildren<Button>())
        row->onClick += [&] { ++clicks; };
    EXPECT_NEAR(list->VerticalPosition(), 1, 0.001);
    // The drag starts on a row, so a row that still took the press as its own would count a click.
    Drag(PointOf("List", {0.5f, 0.3f}), PointOf("List", {0.5f, 0.45f}));
    const float released = list->VerticalPosition();
    Frames(3);
    EXPECT_LT(list->VerticalPosition(), released) << "it coasts";
    EXPECT_EQ(clicks, 0);

    list->SetVerticalPosition(0);
    // At position 0 the list is at its end. The wheel pushes it beyond, below zero, and within a
    // second it comes back.
    Post(WheelEvent{{0, -1}});
    EXPECT_LT(list->VerticalPosition(), 0);
    Run(1);
    EXPECT_NEAR(list->VerticalPosition(), 0, 0.001);
}

TEST_F(Controls, ADropdownPicksAnOptionOrClosesBesideItsList) {
    List<int> picked;
    Get<Dropdown>("Language")->onValueChanged += [&](int index) { picked.push_back(index); };
    Click("Language");
    // A click beside the open list closes it without picking, which is why the list of picks holds
    // a single entry at the end.
    ClickAt(PointOf("Play"));
    EXPECT_FALSE(IsShown("Option1"));
    Click("Language");
    Click("Option1");
    EXPECT_THAT(picked, ElementsAre(1));
    EXPECT_TRUE(ShowsText("简体中文"));
}

TEST_F(Controls, AColourPickerKeepsItsHueThroughBlackAndReadsHexadecimal) {
    const Ref<ColorPicker> picker = Get<ColorPicker>("Picker");
    TypeInto("Hex", "00FF00FF");
    Press(Key::Return);
    EXPECT_EQ(picker->GetColor(), (Color{0, 1, 0, 1}));
    picker->SetColor(Color::Black());
    // Black has no hue of its own, so full green can come back only if the picker has kept the
    // hue. The drag ends beyond the upper right corner, where both values are held at their
    // largest.
    Drag(PointOf("Picker/Shade"), PointOf("Picker/Shade", {1.1f, 1.1f}));
    EXPECT_EQ(picker->GetColor().ToHex(), "00FF00FF");
}

TEST_F(Controls, EachFingerWorksItsOwnControl) {
    Vec2 tilt{};
    int clicks = 0;
    Get<Joystick>("joystick")->onMove += [&](Vec2 direction) { tilt = direction; };
    Get<Button>("Play")->onClick += [&] { ++clicks; };
    Post(FingerEvent{7, PointOf("joystick")});
    Post(FingerEvent{8, PointOf("Play")});
    // The finger is now far outside the stick, which it still holds, and the tilt is limited to 1.
    Post(FingerEvent{7, PointOf("joystick", {3, 0.5f})});
    Post(FingerEvent{8, PointOf("Play"), false});
    EXPECT_NEAR(tilt.x, 1, 0.001);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, TheFilePickerAnswersOnceWithABrowsedOrDroppedFile) {
    const Path song = TempDir() / "music" / "Song.OGG";
    Files::Replace(song, "x");
    Files::Replace(TempDir() / "music" / "notes.txt", "x");
    List<std::optional<Path>> answers;
    const auto open = [&] {
        FilePicker::Open({.extensions = {".ogg"}, .startFolder = TempDir()},
                         [&](std::optional<Path> file) { answers.push_back(file); });
    };

    open();
    Click("music");
    EXPECT_FALSE(IsShown("notes.txt"));
    Click("Song.OGG");
    open();
    Post(FileDropEvent{TempDir() / "music" / "notes.txt"});
    Post(FileDropEvent{song});
    open();
    Press(Key::Escape);
    // The three answers come from the click, the drop and the cancelling. The dropped text file
    // gives none, and "Song.OGG" passes the filter ".ogg" whatever its case.
    EXPECT_THAT(answers, ElementsAre(song, song, std::nullopt));
    EXPECT_FALSE(FilePicker::IsOpen());
}

} // namespace
} // namespace engine
