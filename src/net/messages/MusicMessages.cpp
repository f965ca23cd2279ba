/*
 * Registers the fields of the music messages with the engine's type descriptions and adjusts the
 * JSON of a music search. Each Describe pairs a name with a member pointer. The names are plain
 * strings, so renaming a member does not change its registered name, and a new member stays out of
 * the description until it is added here.
 */
#include "net/messages/MusicMessages.h"

namespace Script {

void RemoteMusicData::Describe(engine::Type<RemoteMusicData>& type) {
    using T = RemoteMusicData;
    // resourceUrl and resourceUrl_1 are registered as two separate fields; neither stands in for
    // the other at this level.
    type.Field("id", &T::id)
        .Field("accId", &T::accId)
        .Field("version", &T::version)
        .Field("resourceName", &T::resourceName)
        .Field("description", &T::description)
        .Field("favorite", &T::favorite)
        .Field("creator", &T::creator)
        .Field("duration", &T::duration)
        .Field("imageSmall", &T::imageSmall)
        .Field("imageLarge", &T::imageLarge)
        .Field("resourceAsset", &T::resourceAsset)
        .Field("resourceUrl", &T::resourceUrl)
        .Field("resourceUrl_1", &T::resourceUrl_1)
        .Field("type", &T::type)
        .Field("status", &T::status)
        .Field("subType", &T::subType)
        .Field("createDttm", &T::createDttm);
}

void GetRemoteAudioMessage::Describe(engine::Type<GetRemoteAudioMessage>& type) {
    type.Field("resourceId", &GetRemoteAudioMessage::resourceId);
}

void SearchMusicMessage::Describe(engine::Type<SearchMusicMessage>& type) {
    using T = SearchMusicMessage;
    type.Field("q", &T::q).Field("pageNo", &T::pageNo).Field("pageSize", &T::pageSize);
}

// Builds the usual JSON through Command first, then hands it to OmitEmpty with q as the one key
// named. The paging fields are not named, so a pageNo of 0 is not put up for removal. The key has
// to stay equal to the name that Describe registers.
engine::Json SearchMusicMessage::ToJson() const { return OmitEmpty(Command::ToJson(), {"q"}); }

void RemoteMusicListCallbackMessage::Describe(engine::Type<RemoteMusicListCallbackMessage>& type) {
    using T = RemoteMusicListCallbackMessage;
    // The entries of datas are RemoteMusicData objects, whose own fields come from that type's
    // Describe.
    type.Field("pageNo", &T::pageNo)
        .Field("pageSize", &T::pageSize)
        .Field("totalNum", &T::totalNum)
        .Field("datas", &T::datas);
}

void AddFavoriteMusicMessage::Describe(engine::Type<AddFavoriteMusicMessage>& type) {
    using T = AddFavoriteMusicMessage;
    type.Field("resId", &T::resId).Field("type", &T::type);
}

void RemoveFavoriteMusicMessage::Describe(engine::Type<RemoveFavoriteMusicMessage>& type) {
    using T = RemoveFavoriteMusicMessage;
    // The names match those of AddFavoriteMusicMessage. The command is not among the fields, so
    // the described data alone does not tell adding from removing.
    type.Field("resId", &T::resId).Field("type", &T::type);
}

void FavoriteCallbackMessage::Describe(engine::Type<FavoriteCallbackMessage>& type) {
    using T = FavoriteCallbackMessage;
    type.Field("flat", &T::flat).Field("resId", &T::resId);
}

void FavoriteMusicListMessage::Describe(engine::Type<FavoriteMusicListMessage>& type) {
    type.Field("type", &FavoriteMusicListMessage::type);
}

void FavoriteMusicListCallbackMessage::Describe(engine::Type<FavoriteMusicListCallbackMessage>& type) {
    using T = FavoriteMusicListCallbackMessage;
    type.Field("pageNo", &T::pageNo)
        .Field("pageSize", &T::pageSize)
        .Field("totalNum", &T::totalNum)
        .Field("datas", &T::datas);
}

} // namespace Script
