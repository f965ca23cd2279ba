/*
 * Fills the account requests and ties the fields of requests and answers to their JSON keys. The
 * login constructors share one that sets the device fields, then add either a name and password or
 * the tokens of a social platform. Each Describe is the list that conversion to and from JSON goes
 * by, so a key must match the server's spelling exactly, including mixed styles such as
 * refresh_token beside accName. UpdatePlayerMessage also trims its JSON, so that unset fields are
 * not sent.
 */
#include "net/messages/AccountMessages.h"

namespace Script {

// Sets only what every login carries. The other text fields stay null, and the two longer
// constructors delegate here before filling in theirs.
LoginMessage::LoginMessage(int type, std::string platform, std::string mac, std::string country)
    : platform(std::move(platform)), type(type), mac(std::move(mac)), country(std::move(country)) {}

// The name is taken by reference and copied because it can be needed twice, in accName and in
// email or phone.
LoginMessage::LoginMessage(const std::string& name, std::string password, int type, std::string platform,
                           std::string mac, std::string country)
    : LoginMessage(type, std::move(platform), std::move(mac), std::move(country)) {
    accName = name;
    // The parameter hides the member of the same name, so this-> is needed to reach the field.
    this->password = std::move(password);
    // An e-mail login sends the address as both accName and email and leaves phone null; a
    // telephone login does the reverse. For other types both stay null.
    if (AccountLoginType{type} == AccountLoginType::Email) email = name;
    if (AccountLoginType{type} == AccountLoginType::Telephone) phone = name;
}

LoginMessage::LoginMessage(int type, std::string platform, std::string mac, std::string country,
                           const AuthCallbackMsg& auth)
    : LoginMessage(type, std::move(platform), std::move(mac), std::move(country)) {
    code = auth.code;
    // The platform's unionid takes the place of the account name, while openid travels in its own
    // field. No password is set on this path.
    accName = auth.unionid;
    openid = auth.openid;
    pf = auth.pf;
    pfkey = auth.pfkey;
    refresh_token = auth.refresh_token;
    access_token = auth.access_token;
}

void LoginMessage::Describe(engine::Type<LoginMessage>& type) {
    using T = LoginMessage;
    type.Field("accName", &T::accName)
        .Field("password", &T::password)
        .Field("platform", &T::platform)
        .Field("type", &T::type)
        .Field("mac", &T::mac)
        .Field("country", &T::country)
        .Field("openid", &T::openid)
        .Field("access_token", &T::access_token)
        .Field("expires_in", &T::expires_in)
        .Field("pf", &T::pf)
        .Field("pfkey", &T::pfkey)
        .Field("nickname", &T::nickname)
        .Field("code", &T::code)
        .Field("refresh_token", &T::refresh_token)
        .Field("phone", &T::phone)
        .Field("email", &T::email);
}

// Beyond what RegisterCallbackMessage lists, a login answer has openid, cash, money, jsessionid,
// refresh_token and expires_in.
void LoginCallbackMessage::Describe(engine::Type<LoginCallbackMessage>& type) {
    using T = LoginCallbackMessage;
    type.Field("accName", &T::accName)
        .Field("openid", &T::openid)
        .Field("accId", &T::accId)
        .Field("cash", &T::cash)
        .Field("money", &T::money)
        .Field("token", &T::token)
        .Field("upURL", &T::upURL)
        .Field("downURL", &T::downURL)
        .Field("jsessionid", &T::jsessionid)
        .Field("aSkin", &T::aSkin)
        .Field("bSkin", &T::bSkin)
        .Field("phone", &T::phone)
        .Field("email", &T::email)
        .Field("cert", &T::cert)
        .Field("roles", &T::roles)
        .Field("refresh_token", &T::refresh_token)
        .Field("expires_in", &T::expires_in);
}

// Leaves type at its default of 1 and sends no code, phone or email.
RegisterMessage::RegisterMessage(std::string name, std::string password)
    : accName(std::move(name)), password(std::move(password)) {}

RegisterMessage::RegisterMessage(const std::string& name, std::string password, std::string code,
                                 AccountRegisterType type)
    : type(static_cast<int>(type)), accName(name), password(std::move(password)), code(std::move(code)) {
    // As with a login, the name is repeated in the field for its kind, so an e-mail registration
    // has accName and email equal and phone null.
    if (type == AccountRegisterType::Email) email = name;
    if (type == AccountRegisterType::Telephone) phone = name;
}

void RegisterMessage::Describe(engine::Type<RegisterMessage>& type) {
    using T = RegisterMessage;
    type.Field("type", &T::type)
        .Field("accName", &T::accName)
        .Field("password", &T::password)
        .Field("code", &T::code)
        .Field("phone", &T::phone)
        .Field("email", &T::email);
}

void RegisterCallbackMessage::Describe(engine::Type<RegisterCallbackMessage>& type) {
    using T = RegisterCallbackMessage;
    type.Field("accName", &T::accName)
        .Field("accId", &T::accId)
        .Field("token", &T::token)
        .Field("upURL", &T::upURL)
        .Field("downURL", &T::downURL)
        .Field("aSkin", &T::aSkin)
        .Field("bSkin", &T::bSkin)
        .Field("phone", &T::phone)
        .Field("email", &T::email)
        .Field("cert", &T::cert)
        .Field("roles", &T::roles);
}

void UpdatePlayerMessage::Describe(engine::Type<UpdatePlayerMessage>& type) {
    using T = UpdatePlayerMessage;
    type.Field("icon", &T::icon)
        .Field("roleImg", &T::roleImg)
        .Field("nickName", &T::nickName)
        .Field("desc", &T::desc)
        .Field("roleEquip", &T::roleEquip);
}

// All five fields are listed, so a change of icon alone leaves icon as the only one of them in the
// JSON. A new field has to be added here as well as in Describe, or it would be sent even when
// unset.
engine::Json UpdatePlayerMessage::ToJson() const {
    return OmitEmpty(Command::ToJson(), {"icon", "roleImg", "nickName", "desc", "roleEquip"});
}

// The board is not passed through OmitEmpty, so 0 remains a value that can be sent.
void SetPlayerBoardMessage::Describe(engine::Type<SetPlayerBoardMessage>& type) {
    type.Field("board", &SetPlayerBoardMessage::board);
}

// Takes back the fields of both update requests except roleEquip, which has no key here.
void UpdatePlayerCallbackMessage::Describe(engine::Type<UpdatePlayerCallbackMessage>& type) {
    using T = UpdatePlayerCallbackMessage;
    type.Field("icon", &T::icon)
        .Field("roleImg", &T::roleImg)
        .Field("nickName", &T::nickName)
        .Field("desc", &T::desc)
        .Field("board", &T::board);
}

void PhoneCodeMessage::Describe(engine::Type<PhoneCodeMessage>& type) {
    type.Field("phone", &PhoneCodeMessage::phone);
}

// Has the same shape as the e-mail answer further down, with phone in place of email as the key.
void TelephoneValidateCallbackMessage::Describe(engine::Type<TelephoneValidateCallbackMessage>& type) {
    using T = TelephoneValidateCallbackMessage;
    type.Field("phone", &T::phone).Field("expire", &T::expire);
}

void EmailCodeMessage::Describe(engine::Type<EmailCodeMessage>& type) {
    type.Field("email", &EmailCodeMessage::email);
}

void EmailValidateCallbackMessage::Describe(engine::Type<EmailValidateCallbackMessage>& type) {
    using T = EmailValidateCallbackMessage;
    type.Field("email", &T::email).Field("expire", &T::expire);
}

// Number, code and password go in one request, and the answer below brings back only the number.
void BindTelephoneMessage::Describe(engine::Type<BindTelephoneMessage>& type) {
    using T = BindTelephoneMessage;
    type.Field("phone", &T::phone).Field("code", &T::code).Field("password", &T::password);
}

void BindTelephoneCallbackMessage::Describe(engine::Type<BindTelephoneCallbackMessage>& type) {
    type.Field("phone", &BindTelephoneCallbackMessage::phone);
}

// Mirrors BindTelephoneMessage, so a change to one binding request probably belongs in the other
// too.
void BindEmailMessage::Describe(engine::Type<BindEmailMessage>& type) {
    using T = BindEmailMessage;
    type.Field("email", &T::email).Field("code", &T::code).Field("password", &T::password);
}

void BindEmailCallbackMessage::Describe(engine::Type<BindEmailCallbackMessage>& type) {
    type.Field("email", &BindEmailCallbackMessage::email);
}

} // namespace Script
