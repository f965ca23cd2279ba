#pragma once

#include "shell/ui/CommonPanel.h"

namespace engine {
class Button;
class Image;
class Sprite;
} // namespace engine

namespace Script {

class UText;

enum class AlertCloseType { OK, Cancel, Return };
enum class AlertShowType { OK_Cancel, Return };
enum class AlertStyle { Default, White };

/// The shared message box. A second alert replaces one that is showing, whose callback is then never called.
/// It is hidden before it calls back, so a callback may show the next. Back answers as its close button does;
/// other keys are ignored.
class Alert : public CommonPanel {
public:
    using Callback = Action<AlertCloseType>;

    Ref<UText> Message;
    Ref<engine::Button> OkBtn, CancelBtn, ReturnBtn, CloseBtn;
    /// Stands for OK when what it confirms cannot be undone.
    Ref<engine::Button> DangerBtn;
    Ref<engine::Image> background, mask;
    Ptr<engine::Sprite> whiteStyle;

    static void Describe(engine::Type<Alert>& type);

    /// Until the alert has been loaded, these two only log the message and give an empty handle.
    static Ref<Alert> Show(const std::string& message, AlertShowType showType = AlertShowType::Return,
                           Callback closeAction = {}, AlertStyle alertStyle = AlertStyle::Default);
    static Ref<Alert> ShowWithKey(const std::string& localizeKey,
                                  AlertShowType showType = AlertShowType::Return,
                                  const List<std::string>& termParams = {}, Callback closeAction = {},
                                  AlertStyle alertStyle = AlertStyle::Default);

    /// Asks with OK and Cancel, and goes on only after OK.
    static void Confirm(const std::string& localizeKey, Action<> goOn,
                        const List<std::string>& termParams = {});
    /// The same, for a step that loses something: OK is drawn in the colour of harm.
    static void ConfirmLoss(const std::string& localizeKey, Action<> goOn,
                            const List<std::string>& termParams = {});

    /// Relabels the single button, for this showing. An empty or unknown term stands for "common_confirm".
    void SetReturnButton(const std::string& localizeKey);
    void SetStyle(AlertStyle style);
    void ShowHideButton(AlertShowType showType);
    void SetMessage(const std::string& message);
    void SetTerm(const std::string& key, const List<std::string>& termParams);

    int GetLayerIndex() const override { return UILayerIndex::kAlert; }
    bool OnKeyUp(const std::string& /*key*/) override { return false; }

protected:
    void OnInited() override;
    void OnKeyClose() override;

private:
    void OnOk() { Close(AlertCloseType::OK); }
    void OnCancel() { Close(AlertCloseType::Cancel); }
    void OnReturn() { Close(AlertCloseType::Return); }
    void Close(AlertCloseType answer);

    Callback _clickAction;
    Ptr<engine::Sprite> _defaultStyle;
};

} // namespace Script
