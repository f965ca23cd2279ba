#pragma once

#include "shell/ui/Alert.h"

namespace engine {
class Text;
}

namespace Script {

/// The question box of the start-up screen, which cannot wait for the shared alert to be loaded.
class LoadingAlert : public engine::Component {
public:
    Ref<engine::Text> AlertText;
    Ref<engine::Button> OkBtn, CancelBtn, ReturnBtn;
    Action<AlertCloseType> CloseFunction;

    static void Describe(engine::Type<LoadingAlert>& type);

    /// A button hides the box before it calls back.
    /// OK and Cancel say what they do when their terms are given.
    void Show(const std::string& text, AlertShowType showType, Action<AlertCloseType> closeFunction,
              std::string_view okTerm = "ui_ok", std::string_view cancelTerm = "ui_cancel");
    void Hide() { Owner()->SetActive(false); }

protected:
    void OnCreated() override;

private:
    void Close(AlertCloseType answer);
};

} // namespace Script
