/*
 * Adds the login, nickname and registration panels, along with ValidateInput, to the type registry
 * in a single call.
 */
#include "account/screens/LoginPanel.h"
#include "account/screens/NickNamePanel.h"
#include "account/screens/RegisterEmailPanel.h"
#include "account/screens/RegisterPanel.h"
#include "account/screens/RegisterPhonePanel.h"

void RegisterAccountScreens(engine::TypeRegistry& types) {
    using namespace Script;
    types.Add<LoginPanel, NickNamePanel, RegisterPanel, RegisterPhonePanel, RegisterEmailPanel,
              ValidateInput>();
}
