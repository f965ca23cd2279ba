/*
 * Defines the requests and answers of the account commands. A request derives from Command with
 * its own type and a CmdId, while an answer derives from Counted and names no command. Text fields
 * are nullable, so one that was never set can be told from an empty one. A type with fields
 * declares a static Describe, and a new field must be added there too, because the JSON follows
 * that list and not the struct.
 */
#pragma once

#include "account/AccountLoginType.h"
#include "net/messages/AuthCallbackMsg.h"
#include "net/messages/RoleData.h"
#include "net/protocol/RequestMessage.h"

namespace Script {

// Logging in and out, registering, and the player's own profile. Passwords, codes, tokens and session ids are
// never logged.

struct LoginMessage : Command<LoginMessage, CmdId::Login> {
    // Holds the typed name, phone number or e-mail address, or the unionid after a social login.
    // It stays null for a login by the device alone.
    NullableString accName;
    // Set only by the constructor that takes a name.
    NullableString password;
    NullableString platform;
    // Kept as a plain number for the JSON; the constructor turns it back into AccountLoginType to
    // choose between email and phone.
    int type = 0;
    NullableString mac;
    NullableString country;
    // This and the other platform tokens are filled from AuthCallbackMsg and are null for the
    // other kinds of login.
    NullableString openid;
    NullableString access_token;
    int expires_in = 0;
    NullableString pf;
    NullableString pfkey;
    NullableString nickname;
    NullableString code;
    NullableString refresh_token;
    // Repeats accName for a telephone login and is null otherwise; email does the same for an
    // e-mail login.
    NullableString phone;
    NullableString email;

    /// By name, phone number or e-mail address, as `type` says.
    LoginMessage(const std::string& name, std::string password, int type, std::string platform,
                 std::string mac, std::string country);
    /// By the device alone.
    LoginMessage(int type, std::string platform, std::string mac, std::string country);
    /// Through a social platform.
    LoginMessage(int type, std::string platform, std::string mac, std::string country,
                 const AuthCallbackMsg& auth);
    static void Describe(engine::Type<LoginMessage>& type);
};

/// `cash` counts diamonds, `money` coins.
struct LoginCallbackMessage : Counted {
    NullableString accName;
    NullableString openid;
    // Account ids need 64 bits. DataAnalysisCenter takes 0 or less to mean that there is no
    // account to report for.
    std::int64_t accId = 0;
    int cash = 0;
    int money = 0;
    NullableString token;
    NullableString upURL;
    NullableString downURL;
    NullableString jsessionid;
    NullableString aSkin;
    NullableString bSkin;
    NullableString phone;
    NullableString email;
    int cert = 0;
    // Null until an answer with role data fills it, so check it before use.
    Ptr<Net::RoleData> roles;
    NullableString refresh_token;
    int expires_in = 0;

    static void Describe(engine::Type<LoginCallbackMessage>& type);
};

struct RegisterMessage : Command<RegisterMessage, CmdId::Register> {
    // This default counts only for the two-argument constructor; the other one overwrites it with
    // the given AccountRegisterType.
    int type = 1;
    NullableString accName;
    NullableString password;
    NullableString code;
    NullableString phone;
    NullableString email;

    RegisterMessage(std::string name, std::string password);
    // The name also lands in email or phone when the type is one of those two.
    RegisterMessage(const std::string& name, std::string password, std::string code,
                    AccountRegisterType type);
    static void Describe(engine::Type<RegisterMessage>& type);
};

struct RegisterCallbackMessage : Counted {
    NullableString accName;
    std::int64_t accId = 0;
    NullableString token;
    NullableString upURL;
    NullableString downURL;
    NullableString aSkin;
    NullableString bSkin;
    NullableString phone;
    NullableString email;
    int cert = 0;
    Ptr<Net::RoleData> roles;

    static void Describe(engine::Type<RegisterCallbackMessage>& type);
};

// Carries no fields of its own, so it needs no Describe; the command id says it all.
struct LogoutMessage : Command<LogoutMessage, CmdId::Logout> {};

struct HeartSyncMessage : Command<HeartSyncMessage, CmdId::HeartSync> {
    // No other message in this header overrides this.
    bool IsHandleNetEvent() const override { return false; }
};

/// Changes the fields that are not null.
struct UpdatePlayerMessage : Command<UpdatePlayerMessage, CmdId::UpdatePlayerData> {
    NullableString icon;
    NullableString roleImg;
    NullableString nickName;
    NullableString desc;
    NullableString roleEquip;

    // All five parameters have the same type, so two swapped arguments still compile. Pass null
    // for whatever should stay as it is.
    UpdatePlayerMessage(NullableString icon, NullableString roleImg, NullableString nickName,
                        NullableString desc, NullableString roleEquip)
        : icon(std::move(icon)),
          roleImg(std::move(roleImg)),
          nickName(std::move(nickName)),
          desc(std::move(desc)),
          roleEquip(std::move(roleEquip)) {}
    static void Describe(engine::Type<UpdatePlayerMessage>& type);
    // Overridden to leave out the null fields, which the plain conversion would not do.
    engine::Json ToJson() const override;
};

// Shares its command id with UpdatePlayerMessage. An int has no null to mean "unchanged", so as a
// plain field there the board would go along with every other change.
struct SetPlayerBoardMessage : Command<SetPlayerBoardMessage, CmdId::UpdatePlayerData> {
    int board = 0;

    explicit SetPlayerBoardMessage(int board) : board(board) {}
    static void Describe(engine::Type<SetPlayerBoardMessage>& type);
};

// Serves both requests under UpdatePlayerData: the texts match UpdatePlayerMessage and board
// matches SetPlayerBoardMessage.
struct UpdatePlayerCallbackMessage : Counted {
    NullableString icon;
    NullableString roleImg;
    NullableString nickName;
    NullableString desc;
    int board = 0;

    // Tests for null and not for emptiness, so an icon that came back as an empty text still
    // counts.
    bool HasIcon() const { return !icon.IsNull(); }
    static void Describe(engine::Type<UpdatePlayerCallbackMessage>& type);
};

struct PhoneCodeMessage : Command<PhoneCodeMessage, CmdId::PhoneCode> {
    NullableString phone;

    // Marked explicit so that a bare string does not turn into a request by accident.
    explicit PhoneCodeMessage(NullableString phone) : phone(std::move(phone)) {}
    static void Describe(engine::Type<PhoneCodeMessage>& type);
};

struct TelephoneValidateCallbackMessage : Counted {
    NullableString phone;
    int expire = 0;

    static void Describe(engine::Type<TelephoneValidateCallbackMessage>& type);
};

struct EmailCodeMessage : Command<EmailCodeMessage, CmdId::EmailCode> {
    NullableString email;

    explicit EmailCodeMessage(NullableString email) : email(std::move(email)) {}
    static void Describe(engine::Type<EmailCodeMessage>& type);
};

struct EmailValidateCallbackMessage : Counted {
    NullableString email;
    int expire = 0;

    static void Describe(engine::Type<EmailValidateCallbackMessage>& type);
};

struct BindTelephoneMessage : Command<BindTelephoneMessage, CmdId::BindPhone> {
    NullableString phone;
    NullableString code;
    NullableString password;

    // The order is phone, code, password, and since all three share one type the compiler does not
    // notice a mix-up.
    BindTelephoneMessage(NullableString phone, NullableString code, NullableString password)
        : phone(std::move(phone)), code(std::move(code)), password(std::move(password)) {}
    static void Describe(engine::Type<BindTelephoneMessage>& type);
};

struct BindTelephoneCallbackMessage : Counted {
    NullableString phone;

    static void Describe(engine::Type<BindTelephoneCallbackMessage>& type);
};

struct BindEmailMessage : Command<BindEmailMessage, CmdId::BindEmail> {
    NullableString email;
    NullableString code;
    NullableString password;

    BindEmailMessage(NullableString email, NullableString code, NullableString password)
        : email(std::move(email)), code(std::move(code)), password(std::move(password)) {}
    static void Describe(engine::Type<BindEmailMessage>& type);
};

struct BindEmailCallbackMessage : Counted {
    NullableString email;

    static void Describe(engine::Type<BindEmailCallbackMessage>& type);
};

} // namespace Script
