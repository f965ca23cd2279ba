/*
 * Deals tips like cards: `CheckTime` draws one at random from those left, shows it translated and
 * takes it out, and refills the pile from the full list when it is empty. `Show` draws at once and
 * then repeats on a timer, which `Hide` cancels.
 */
#include "net/resources/LoadPrompt.h"

#include "engine/assets/Bundle.h"
#include "engine/base/Random.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "shell/config/tables/LoadPromptConfigData.h"

namespace Script {
namespace {

constexpr float kSecondsPerTip = 3;

} // namespace

void LoadPrompt::Describe(engine::Type<LoadPrompt>& type) {
    type.Field("PromptText", &LoadPrompt::PromptText);
}

void LoadPrompt::Show() {
    CheckTime();
    if (PromptText) PromptText->Owner()->SetActive(true);
    // Ends the timer of an earlier `Show`, so that repeated calls do not leave several running.
    CancelAllCalls();
    CallLater({this, &LoadPrompt::CheckTime}, kSecondsPerTip, kSecondsPerTip);
}

void LoadPrompt::Hide() {
    if (PromptText) PromptText->Owner()->SetActive(false);
    CancelAllCalls();
}

void LoadPrompt::CheckTime() {
    // At first use, since a label may be asked for a tip before it has ever been active.
    if (promptTexts.empty()) ReadTips();
    // Nothing remembers the last tip, so a new round can open with the one that closed the round
    // before.
    if (futurePromptTexts.empty()) futurePromptTexts = promptTexts;
    // Still empty if the table is missing or has no tips; there is then nothing to draw.
    if (futurePromptTexts.empty()) return;

    const int index = engine::Random::Range(0, futurePromptTexts.Count());
    if (PromptText) PromptText->SetText(engine::Localization::Translate(futurePromptTexts[index]));
    futurePromptTexts.RemoveAt(index);
}

void LoadPrompt::ReadTips() {
    const auto table = engine::Resources().Load<LoadPromptConfigData>("Data/load_prompt_data");
    if (!table) return;
    for (const Ptr<LoadPromptData>& tip : table->datas)
        if (!promptTexts.Contains(tip->Text)) promptTexts.push_back(tip->Text);
}

} // namespace Script
