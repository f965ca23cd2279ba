/*
 * Gives access to one shared box with two actions; Show leaves the message as it was, so a caller
 * sets it separately with SetMessage.
 */
#pragma once

#include "shell/ui/ChoiceAlert.h"

namespace engine {
class Text;
}

namespace Script {

/// Asks whether to save.
class AlertSave : public ChoiceAlert {
public:
    Ref<engine::Text> Message;

    static void Describe(engine::Type<AlertSave>& type);
    static Ref<AlertSave> GetInstance() { return SharedElement<AlertSave>(); }

    void Show(Action<> okEvent, Action<> cancelEvent) { Open(std::move(okEvent), std::move(cancelEvent)); }
    void SetMessage(const std::string& message);

protected:
    void OnCreated() override;
};

} // namespace Script
