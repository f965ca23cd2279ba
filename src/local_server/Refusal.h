#pragma once

#include "engine/reflect/Json.h"

#include <exception>
#include <optional>

namespace local_server {

/// The protocol's error codes that this server uses.
enum class ErrorCode {
    WrongPassword = -10001,
    NoSuchAccount = -10002,
    AccountExists = -10003,
    NoSession = -10004,
    NoSuchItem = -10012,
    TooManyItems = -10014,
    NotEnoughCoins = -10015,
    NotEnoughDiamonds = -10016,
    CannotWear = -10019,
    EmptyName = -10201,
    NameTooLong = -10202,
    BadName = -10203,
    NicknameTooLong = -10204,
    BadNickname = -10205,
    SignatureTooLong = -10206,
    LikeSelf = -10210,
    WrongCode = -10220,
    ContactTaken = -10221,
    NoSuchLevel = -10251,
    /// Too many wrong passwords for the account: it has to wait before the next try.
    TooManyLogins = -10253,
    /// The caller has made as many accounts as it may for a while.
    TooManyAccounts = -10254,
    /// The uploads of all accounts together fill the room that the server keeps for them.
    ServerFull = -10255,
    /// The account's own uploads fill its quota: deleting one of them, or taking unsold goods off sale,
    /// makes room.
    UploadQuotaFull = -10256,
    BadFile = -99998,
    BadCommand = -99997,
    Failure = -99999,
};

/// Thrown by a command to answer with an error code, and at times a record that tells the client how things
/// stand. What the command had changed is undone.
struct Refusal : std::exception {
    Refusal(ErrorCode errorCode, const char* why, std::optional<engine::Json> record = std::nullopt)
        : code(errorCode), reason(why), message(std::move(record)) {}
    const char* what() const noexcept override { return reason; }

    ErrorCode code;
    const char* reason;
    std::optional<engine::Json> message;
};

inline void RefuseIf(bool condition, ErrorCode code, const char* reason) {
    if (condition) throw Refusal(code, reason);
}

} // namespace local_server
