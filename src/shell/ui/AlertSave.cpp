/*
 * Adds a message to the two-button box and registers it as the shared AlertSave once the base has
 * set it up.
 */
#include "shell/ui/AlertSave.h"

#include "engine/ui/Text.h"

namespace Script {

void AlertSave::Describe(engine::Type<AlertSave>& type) {
    type.Base<ChoiceAlert>().Field("Message", &AlertSave::Message);
}

void AlertSave::OnCreated() {
    ChoiceAlert::OnCreated();
    SharedElement<AlertSave>() = this;
}

void AlertSave::SetMessage(const std::string& message) { Message->SetText(message); }

} // namespace Script
