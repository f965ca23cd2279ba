/*
 * Asks for a track's name and the player's consent, then hands the name to the callback given to
 * Show. OK passes two checks in turn, the forbidden words and the consent toggle, and a failure
 * leaves the window open for another try. Cancel and close just hide it, without calling back.
 */
#include "audio/ui/MusicNameView.h"

#include "engine/text/Localization.h"
#include "engine/text/Unicode.h"
#include "shell/game/RestrictWordFilterModule.h"
#include "shell/ui/Alert.h"

namespace Script {

void MusicNameView::Describe(engine::Type<MusicNameView>& type) {
    using T = MusicNameView;
    type.Field("tips", &T::tips)
        .Field("toggle", &T::toggle)
        .Field("input", &T::input)
        .Field("linkBtn", &T::linkBtn)
        .Field("okBtn", &T::okBtn)
        .Field("cancelBtn", &T::cancelBtn)
        .Field("closeBtn", &T::closeBtn);
}

void MusicNameView::OnCreated() {
    toggle->onValueChanged += {this, [this] { tips->SetActive(false); }};
    okBtn->onClick += {this, &MusicNameView::OnOkBtn};
    cancelBtn->onClick += {this, &MusicNameView::Hide};
    closeBtn->onClick += {this, &MusicNameView::Hide};
    linkBtn->onClick += [] { Alert::ShowWithKey("user_agreement_text"); };
}

void MusicNameView::Show(const std::string& name, Action<const std::string&> callback) {
    // One window serves all requests, so each Show replaces the callback of the one before.
    OkEvent = std::move(callback);
    tips->SetActive(false);
    Owner()->SetActive(true);
    toggle->SetIsOn(true);
    input->SetText(name);
}

void MusicNameView::OnOkBtn() {
    const std::string name = input->GetText();
    // Here true means that the name is refused. Only the check sees the trimmed name; the callback
    // gets it untrimmed.
    if (RestrictWordFilterModule::Validate(engine::unicode::Trim(name)))
        return void(Alert::ShowWithKey("sensitive_word"));
    if (!toggle->IsOn()) return tips->SetActive(true);
    // Hidden before the callback runs, so that the callback may show the window again.
    Hide();
    OkEvent(name);
}

} // namespace Script
