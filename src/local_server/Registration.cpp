#include "engine/files/Digest.h"
#include "local_server/Accounts.h"
#include "local_server/Areas.h"

namespace local_server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRegister = 10001;
constexpr int kByName = 1;
constexpr std::size_t kMaxNameBytes = 128;
constexpr std::chrono::seconds kCodeLife = std::chrono::minutes(10);
constexpr int kCodeTries = 5;
/// The client counts this down before it offers another code.
constexpr int kResendSeconds = 60;

/// A way to reach a player, which a code sent there proves.
struct Contact {
    const char* field;
    int registerType;
    int codeCommand;
    int bindCommand;
    Database::Sql bind;
};

constexpr std::array kContacts{
    Contact{"phone", 2, 10016, 10040, "UPDATE OR IGNORE account SET phone = ? WHERE id = ? RETURNING id"},
    Contact{"email", 3, 10017, 10041, "UPDATE OR IGNORE account SET email = ? WHERE id = ? RETURNING id"},
};

/// Names become folder names on the client, and phone numbers and addresses file names in the outbox.
std::string NameIn(const Call& call, std::string_view field) {
    const std::string name = call.Text(field);
    RefuseIf(name.empty(), ErrorCode::EmptyName, "no name");
    RefuseIf(name.size() > kMaxNameBytes, ErrorCode::NameTooLong, "the name is too long");
    RefuseIf(!engine::Files::IsPlainName(name), ErrorCode::BadName, "the name cannot be used");
    return name;
}

/// Registration by name, and by phone number or e-mail address with a code, and binding those later.
///
/// The codes stay out of the database: a wrong guess must count although its command is undone.
class Registrar {
public:
    explicit Registrar(Service& service) : _service(service) {}

    Json SendCode(const Call& call, const Contact& contact) {
        const std::string address = NameIn(call, contact.field);
        const std::string code =
            fmt::format("{:06}", std::stoull(engine::Digest::RandomHex(6), nullptr, 16) % 1'000'000);
        const engine::Path outbox = _service.settings.folder / "outbox";
        std::error_code error;
        create_directories(outbox, error);
        permissions(outbox, std::filesystem::perms::owner_all, error);
        engine::Files::Replace(outbox / (address + ".txt"), code + "\n", engine::Files::Access::OwnerOnly);
        _codes.Set(address, {code, Clock::now() + kCodeLife, kCodeTries});
        return Json::Members{{contact.field, address}, {"expire", kResendSeconds}};
    }

    Json Bind(const Call& call, const Contact& contact, std::int64_t account) {
        const std::string address = NameIn(call, contact.field);
        // A game whose answer was lost asks again with the same code, and learns that it went through.
        const UsedCode* used = _used.Find(address);
        const bool isRepeat = used && used->account == account && Clock::now() <= used->expiry &&
                              call.Text("code") == used->code;
        if (!isRepeat) {
            SentCode* sent = _codes.Find(address);
            RefuseIf(!sent || Clock::now() > sent->expiry || sent->triesLeft == 0, ErrorCode::WrongCode,
                     "ask for a new code");
            --sent->triesLeft;
            RefuseIf(call.Text("code") != sent->code, ErrorCode::WrongCode, "wrong code");
        }
        RefuseIf(call.db.Row(contact.bind, {address, account}).IsNull(), ErrorCode::ContactTaken,
                 "already in use");
        SetPassword(call, account);
        if (const SentCode* sent = isRepeat ? nullptr : _codes.Find(address)) {
            _used.Set(address, {sent->code, sent->expiry, account});
            _codes.Remove(address);
        }
        return Json::Members{{contact.field, address}};
    }

    Json Register(const Call& call) {
        const auto contact = std::ranges::find(kContacts, call.Number("type"), &Contact::registerType);
        std::int64_t account = 0;
        if (contact != kContacts.end()) {
            account = CreateAccount(_service, call, "player-" + engine::Digest::RandomHex(6));
            Bind(call, *contact, account);
        } else {
            RefuseIf(call.Number("type") != kByName, ErrorCode::BadName, "unknown kind of registration");
            account = CreateAccount(_service, call, NameIn(call, "accName"));
            SetPassword(call, account);
        }
        return DescribeAccount(_service, account);
    }

private:
    struct SentCode {
        std::string code;
        Clock::time_point expiry;
        int triesLeft = 0;
    };

    /// A code that bound its address, which only the account that it bound may give again.
    struct UsedCode {
        std::string code;
        Clock::time_point expiry;
        std::int64_t account = 0;
    };

    Service& _service;
    engine::Map<std::string, SentCode> _codes;
    engine::Map<std::string, UsedCode> _used;
};

} // namespace

void AddRegistration(Service& service) {
    const auto registrar = std::make_shared<Registrar>(service);
    service.Prepare(kRegister, &HashNewPassword);
    service.OpenCommand(kRegister, [=](const Call& call) { return registrar->Register(call); });
    for (const Contact& contact : kContacts) {
        service.OpenCommand(contact.codeCommand,
                            [=](const Call& call) { return registrar->SendCode(call, contact); });
        service.Prepare(contact.bindCommand, &HashNewPassword);
        service.Command(contact.bindCommand,
                        [=](const Call& call) { return registrar->Bind(call, contact, call.account); });
    }
}

} // namespace local_server
