/*
 * Declares the requests for searching, fetching and marking music, together with their answers.
 * Both list answers, for a search and for the favourites, hold RemoteMusicData entries, so code
 * that shows one kind of entry can serve both. Favourites are addressed by a pair of resId and
 * type, and the same pair is used to add and to remove.
 */
#pragma once

#include "net/protocol/RequestMessage.h"

namespace Script {

// Online music, and the player's favourites among it.

struct RemoteMusicData : Counted {
    std::int64_t id = 0;
    std::int64_t accId = 0;
    NullableString version;
    NullableString resourceName;
    NullableString description;
    int favorite = 0;
    NullableString creator;
    int duration = 0;
    NullableString imageSmall;
    NullableString imageLarge;
    NullableString resourceAsset;
    NullableString resourceUrl;
    NullableString resourceUrl_1;
    int type = 0;
    int status = 0;
    int subType = 0;
    std::int64_t createDttm = 0;

    static void Describe(engine::Type<RemoteMusicData>& type);
};

struct GetRemoteAudioMessage : Command<GetRemoteAudioMessage, CmdId::MusicResource> {
    std::int64_t resourceId = 0;

    static void Describe(engine::Type<GetRemoteAudioMessage>& type);
};

struct SearchMusicMessage : Command<SearchMusicMessage, CmdId::SearchMusic> {
    NullableString q;
    int pageNo = 0;
    int pageSize = 0;

    // The text comes last here although q is the first member. The two ints stand side by side, so
    // swapping page number and page size still compiles. Inside the initialisers, the name in
    // brackets means the parameter, which is why q can be moved into the member of the same name.
    SearchMusicMessage(int pageNo, int pageSize, NullableString q)
        : q(std::move(q)), pageNo(pageNo), pageSize(pageSize) {}
    static void Describe(engine::Type<SearchMusicMessage>& type);
    engine::Json ToJson() const override;
};

struct RemoteMusicListCallbackMessage : Counted {
    int pageNo = 0;
    int pageSize = 0;
    int totalNum = 0;
    List<Ptr<RemoteMusicData>> datas;

    static void Describe(engine::Type<RemoteMusicListCallbackMessage>& type);
};

struct AddFavoriteMusicMessage : Command<AddFavoriteMusicMessage, CmdId::AddFavoriteRes> {
    std::int64_t resId = 0;
    int type = 0;

    // The wide id comes first and the int type second; the compiler may accept them swapped
    // through implicit conversion, so check the order at each call.
    AddFavoriteMusicMessage(std::int64_t resId, int type) : resId(resId), type(type) {}
    static void Describe(engine::Type<AddFavoriteMusicMessage>& type);
};

struct RemoveFavoriteMusicMessage : Command<RemoveFavoriteMusicMessage, CmdId::RemoveFavoriteRes> {
    std::int64_t resId = 0;
    int type = 0;

    RemoveFavoriteMusicMessage(std::int64_t resId, int type) : resId(resId), type(type) {}
    static void Describe(engine::Type<RemoveFavoriteMusicMessage>& type);
};

/// `flat` tells success.
struct FavoriteCallbackMessage : Counted {
    bool flat = false;
    // Has the same 64-bit type as resId in the add and remove requests, so it can be compared with
    // theirs without conversion.
    std::int64_t resId = 0;

    static void Describe(engine::Type<FavoriteCallbackMessage>& type);
};

struct FavoriteMusicListMessage : Command<FavoriteMusicListMessage, CmdId::FavoriteResList> {
    int type = 0;

    // Being explicit, this keeps a bare int from turning silently into a request.
    explicit FavoriteMusicListMessage(int type) : type(type) {}
    static void Describe(engine::Type<FavoriteMusicListMessage>& type);
};

// The answer has paging fields although FavoriteMusicListMessage has none, so the caller cannot
// choose a page through that request.
struct FavoriteMusicListCallbackMessage : Counted {
    int pageNo = 0;
    int pageSize = 0;
    int totalNum = 0;
    List<Ptr<RemoteMusicData>> datas;

    static void Describe(engine::Type<FavoriteMusicListCallbackMessage>& type);
};

} // namespace Script
