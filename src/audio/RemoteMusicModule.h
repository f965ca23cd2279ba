#pragma once

#include "net/messages/MusicMessages.h"
#include "shell/game/GameModuleBase.h"

namespace Script {

/// Searches the server's music, and keeps the player's favourites there. It reports failures itself.
class RemoteMusicModule : public GameModuleBase {
public:
    Event<Ptr<FavoriteCallbackMessage>> OnAddFavoriteSuccess;
    Event<Ptr<FavoriteCallbackMessage>> OnRemoveFavoriteSuccess;
    Event<Ptr<RemoteMusicListCallbackMessage>> OnSearchSuccess;
    Event<Ptr<FavoriteMusicListCallbackMessage>> OnFavoriteListSuccess;

    /// The type is 1 for built-in tracks and 0 for those on the server.
    void AddFavorite(std::int64_t resId, int type) {
        SendWaiting(Make<AddFavoriteMusicMessage>(resId, type));
    }
    void RemoveFavorite(std::int64_t resId, int type) {
        SendWaiting(Make<RemoveFavoriteMusicMessage>(resId, type));
    }
    void GetFavorites(int type) const;
    /// A null query finds everything.
    void Search(int pageNo, int pageSize, NullableString q) {
        SendWaiting(Make<SearchMusicMessage>(pageNo, pageSize, q));
    }

protected:
    void OnInited() override;

private:
    template <class T>
    void Relay(CmdId command, Event<Ptr<T>>& success);
    void SendWaiting(Ptr<RequestMessage> message);
    void EndWait();

    bool _isWaiting = false;
};

} // namespace Script
