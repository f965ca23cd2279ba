// Players sell block groups to one another. The client is told prices and balances; it decides nothing.

#include "engine/base/Base64.h"
#include "engine/base/Log.h"
#include "engine/files/Compression.h"
#include "engine/text/Unicode.h"
#include "local_server/Accounts.h"
#include "local_server/Areas.h"
#include "local_server/Levels.h"
#include "local_server/Pictures.h"
#include "local_server/Reckoning.h"

namespace local_server {
namespace {

constexpr int kGoodsList = 10302, kBoughtList = 10307, kBuy = 10401, kWithdraw = 10402;
constexpr int kDiamonds = 1, kCoins = 2;
constexpr std::int64_t kOwnGoodsLimit = 10;
constexpr std::size_t kLongestText = 2000;
constexpr auto kIconFolder = "player_shop/";

// The buy command's answers below 1.
constexpr int kBuyFailed = 0, kWithdrawn = -1, kTooFewCoins = -2, kTooFewDiamonds = -3;

/// What reading a package of goods may hold at its most, found without holding any of it: the groups' text
/// unpacked, in a buffer that may have grown to twice that, copied once more as text, and parsed as a record
/// of a level is. A package that unpacks to more than `largest` is refused here.
std::size_t CostOfReadingGoods(std::span<const std::uint8_t> package, std::size_t largest) {
    RecordReckoning text;
    engine::Compression::Scan(package, engine::Compression::Format::Gzip, largest,
                              [&](std::span<const std::uint8_t> block) { text.Read(block); });
    return static_cast<std::size_t>(3 * text.Bytes() + text.CostOfParsing());
}

/// For a server that is not told how the game reads goods: a list, packed as goods are, within the bounds.
std::optional<UploadRefusal> HoldsGoodsList(std::span<const std::uint8_t> package,
                                            const LocalServer::Settings& settings) {
    try {
        if (package.size() <= settings.goodsPackageSentBytes &&
            Json::Parse(engine::AsText(engine::Compression::Decompress(
                            package, engine::Compression::Format::Gzip, settings.goodsPackageBytes)))
                .IsArray())
            return std::nullopt;
    } catch (const engine::Error&) {
    }
    return UploadRefusal{"the package is no list of groups"};
}

/// Reads a package of goods as the buyers' games will, once there is room for it among the requests in
/// flight. A package larger than one is sent in is refused by the check before anything of it is read.
std::optional<WebReply>
ScreenGoods(Service& service, const WebRequest& request, std::string_view package,
            const std::function<std::optional<WebReply>(const UploadRefusal*)>& then) {
    const LocalServer::Settings& settings = service.settings;
    const std::span<const std::uint8_t> bytes = engine::AsBytes(package);
    std::size_t cost = 0;
    if (package.size() <= settings.goodsPackageSentBytes) try {
            cost = CostOfReadingGoods(bytes, settings.goodsPackageBytes);
        } catch (const engine::Error& error) {
            if (!settings.checkGoodsPackage) {
                const UploadRefusal refusal{error.what()};
                return then(&refusal);
            }
            // The game's check refuses them too, and says why in the game's words: before they have unpacked
            // to more than goods may, in a buffer that may have grown to twice that.
            cost = 2 * settings.goodsPackageBytes;
        }
    return service.WithRoom(request, cost, [&]() -> std::optional<WebReply> {
        const std::optional<UploadRefusal> refusal =
            settings.checkGoodsPackage ? settings.checkGoodsPackage(bytes) : HoldsGoodsList(bytes, settings);
        return then(refusal ? &*refusal : nullptr);
    });
}

/// The reply names the reason, where the game's reader names one, beside the code that the client reads.
Json Refused(const UploadRefusal& refusal, Json reply) {
    if (!refusal.reason.IsNull()) reply.Set("reason", refusal.reason);
    return reply;
}

Json Listing(const Call& call, int type, List<Json> goods) {
    const Json balances =
        call.db.Row("SELECT diamonds AS cash, coins AS money FROM account WHERE id = ?", {call.account});
    return Json::Members{{"pageNo", 1},
                         {"pageSize", goods.Count()},
                         {"totalNum", goods.Count()},
                         {"type", type},
                         {"cash", balances["cash"]},
                         {"money", balances["money"]},
                         {"datas", Json::Array(goods.begin(), goods.end())}};
}

/// All goods on sale, or the caller's own.
Json ListGoods(const Call& call) {
    const bool own = call.Number("myUp") != 0;
    return Listing(call, own ? 1 : 0,
                   call.db.Rows(R"(
    SELECT g.id, 1 AS gameId, g.name AS resourceName, g.description, a.nickname AS creator,
           '' AS imageSmall, 'player_shop_' || g.id AS imageLarge, ?2 || g.id AS imageLarge_1,
           CASE WHEN p.goods IS NULL THEN '' ELSE '1' END AS resourceUrl, 0 AS type, g.withdrawn AS status,
           0 AS subType, 0 AS point, g.created AS createDttm, g.price_type AS priceType, g.price,
           CASE WHEN g.seller = ?1 THEN 1 ELSE 0 END AS myUp, g.locked AS playerShopLock, g.sales AS salesNum
    FROM player_shop_goods g JOIN account a ON a.id = g.seller
    LEFT JOIN player_shop_purchase p ON p.goods = g.id AND p.account = ?1
    WHERE g.withdrawn = 0 AND (?3 = 0 OR g.seller = ?1) ORDER BY g.id DESC)",
                                {call.account, std::string(kIconFolder), own ? 1 : 0}));
}

/// Withdrawn goods stay on this list, so that what was paid for can still be fetched.
Json ListBought(const Call& call) {
    return Listing(call, 0,
                   call.db.Rows(R"(
    SELECT g.id, 1 AS gameId, g.name AS resourceName, g.description, a.nickname AS creator,
           '' AS imageSmall, 'player_shop_' || g.id AS imageLarge, ?2 || g.id AS imageLarge_1,
           '1' AS resourceUrl, 0 AS type, g.withdrawn AS status, 0 AS subType, 0 AS point,
           g.created AS createDttm, g.price_type AS priceType, g.price, 0 AS myUp,
           g.locked AS playerShopLock, g.sales AS salesNum
    FROM player_shop_purchase p JOIN player_shop_goods g ON g.id = p.goods JOIN account a ON a.id = g.seller
    WHERE p.account = ?1 ORDER BY p.rowid DESC)",
                                {call.account, std::string(kIconFolder)}));
}

/// Reads the goods that a buyer asks for before the lock, as they would be read once bought: goods kept
/// before the present check, or under older bounds, are refused rather than paid for.
Json CheckBought(Service& service, const Call& call) {
    const std::int64_t id = call.Number("resId");
    // Read only for a buyer: anyone else is refused as the command runs.
    const Json goods = service.Locked([&] {
        return AccountOfSession(call.db, call.request->session) == 0
                   ? Json()
                   : call.db.Row("SELECT package FROM player_shop_goods WHERE id = ?", {id});
    });
    if (goods.IsNull()) return {};
    const engine::Bytes package = engine::Base64::Decode(goods["package"].AsString());
    Json checked = Json::Members{{"goods", id}};
    const std::optional<WebReply> busy =
        ScreenGoods(service, *call.request, engine::AsText(package), [&](const UploadRefusal* refusal) {
            if (!refusal) return std::optional<WebReply>();
            engine::Log::Warning("local server: goods {} are not sold: {}", id, refusal->detail);
            checked = Refused(*refusal, Json::Members{{"goods", id}, {"refused", true}});
            return std::optional<WebReply>();
        });
    return busy ? Json() : checked;
}

/// A sale for diamonds pays the seller four fifths; one for coins pays the whole price.
Json Buy(const Call& call) {
    const auto answer = [](std::int64_t flat) { return Json::Members{{"flat", flat}}; };
    // The client sends the id cut to 32 bits, as ids here are.
    const Json goods = call.db.Row("SELECT * FROM player_shop_goods WHERE id = ?", {call.Number("resId")});
    if (goods.IsNull() || goods["withdrawn"].AsInt() != 0) return answer(kWithdrawn);
    const std::int64_t id = goods["id"].AsInt(), price = goods["price"].AsInt();
    const bool bought = !call.db
                             .Row("SELECT 1 AS x FROM player_shop_purchase WHERE account = ? AND goods = ?",
                                  {call.account, id})
                             .IsNull();
    if (bought || goods["seller"].AsInt() == call.account) return answer(kBuyFailed);
    // Nothing is paid for goods that were not read, or that the buyer's game would refuse.
    const Json& checked = call.Prepared();
    if (!checked.IsObject() || checked["goods"] != goods["id"]) return answer(kBuyFailed);
    if (!checked["refused"].IsNull()) return Refused({.reason = checked["reason"]}, answer(kBuyFailed));

    const bool forCoins = goods["price_type"].AsInt() == kCoins;
    const Json paid =
        forCoins
            ? call.db.Row("UPDATE account SET coins = coins - ?1 WHERE id = ?2 AND coins >= ?1 RETURNING id",
                          {price, call.account})
            : call.db.Row(
                  "UPDATE account SET diamonds = diamonds - ?1 WHERE id = ?2 AND diamonds >= ?1 RETURNING id",
                  {price, call.account});
    if (paid.IsNull()) return answer(forCoins ? kTooFewCoins : kTooFewDiamonds);
    if (forCoins)
        call.db.Run("UPDATE account SET coins = coins + ? WHERE id = ?", {price, goods["seller"]});
    else
        call.db.Run("UPDATE account SET diamonds = diamonds + ? WHERE id = ?",
                    {price * 4 / 5, goods["seller"]});
    call.db.Run("INSERT INTO player_shop_purchase VALUES (?, ?)", {call.account, id});
    call.db.Run("UPDATE player_shop_goods SET sales = sales + 1 WHERE id = ?", {id});
    return answer(id);
}

/// Goods that no one has bought are forgotten, and what they were charged is given back. Bought ones stay
/// stored for their buyers, and stay charged.
Json Withdraw(const Call& call) {
    const Json goods = call.db.Row(R"(
        SELECT id, charged, EXISTS (SELECT 1 FROM player_shop_purchase p WHERE p.goods = g.id) AS sold
        FROM player_shop_goods g WHERE id = ? AND seller = ? AND withdrawn = 0)",
                                   {call.Number("resId"), call.account});
    if (goods.IsNull()) return Json::Members{{"flat", 0}};
    if (goods["sold"].AsInt() != 0) {
        call.db.Run("UPDATE player_shop_goods SET withdrawn = 1 WHERE id = ?", {goods["id"]});
    } else {
        call.db.Run("DELETE FROM player_shop_goods WHERE id = ?", {goods["id"]});
        ReleaseCharge(call.db, call.account, goods["charged"].AsInt());
    }
    return Json::Members{{"flat", goods["id"]}};
}

/// The reply's "errCode" is a protocol code, or "limit" when the seller has as many goods on sale as allowed.
/// Only goods that their screen has read are put on sale.
Json AddGoods(Database& db, const WebRequest& request, std::int64_t seller,
              const LocalServer::Settings& settings) {
    const auto text = [&](const std::string& name) {
        const std::string_view value = request.form.ValueOr(name);
        RefuseIf(value.size() > kLongestText, ErrorCode::BadCommand, "oversized field");
        return engine::unicode::Trim(value);
    };
    const std::string_view package = request.form.ValueOr("file_resource_asset");
    const std::string_view icons = request.form.ValueOr("file_resource_image_l");
    RefuseIf(package.empty() || package.size() > settings.goodsPackageSentBytes ||
                 icons.size() > settings.goodsPackageSentBytes,
             ErrorCode::BadFile, "no package, or too large a file");
    RefuseIf(!request.screened.IsObject(), ErrorCode::BadFile, "the goods were not read");
    RefuseIf(text("resourceName").empty(), ErrorCode::EmptyName, "no name");
    const std::optional<std::int64_t> price = engine::unicode::ParseInt64(text("price"));
    RefuseIf(!price || *price < 0 || *price > 1'000'000'000, ErrorCode::BadCommand, "not a price");
    const std::int64_t onSale =
        db.Row("SELECT count(*) AS n FROM player_shop_goods WHERE seller = ? AND withdrawn = 0",
               {seller})["n"]
            .AsInt();
    if (onSale >= kOwnGoodsLimit) return Json::Members{{"errCode", "limit"}};
    const std::size_t charged = package.size() + icons.size();
    ChargeUpload(db, settings, seller, charged);

    const auto bytes = [](std::string_view content) {
        return engine::Base64::Encode(
            {reinterpret_cast<const std::uint8_t*>(content.data()), content.size()});
    };
    const Json added =
        db.Row(R"(
        INSERT INTO player_shop_goods (seller, name, description, price, price_type, locked, package, icons, created,
                                       charged)
        VALUES (?, ?, ?, ?, ?, ?, ?, ?, unixepoch() * 1000, ?) RETURNING id)",
               {seller, text("resourceName"), text("description"), *price,
                text("priceType") == "2" ? kCoins : kDiamonds, text("playerShopLock") == "True",
                bytes(package), bytes(icons), static_cast<std::int64_t>(charged)});
    return Json::Members{{"errCode", "0"}, {"resId", added["id"]}};
}

/// Ids are never given twice: a buyer who still sees withdrawn goods must not buy others by their id.
constexpr Database::Sql kGoodsTable = R"(
    CREATE TABLE IF NOT EXISTS player_shop_goods (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        seller INTEGER NOT NULL REFERENCES account,
        name TEXT NOT NULL,
        description TEXT NOT NULL,
        price INTEGER NOT NULL CHECK (price >= 0),
        price_type INTEGER NOT NULL,
        locked INTEGER NOT NULL,
        package TEXT NOT NULL,
        icons TEXT NOT NULL,
        sales INTEGER NOT NULL DEFAULT 0,
        withdrawn INTEGER NOT NULL DEFAULT 0,
        created INTEGER NOT NULL,
        -- What the seller's upload quota counts for them.
        charged INTEGER NOT NULL DEFAULT 0
    ))";

/// A table from before ids were kept from coming back is copied, goods and ids as they are, into one that
/// keeps them, and its next id follows the highest kept.
void NeverGiveAnIdTwice(Database& db) {
    if (!db.Row("SELECT 1 AS found FROM sqlite_schema WHERE name = 'player_shop_goods' AND sql LIKE "
                "'%AUTOINCREMENT%'")
             .IsNull())
        return;
    // The purchases go on naming the table by its name while it is replaced.
    db.Script("PRAGMA foreign_keys = OFF; PRAGMA legacy_alter_table = ON");
    const auto restore = [&] { db.Script("PRAGMA legacy_alter_table = OFF; PRAGMA foreign_keys = ON"); };
    try {
        db.Transaction([&] {
            db.Script("ALTER TABLE player_shop_goods RENAME TO player_shop_goods_before");
            db.Script(kGoodsTable);
            db.Script(
                "INSERT INTO player_shop_goods (id, seller, name, description, price, price_type, locked, "
                "package, icons, sales, withdrawn, created, charged) SELECT id, seller, name, "
                "description, price, price_type, locked, package, icons, sales, withdrawn, created, "
                "charged FROM player_shop_goods_before;"
                "DROP TABLE player_shop_goods_before");
            if (!db.Rows("PRAGMA foreign_key_check").empty())
                engine::Fail("the player shop's purchases lost their goods");
        });
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

WebReply FileReply(const Json& file, const char* column) {
    if (file.IsNull()) return WebReply::NotFound();
    return {std::string(engine::AsText(engine::Base64::Decode(file[column].AsString()))),
            "application/octet-stream"};
}

} // namespace

void AddPlayerShop(Service& service) {
    service.db.Script(kGoodsTable);
    service.db.Script(R"(
        CREATE TABLE IF NOT EXISTS player_shop_purchase (
            account INTEGER NOT NULL REFERENCES account,
            goods INTEGER NOT NULL REFERENCES player_shop_goods,
            PRIMARY KEY (account, goods)
        ))");
    // Goods from before they were charged are charged nothing.
    if (service.db.Row("SELECT 1 AS found FROM pragma_table_info('player_shop_goods') WHERE name = 'charged'")
            .IsNull())
        service.db.Script("ALTER TABLE player_shop_goods ADD COLUMN charged INTEGER NOT NULL DEFAULT 0");
    NeverGiveAnIdTwice(service.db);
    service.Command(kGoodsList, &ListGoods);
    service.Command(kBoughtList, &ListBought);
    service.Prepare(kBuy, [&service](const Call& call) { return CheckBought(service, call); });
    service.Command(kBuy, &Buy);
    service.Command(kWithdraw, &Withdraw);

    // Goods are read as the buyers' games read them before the lock is taken: reading them may take a while,
    // and holds what they unpack to, counted in flight as a level's check is.
    service.Screen(
        std::string(kUploadRoot) + "res/addPlayerShopResource",
        [&service](WebRequest& request) -> std::optional<WebReply> {
            const std::string_view package = request.form.ValueOr("file_resource_asset");
            // The handler refuses a form without a package, which is no sale.
            if (package.empty()) return std::nullopt;
            const auto refuse = [](const UploadRefusal& refusal) {
                engine::Log::Warning("local server: refused goods: {}", refusal.detail);
                return std::optional(WebReply::Of(Refused(
                    refusal,
                    Json::Members{{"errCode", std::to_string(static_cast<int>(ErrorCode::BadFile))}})));
            };
            // Every buyer's list shows the icons, each read as a cover is.
            const std::optional<std::vector<std::pair<std::string, engine::Bytes>>> icons =
                request.form.ValueOr("file_resource_image_l").size() <= service.settings.goodsPackageSentBytes
                    ? IconsOf(request.form.ValueOr("file_resource_image_l"))
                    : std::nullopt;
            if (!icons)
                return refuse(UploadRefusal::Named("its icons are not a bundle of pictures",
                                                   "level_over_icons_unreadable"));
            return ScreenGoods(service, request, package, [&](const UploadRefusal* refusal) {
                if (refusal) return refuse(*refusal);
                for (const auto& [name, icon] : *icons)
                    if (const std::optional<UploadRefusal> unshown =
                            icon.empty() ? std::nullopt
                                         : WhyNotShown(engine::AsText(icon), name, service.settings))
                        return refuse(*unshown);
                request.screened = Json::Members();
                return std::optional<WebReply>();
            });
        });
    service.Route(std::string(kUploadRoot) + "res/addPlayerShopResource",
                  [&db = service.db, &settings = service.settings](const WebRequest& request) {
                      Json answer;
                      try {
                          db.Transaction([&] {
                              const std::int64_t seller = AccountOfSession(db, request.session);
                              RefuseIf(seller == 0, ErrorCode::NoSession, "not logged in");
                              answer = AddGoods(db, request, seller, settings);
                          });
                      } catch (const Refusal& refusal) {
                          engine::Log::Warning("local server: refused goods: {}", refusal.reason);
                          answer = Json::Members{{"errCode", std::to_string(static_cast<int>(refusal.code))}};
                      }
                      return WebReply::Of(answer);
                  });
    // Only a buyer or the seller gets the package.
    service.Route(std::string(kGameRoot) + "res/download", [&db = service.db](const WebRequest& request) {
        const std::int64_t account = AccountOfSession(db, request.session);
        const auto id = engine::unicode::ParseInt64(request.query.ValueOr("resourceId"));
        if (account == 0 || !id) return WebReply::NotFound();
        return FileReply(db.Row(R"(SELECT package FROM player_shop_goods g WHERE id = ?1 AND (seller = ?2 OR
                                       EXISTS (SELECT 1 FROM player_shop_purchase WHERE goods = ?1 AND account = ?2)))",
                                {*id, account}),
                         "package");
    });
    // The groups' pictures, which the lists show to everyone.
    const std::string icons = std::string(kDownloadRoot) + kIconFolder;
    service.Route(icons, [&db = service.db, icons](const WebRequest& request) {
        const auto id = engine::unicode::ParseInt64(request.path.substr(icons.size()));
        if (!id) return WebReply::NotFound();
        return FileReply(db.Row("SELECT icons FROM player_shop_goods WHERE id = ?", {*id}), "icons");
    });
}

} // namespace local_server
