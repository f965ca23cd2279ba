/*
 * Registers the mail components' types with the engine's type registry.
 */
#include "economy/mail/MailPanel.h"

void RegisterEconomyMail(engine::TypeRegistry& types) {
    using namespace Script;
    types.Add<MailItem, MailRewardItem, ShowMailRewardView, MailPanel>();
}
