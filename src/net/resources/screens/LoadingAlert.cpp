/*
 * Asks the player one question at a time and reports the answer through a callback. The three
 * buttons are wired once at creation and all end in Close, while Show sets the callback, text,
 * labels and visible buttons before it makes the box appear.
 */
#include "net/resources/screens/LoadingAlert.h"

#include "engine/text/Localize.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Script {

void LoadingAlert::Describe(engine::Type<LoadingAlert>& type) {
    type.Field("AlertText", &LoadingAlert::AlertText)
        .Field("OkBtn", &LoadingAlert::OkBtn)
        .Field("CancelBtn", &LoadingAlert::CancelBtn)
        .Field("ReturnBtn", &LoadingAlert::ReturnBtn);
}

void LoadingAlert::OnCreated() {
    OkBtn->onClick += {this, [this] { Close(AlertCloseType::OK); }};
    CancelBtn->onClick += {this, [this] { Close(AlertCloseType::Cancel); }};
    ReturnBtn->onClick += {this, [this] { Close(AlertCloseType::Return); }};
}

void LoadingAlert::Show(const std::string& text, AlertShowType showType, Action<AlertCloseType> closeFunction,
                        std::string_view okTerm, std::string_view cancelTerm) {
    CloseFunction = std::move(closeFunction);
    AlertText->SetText(text);
    // Both labels are set even when only the Return button will be visible; that one keeps its own
    // label.
    for (const auto& [button, term] : {std::pair(OkBtn, okTerm), {CancelBtn, cancelTerm}})
        button->Owner()
            ->GetComponentInChildren<engine::Localize>(engine::Among::All)
            ->SetTerm(std::string(term));
    OkBtn->Owner()->SetActive(showType == AlertShowType::OK_Cancel);
    CancelBtn->Owner()->SetActive(showType == AlertShowType::OK_Cancel);
    ReturnBtn->Owner()->SetActive(showType == AlertShowType::Return);
    Owner()->SetActive(true);
}

void LoadingAlert::Close(AlertCloseType answer) {
    // Hidden first, because the callback may ask again through Show, and hiding afterwards would
    // close that new question.
    Hide();
    CloseFunction(answer);
}

} // namespace Script
