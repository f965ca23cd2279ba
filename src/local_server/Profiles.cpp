/*
 * Stores whichever profile fields a message carries in the calling account's row, with the text
 * fields run through one table of limits, error codes and statements, and replies with just what
 * was written.
 */
#include "local_server/Accounts.h"
#include "local_server/Areas.h"
#include "local_server/Bag.h"

namespace local_server {
namespace {

constexpr int kUpdatePlayer = 10003;

// The limit counts bytes, not characters: 64 bytes hold 21 characters that take three bytes each
// in UTF-8. The statement must take the text first and the account second, as UpdatePlayer binds
// them in that order.
struct ProfileText {
    const char* field;
    std::size_t maxBytes;
    ErrorCode tooLong;
    Database::Sql store;
};

constexpr std::array kTexts{
    ProfileText{"nickName", 64, ErrorCode::NicknameTooLong, "UPDATE account SET nickname = ? WHERE id = ?"},
    ProfileText{"desc", 512, ErrorCode::SignatureTooLong, "UPDATE account SET signature = ? WHERE id = ?"},
    ProfileText{"icon", 9, ErrorCode::BadCommand, "UPDATE account SET icon = ? WHERE id = ?"},
    ProfileText{"roleImg", 9, ErrorCode::BadCommand, "UPDATE account SET role = ? WHERE id = ?"},
    ProfileText{"roleEquip", 128, ErrorCode::BadCommand, "UPDATE account SET outfit = ? WHERE id = ?"},
};

/// Changes the fields that the message has, and echoes them. The role and the outfit must be owned.
Json UpdatePlayer(Service& service, const Call& call) {
    RefuseUnowned(service, call, call.Text("roleImg"), call.Text("roleEquip"));
    Json changed = Json::Members();
    for (const ProfileText& text : kTexts) {
        if (call.message[text.field].IsNull()) continue;
        RefuseIf(call.Text(text.field).size() > text.maxBytes, text.tooLong, "too long");
        call.db.Run(text.store, {changed.Set(text.field, call.Text(text.field)), call.account});
    }
    // An empty nickname has already been written by now, but the refusal undoes it together with
    // the other changes.
    RefuseIf(changed["nickName"] == "", ErrorCode::BadNickname, "no nickname");
    // Any number but 0 is stored and echoed as 1.
    if (!call.message["board"].IsNull())
        call.db.Run("UPDATE account SET board = ? WHERE id = ?",
                    {changed.Set("board", call.Number("board") != 0 ? 1 : 0), call.account});
    return changed;
}

} // namespace

void AddProfiles(Service& service) {
    service.Command(kUpdatePlayer, [&service](const Call& call) { return UpdatePlayer(service, call); });
}

} // namespace local_server
