/*
 * Runs the one shared message box: Show fills it and returns a handle, and a button or the closing
 * key leads to Close, which hides it and passes the answer to the stored callback. Since the box
 * is reused, Show sets style, buttons, callback, message and return label every time. Changes for
 * a single showing, such as the danger button or another label, therefore have to come after Show.
 */
#include "shell/ui/Alert.h"

#include "audio/AudioManager.h"
#include "engine/render/Sprite.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/ui/UText.h"

namespace Script {

void Alert::Describe(engine::Type<Alert>& type) {
    type.Field("Message", &Alert::Message)
        .Field("OkBtn", &Alert::OkBtn)
        .Field("CancelBtn", &Alert::CancelBtn)
        .Field("ReturnBtn", &Alert::ReturnBtn)
        .Field("CloseBtn", &Alert::CloseBtn)
        .Field("DangerBtn", &Alert::DangerBtn)
        .Field("background", &Alert::background)
        .Field("mask", &Alert::mask)
        .Field("whiteStyle", &Alert::whiteStyle);
}

void Alert::OnInited() {
    SharedElement<Alert>() = this;
    // OK and the danger button give the same answer, so callers need not tell them apart. The
    // close button counts as Cancel, even when the box shows only the return button.
    OkBtn->onClick += {this, &Alert::OnOk};
    DangerBtn->onClick += {this, &Alert::OnOk};
    CancelBtn->onClick += {this, &Alert::OnCancel};
    CloseBtn->onClick += {this, &Alert::OnCancel};
    ReturnBtn->onClick += {this, &Alert::OnReturn};
    // Must be read before the first SetStyle, which replaces the sprite; the default style is
    // restored from it.
    _defaultStyle = background->GetSprite();
    Hide();
}

Ref<Alert> Alert::Show(const std::string& message, AlertShowType showType, Callback closeAction,
                       AlertStyle alertStyle) {
    const Ref<Alert> alert = SharedElement<Alert>();
    if (!alert) {
        engine::Log::Warning("An alert came before the interface: {}", message);
        return {};
    }
    alert->SetStyle(alertStyle);
    alert->ShowHideButton(showType);
    alert->_clickAction = std::move(closeAction);
    alert->SetMessage(message);
    alert->SetReturnButton({});
    // Named in full because the static Show of this class hides the inherited one.
    alert->CommonPanel::Show();
    return alert;
}

Ref<Alert> Alert::ShowWithKey(const std::string& localizeKey, AlertShowType showType,
                              const List<std::string>& termParams, Callback closeAction,
                              AlertStyle alertStyle) {
    // The key serves as the message at first, so it is also what the log shows if the box is not
    // loaded yet.
    const Ref<Alert> alert = Show(localizeKey, showType, std::move(closeAction), alertStyle);
    if (alert) alert->SetTerm(localizeKey, termParams);
    return alert;
}

void Alert::SetStyle(AlertStyle style) {
    const bool white = style == AlertStyle::White;
    background->SetSprite(white ? whiteStyle : _defaultStyle);
    // The white style leaves the mask fully transparent; the default darkens what is behind with
    // black at 200 of 255, about 78 percent.
    mask->SetColor(Color::FromBytes(0, 0, 0, white ? 0 : 200));
}

void Alert::ShowHideButton(AlertShowType showType) {
    OkBtn->Owner()->SetActive(showType == AlertShowType::OK_Cancel);
    CancelBtn->Owner()->SetActive(showType == AlertShowType::OK_Cancel);
    ReturnBtn->Owner()->SetActive(showType == AlertShowType::Return);
    // Always switched off here, so that a ConfirmLoss does not leave its button to the next alert.
    DangerBtn->Owner()->SetActive(false);
}

void Alert::SetMessage(const std::string& message) { Message->SetText(message); }

void Alert::SetTerm(const std::string& key, const List<std::string>& termParams) {
    SetMessage(key);
    Message->SetTerm(key, termParams);
}

void Alert::Confirm(const std::string& localizeKey, Action<> goOn, const List<std::string>& termParams) {
    // The callback holds its own copy of goOn, because it runs long after this call has returned.
    // Cancel, the close button and the closing key all end without running it, and so does a call
    // made before the box is loaded.
    ShowWithKey(localizeKey, AlertShowType::OK_Cancel, termParams, [goOn](AlertCloseType answer) {
        if (answer == AlertCloseType::OK) goOn();
    });
}

void Alert::ConfirmLoss(const std::string& localizeKey, Action<> goOn, const List<std::string>& termParams) {
    Confirm(localizeKey, std::move(goOn), termParams);
    // The buttons are swapped after Confirm, whose ShowHideButton would undo it. The handle is
    // empty while the box is not loaded.
    if (const Ref<Alert> alert = SharedElement<Alert>()) {
        alert->OkBtn->Owner()->SetActive(false);
        alert->DangerBtn->Owner()->SetActive(true);
    }
}

void Alert::SetReturnButton(const std::string& localizeKey) {
    const auto label = ReturnBtn->Owner()->GetComponentInChildren<engine::Localize>(engine::Among::All);
    label->SetTerm(engine::Localization::Find(localizeKey) ? localizeKey : "common_confirm");
}

// Does nothing while the box is hidden, so a stray key neither plays a sound nor sends an answer.
void Alert::OnKeyClose() {
    // As the close button in its corner does.
    if (Owner()->IsActiveSelf()) OnCancel();
}

void Alert::Close(AlertCloseType answer) {
    AudioManager::GetInstance()->PlayUIAudioEffect(answer == AlertCloseType::Return ? UIAudioEvent::RETURN
                                                                                    : UIAudioEvent::CLICK);
    Hide();
    // Taken out first, since the answer may show the alert again with an action of its own.
    const Callback action = std::exchange(_clickAction, {});
    action(answer);
}

} // namespace Script
