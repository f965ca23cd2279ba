/*
 * Ties a social platform's answer to its JSON keys; LoginMessage later copies the tokens from it,
 * with unionid becoming the account name.
 */
#include "net/messages/AuthCallbackMsg.h"

namespace Script {

void AuthCallbackMsg::Describe(engine::Type<AuthCallbackMsg>& type) {
    using T = AuthCallbackMsg;
    type.Field("openid", &T::openid)
        .Field("unionid", &T::unionid)
        .Field("access_token", &T::access_token)
        .Field("refresh_token", &T::refresh_token)
        .Field("expires_in", &T::expires_in)
        .Field("code", &T::code)
        .Field("pf", &T::pf)
        .Field("pfkey", &T::pfkey)
        .Field("errorMessage", &T::errorMessage);
}

} // namespace Script
