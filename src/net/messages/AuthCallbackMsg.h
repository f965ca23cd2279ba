#pragma once

#include "core/Prelude.h"

namespace Script {

/// What a social platform answers to an authorisation. Its tokens are never logged.
struct AuthCallbackMsg : Counted {
    NullableString openid;
    NullableString unionid;
    NullableString access_token;
    NullableString refresh_token;
    std::int64_t expires_in = 0;
    NullableString code;
    NullableString pf;
    NullableString pfkey;
    NullableString errorMessage;

    static void Describe(engine::Type<AuthCallbackMsg>& type);
};

} // namespace Script
