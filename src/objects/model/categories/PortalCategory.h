#pragma once

#include "objects/model/categories/ObjectCategoryBase.h"

namespace ZemCore {
class TimerDelay;
}

namespace Script {

class Portal;

/// Makes and keeps the pairs of portals, and carries the player from one end to the other.
class PortalCategory : public ObjectCategoryBase {
public:
    PortalCategory();

    /// Empty for an end that lacks its partner.
    Ptr<Portal> GetPairPortal(const Portal& portal) const;

private:
    using Pair = std::array<Ptr<Portal>, 2>;

    void Rebuild();
    void Forget();
    /// Enters the portal as its end of its group, and returns that pair.
    const Pair& Adopt(const Ptr<Portal>& portal);
    char FirstFreeLetter() const;
    void Label(const Pair& pair);

    void OnObjectCreated(Ptr<EditObject> object);
    void OnPlaced(Ptr<CoreObject> object);
    void OnObjectRemoved(Ptr<EditObject> object);

    void OnEnter(Ptr<Portal> portal);
    void Teleport(Ptr<Portal> portal);
    void StopDelays();

    /// Only ever grows, so that groups stay unique however many levels are opened.
    int _groupIndex = 0;
    std::string _freeLetters;
    Map<int, Pair> _portalDictionary;
    List<Ptr<TimerDelay>> _delays;
};

} // namespace Script
