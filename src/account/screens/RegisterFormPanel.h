#pragma once

#include "shell/ui/CommonPanel.h"

namespace engine {
class Button;
class InputField;
class RectTransform;
class Text;
} // namespace engine

namespace Script {

/// What the three registration screens share: a name, a password, one message that moves to the line it
/// concerns, and a view for success.
class RegisterFormPanel : public CommonPanel {
public:
    Ref<engine::InputField> UserText, PasswordText, ConfirmText;
    Ref<engine::Button> ConfirmBtn, CloseBtn, ContinueBtn;
    Ref<engine::Text> InfoText;
    Ref<SceneObject> registerObj, successObj;

    static void Describe(engine::Type<RegisterFormPanel>& type);

protected:
    enum class Line { User, Code, Password };

    void OnInited() override;
    void OnShow() override;
    virtual void OnConfirm() = 0;
    virtual void OnClose();
    virtual void OnRegisterSuccess();
    /// The rectangle below which the messages about a line stand.
    virtual engine::RectTransform& AnchorOf(Line line) const;

    /// Each of these is false, with a message, if the form fails it.
    bool CheckNameLength();
    bool CheckPasswordLength();
    bool CheckConfirmation();
    static std::string Trimmed(const Ref<engine::InputField>& field);

    void Place(engine::Text& label, Line line) const;
    /// The confirm button is off while a message shows.
    void ShowError(Line line, const std::string& text);
    void HideError();
    void UpdateConfirm();
    /// What the confirm button sends, which must all be filled in before it can be pressed.
    virtual List<Ref<engine::InputField>> SentFields() const { return {UserText, PasswordText, ConfirmText}; }
    /// Hides it again after a while, and then empties the passwords. Always false.
    bool ShowTimedError(Line line, const std::string& text);
    void ContinueClick();

private:
    Task ShowErrorCo(Line line, std::string text);
    void OnRegisterFailed(const std::string& errorMessage);
};

} // namespace Script
