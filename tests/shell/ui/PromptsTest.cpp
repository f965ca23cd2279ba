/*
 * Drives alerts, the spinner, messages, labels and animations on the driver's clock. Typically a
 * test shows something, runs a chosen stretch of time, and checks the screen or what the callbacks
 * noted. Several stretches end between two expected changes, so the checks do not hang on a single
 * frame. Setting the time scale to 0 tells game time from real time.
 */
#include "core/events/UIEventDispatcher.h"
#include "engine/render/Sprite.h"
#include "shell/game/HotKeyModule.h"
#include "shell/ui/Alert.h"
#include "shell/ui/AlertSetting.h"
#include "shell/ui/FrameAnimation.h"
#include "shell/ui/LoadedInterface.h"
#include "shell/ui/Prompt.h"
#include "shell/ui/PromptRotation.h"
#include "shell/ui/PromptText.h"
#include "shell/ui/PromptWaiting.h"
#include "shell/ui/ReadyUI.h"
#include "shell/ui/UText.h"

namespace Script {
namespace {

using engine::Time;
using testing::ElementsAre;
using PromptsTest = LoadedInterface;

TEST_F(PromptsTest, AnAlertReportsItsButtonToTheLastCallerOnlyAndBackAnswersAsItsWayOut) {
    HotKeyModule::InitWidthDefault();
    List<AlertCloseType> answers;
    const Alert::Callback note = [&](AlertCloseType answer) { answers.push_back(answer); };
    for (const char* button : {"Alert/OkBtn", "Alert/CancelBtn", "Alert/CloseBtn"}) {
        // The next Show drops this alert's callback, which would fail the test if it still ran.
        Alert::Show("Replaced", AlertShowType::Return, [] { ADD_FAILURE(); });
        Alert::Show("Leave?", AlertShowType::OK_Cancel, note);
        EXPECT_FALSE(IsShown("Alert/ReturnBtn"));
        Click(button);
    }
    EXPECT_THAT(answers, ElementsAre(AlertCloseType::OK, AlertCloseType::Cancel, AlertCloseType::Cancel));
    EXPECT_FALSE(IsShown("Alert"));

    // Back answers as the close button in the corner does.
    answers.clear();
    for (const AlertShowType type : {AlertShowType::OK_Cancel, AlertShowType::Return}) {
        Alert::Show("Leave?", type, note);
        Press(engine::Key::Escape);
        EXPECT_FALSE(IsShown("Alert"));
    }
    EXPECT_THAT(answers, ElementsAre(AlertCloseType::Cancel, AlertCloseType::Cancel));
}

TEST_F(PromptsTest, ACallbackMayShowTheNextAlertWhichHasItsOwnLabelAgain) {
    // The callback shows an alert while the first is being answered, so closing the old one must
    // not take the new one away. A term without a translation appears as its key.
    Alert::ShowWithKey("alert_save_question", AlertShowType::Return, {}, [] {
        Alert::ShowWithKey("no_such_term");
    })->SetReturnButton("ready_go");
    EXPECT_TRUE(ShowsText("Save your changes?") && ShowsText("Go!"));
    Click("Alert/ReturnBtn");
    EXPECT_TRUE(ShowsText("no_such_term") && !ShowsText("Go!"));
}

TEST_F(PromptsTest, ASettingsAlertClosesItselfASecondAfterZeroUnlessItIsAnswered) {
    std::string heard;
    const auto show = [&] {
        AlertSetting::GetInstance()->ShowWithKey(
            "ui_save", [&] { heard += "ok "; }, {}, [&] { heard += "auto "; }, 2);
    };
    // Shown twice with 2 seconds, it still answers once: at 2.5 s the text reads 0, and by 3.5 s
    // "auto" has come. The third alert is answered with OK, and 4 more seconds add nothing.
    show(), show();
    Run(2.5);
    EXPECT_EQ(AlertSetting::GetInstance()->timeText->GetText(), "0");
    Run(1);
    show();
    Click("AlertSetting/OkBtn");
    Run(4);
    EXPECT_EQ(heard, "auto ok ");
}

TEST_F(PromptsTest, TheSpinnerRunsOnlyItsLatestWorkAndHidesOnTime) {
    std::string ran;
    PromptRotation::Show([&] { ran += "hidden "; });
    PromptRotation::Hide();
    PromptRotation::Show([&] { ran += "replaced "; });
    PromptRotation::Show([&] { ran += "latest"; });
    // The spinner is already up with work, so this half second does not take it down, and it is
    // still shown after 1 s. After Hide, the same call ends within 0.6 s.
    PromptRotation::Show(0.5f);
    Run(1);
    EXPECT_EQ(ran, "latest");
    EXPECT_TRUE(PromptRotation::IsShow());

    PromptRotation::Hide();
    PromptRotation::Show(0.5f);
    Run(0.6);
    EXPECT_FALSE(PromptRotation::IsShow() || IsShown("PromptRotation"));
}

TEST_F(PromptsTest, TheWaitIndicatorShowsOnlyForALongWaitEvenWhilePaused) {
    Time::SetScale(0);
    for (int request = 0; request < 2; ++request) {
        // The second call starts the delay again: nothing shows at its check, 0.8 s after the
        // first call, but 0.6 s after the second the 0.5 s have passed.
        PromptWaiting::Show(0.5f);
        Run(0.4);
        EXPECT_TRUE(IsShown("PromptWaiting") && !IsShown("PromptWaiting/Waiting"));
    }
    Run(0.2);
    EXPECT_TRUE(IsShown("PromptWaiting/Waiting"));
}

TEST_F(PromptsTest, MessagesStandAtTheirHeightAndGoAway) {
    PromptText::ShowWithKey("ready_go", 6, PromptTextPosition::Down, 1);
    Prompt::Show(" Soon ", 2.5f);
    const Ref<UText> label = SharedElement<PromptText>()->ScreenText;
    const int enlarged = label->FontSize();
    Run(0.5);
    EXPECT_NEAR(Find("PromptText/Pill")->Position().y, 720 * 0.3, 0.5);
    Run(0.7);
    // After 1.2 s the one-second message is gone and its size increase of 6 is taken back. The
    // other message counts down in whole seconds, so it reads 2.5 - 1 = 1.5, not 1.3.
    EXPECT_TRUE(!ShowsText("Go!") && ShowsText("(1.5s)"));
    EXPECT_EQ(label->FontSize(), enlarged - 6);
    Run(2);
    EXPECT_FALSE(ShowsText("Soon"));
}

TEST_F(PromptsTest, ALabelKeepsItsParametersAndIgnoresAnOddList) {
    const auto label = SceneObject::Create("Label")->AddComponent<UText>();
    // A later term without a list keeps n, while a name without a value voids the whole call, so
    // the text remains "Cancel".
    label->SetTerm("ui_ok", {"n", "1"});
    label->SetTerm("ui_cancel");
    label->SetTerm("ui_save", {"n"});
    EXPECT_EQ(label->GetText(), "Cancel");
    EXPECT_EQ(label->GetParameterValue("n"), "1");
}

TEST_F(PromptsTest, TheReadyShowRunsOnGameTimeAndTheCountdownOnRealTime) {
    const Ref<ReadyUI> ready = UIEventDispatcher::GetInstance()->GetMainUI<ReadyUI>();
    ready->Owner()->Parent()->SetActive(true);
    const auto eachSecond = [&](int count) {
        List<std::string> seen;
        for (int i = 0; i < count; ++i) {
            // Looks in the middle of each second, away from the changes; a second without a
            // picture gives an empty name.
            Run(0.5);
            seen.push_back(List<std::string>{"Ready", "Go", "Three", "Two", "One"}.Find(
                [&](const std::string& name) { return IsShown("ReadyUI/" + name); }));
            Run(0.5);
        }
        return seen;
    };
    ready->PlayShow();
    Time::SetScale(0);
    Run(3);
    Time::SetScale(1);
    EXPECT_THAT(eachSecond(3), ElementsAre("Ready", "Go", ""));
    Time::SetScale(0);
    ready->ResumeShow();
    EXPECT_THAT(eachSecond(4), ElementsAre("Three", "Two", "One", ""));
}

struct RecordedFlipBook : FlipBook {
    void SetSprite(int index) override { shown += std::to_string(index); }
    std::string shown;
};

TEST_F(PromptsTest, AFlipBookStopsAtItsEndsOrWraps) {
    const auto book = SceneObject::Create("Book")->AddComponent<RecordedFlipBook>();
    book->SpriteFrames.resize(4);
    SetFrameRate(30);
    Frames();
    book->Play();
    Frames(6);
    book->PlayReverse();
    Frames(6);
    // The index stops at 3 and at 0, so twelve frames give only seven entries. The exchange
    // empties the record for the looping run, where 0 is followed by 3.
    EXPECT_EQ(std::exchange(book->shown, ""), "1233210");

    book->Loop = true;
    book->Stop();
    book->PlayReverse();
    Frames(5);
    EXPECT_EQ(book->shown, "032103");
}

} // namespace
} // namespace Script
