#pragma once

#include "objects/logic/player/ChangeClothes.h"

namespace ZemCore {
class ILoader;
}

namespace Script {

class Player;
struct ItemData;

/// Dresses the player: it switches the role's model, loads a package for each part, and has them put on when
/// all are in.
class PlayerClothes : public Counted {
public:
    explicit PlayerClothes(Player* player) : _player(player) {}

    void ContentUpdated(Ref<SceneObject> content) { _changeClothes = content->GetComponent<ChangeClothes>(); }
    /// If a part is unknown or does not load, the role keeps the look of its model.
    void SetClothes(int roleID, const List<int>& clothesID);
    /// Back to the role and outfit of the account.
    void RestoreClothes();
    /// Forgets the outfit that is being loaded.
    void ReleaseRes();

private:
    struct Part {
        Ptr<ItemData> item;
        Ref<SceneObject> copy;
    };

    void OnPartLoaded(ILoader& job);

    Player* _player;
    Ref<ChangeClothes> _changeClothes;
    List<Part> _parts;
};

} // namespace Script
