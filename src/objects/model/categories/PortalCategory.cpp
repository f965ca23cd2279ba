/*
 * Keeps portals in pairs by group number, with end A in slot 0 and end B in slot 1. Rebuild reads
 * the pairs of a level and starts watching creation and removal; Forget undoes both. In the
 * editor, placing a first end builds its partner beside it, and removing one end removes the
 * other. In play, a portal's event looks up the partner and schedules the player's move and the
 * level's resumption.
 */
#include "objects/model/categories/PortalCategory.h"

#include "core/application/GameApplication.h"
#include "core/camera/GameCamera.h"
#include "core/objects/ObjectHolder.h"
#include "core/timers/TimerDelay.h"
#include "editor/state/EditAction.h"
#include "objects/logic/looks/GroupBlock.h"
#include "objects/logic/player/Player.h"
#include "objects/logic/portals/Portal.h"

namespace Script {

namespace {
// Shown on a pair made after all seven letters are taken; it is never put back among the free
// ones.
constexpr char kNoLetter = '*';
/// Real seconds from the end of the countdown, during which the mask covers the screen.
constexpr float kMoveDelay = 0.8f, kResumeDelay = 1.2f;
/// A group number from a damaged level must leave room to count on.
constexpr int kHighestGroup = 1 << 30;

// Whatever is not marked A counts as the second end.
int EndOf(const Portal& portal) { return portal.Pairing().PairFlag == PortalPair::A ? 0 : 1; }

/// The object if it is a portal, and the portals among a group's members.
List<Ptr<Portal>> PortalsIn(const Ptr<EditObject>& object) {
    List<Ptr<Portal>> portals;
    if (const Ptr<Portal> portal = object.As<Portal>()) portals.push_back(portal);
    if (const Ptr<GroupBlock> group = object.As<GroupBlock>())
        for (const Ptr<EditObject>& member : group->Members())
            if (const Ptr<Portal> portal = member.As<Portal>()) portals.push_back(portal);
    return portals;
}
} // namespace

PortalCategory::PortalCategory() {
    _levelManager.LevelEditInitedEvent += {this, &PortalCategory::Rebuild};
    _levelManager.LevelPlayInitedEvent += {this, &PortalCategory::Rebuild};
    _levelManager.LevelEditPlayEvent += {this, &PortalCategory::StopDelays};
    _levelManager.LevelEditQuitEvent += {this, &PortalCategory::Forget};
    _levelManager.LevelPlayQuitEvent += {this, &PortalCategory::Forget};
}

// The slots are 0 and 1, so subtracting from 1 gives the other end: A at 0 leads to 1, B at 1
// leads to 0.
Ptr<Portal> PortalCategory::GetPairPortal(const Portal& portal) const {
    return _portalDictionary.ValueOr(portal.Pairing().GroupFlag)[1 - EndOf(portal)];
}

void PortalCategory::Rebuild() {
    // Drops the old listeners and pairs first; the two listeners below are added without a check
    // and would otherwise run twice.
    Forget();
    _freeLetters = "ABCDEFG";
    _objectManager.ObjectRemovedEvent += {this, &PortalCategory::OnObjectRemoved};
    _objectManager.CreateObjectEvent += {this, &PortalCategory::OnObjectCreated};

    const List<Ptr<Portal>> portals = _objectManager.GetObjectsWithMembers<Portal>();
    for (const Ptr<Portal>& portal : portals) {
        // The counter ends one above the highest group: with groups 2 and 4 and a lower counter,
        // the next new pair gets 5.
        _groupIndex = std::max(_groupIndex, std::min(portal->Pairing().GroupFlag, kHighestGroup));
        // Does nothing until the second end of a group has been adopted, so a pair takes one
        // letter and not two.
        Label(Adopt(portal));
    }
    if (!portals.empty()) ++_groupIndex;
}

void PortalCategory::Forget() {
    StopDelays();
    _objectManager.ObjectRemovedEvent -= {this, &PortalCategory::OnObjectRemoved};
    _objectManager.CreateObjectEvent -= {this, &PortalCategory::OnObjectCreated};
    _portalDictionary.clear();
}

const PortalCategory::Pair& PortalCategory::Adopt(const Ptr<Portal>& portal) {
    JoinOnce(portal->PortalEvent, {this, &PortalCategory::Teleport});
    JoinOnce(portal->PortalTriggerEvent, {this, &PortalCategory::OnEnter});
    Pair& pair = _portalDictionary.GetOrAdd(portal->Pairing().GroupFlag);
    pair[EndOf(*portal)] = portal;
    return pair;
}

char PortalCategory::FirstFreeLetter() const {
    return _freeLetters.empty() ? kNoLetter : _freeLetters.front();
}

void PortalCategory::Label(const Pair& pair) {
    // Pairs with keys carry no letter, and half a pair has to wait for its other end.
    if (!pair[0] || !pair[1] || pair[1].As<PortalWithKey>()) return;
    for (const Ptr<Portal>& end : pair) end->SetEditFlag(FirstFreeLetter());
    // Erasing from an empty string at position 0 is allowed and changes nothing, so running out of
    // letters needs no check.
    _freeLetters.erase(0, 1);
}

void PortalCategory::OnObjectCreated(Ptr<EditObject> object) {
    const Ptr<Portal> portal = object.As<Portal>();
    // An end marked B already belongs to a pair; without this check, the partner built in OnPlaced
    // would be taken for a new first end.
    if (!portal || portal->Pairing().PairFlag == PortalPair::B) return;
    portal->Pairing().PairFlag = PortalPair::A;
    portal->LocatedEvent += {this, &PortalCategory::OnPlaced};
    // Only a preview of the letter, which stays free until Label gives it to the complete pair.
    if (!portal.As<PortalWithKey>()) portal->SetEditFlag(FirstFreeLetter());
}

void PortalCategory::OnPlaced(Ptr<CoreObject> object) {
    const Ptr<Portal> first = object.Cast<Portal>();
    // Pairing happens on the first placing only; moving the portal later must not build another
    // partner.
    first->LocatedEvent -= {this, &PortalCategory::OnPlaced};
    first->Pairing().GroupFlag = _groupIndex++;
    first->ReLocate();
    Adopt(first);

    // Copied after the group number is set, so both ends share it. The mark B has to be in the
    // record before the object is created from it.
    const Ptr<PortalData> record = first->Pairing().Copy().Cast<PortalData>();
    record->OriId = record->Id;
    record->PairFlag = PortalPair::B;
    record->Position.x += 1;
    const Ptr<Portal> second = _objectManager.CreateObject(first->GetSrcId(), record).Cast<Portal>();
    // It takes its cells of its layer as any placing does: what held them gives way.
    ObjectHolder::Objects covered = GameApplication::Current().GetObjectHolder()->GetCoverObjects(
        Vec2(record->Position), Vec2(second->GetSize()), second->GetLayerIndex());
    // Neither end may be among the objects cleared away, or the new pair would delete itself.
    covered.Remove(Ptr<CoreObject>(first));
    covered.Remove(Ptr<CoreObject>(second));
    if (!covered.empty()) EditAction::RemoveObjects(covered);
    EditAction::MoveObject(second, record->Position);
    Label(Adopt(second));
    if (const auto keyed = second.As<PortalWithKey>())
        keyed->SetKeyId(first.Cast<PortalWithKey>()->GetKeyId());
}

void PortalCategory::OnObjectRemoved(Ptr<EditObject> object) {
    for (const Ptr<Portal>& portal : PortalsIn(object)) {
        // Looked up before the entry is removed, as the lookup needs that entry.
        const Ptr<Portal> partner = GetPairPortal(*portal);
        // The entry goes even when there is no partner. Removing the partner further down can then
        // come back here, find no entry and stop.
        if (!_portalDictionary.Remove(portal->Pairing().GroupFlag) || !partner) continue;
        if (!portal.As<PortalWithKey>() && portal->GetEditFlag() != kNoLetter)
            _freeLetters.insert(0, 1, portal->GetEditFlag());
        // A member goes only with its group.
        if (_objectManager.FindObjectById(partner->GetId()) == partner) EditAction::RemoveObject(partner);
    }
}

// Entering one keyed portal unlocks its partner too; pairs without keys are left alone.
void PortalCategory::OnEnter(Ptr<Portal> portal) {
    const auto partner = GetPairPortal(*portal).As<PortalWithKey>();
    if (partner && portal.As<PortalWithKey>()) partner->Unlock(false);
}

void PortalCategory::Teleport(Ptr<Portal> portal) {
    // A new teleport replaces the pending one, so an earlier destination cannot take effect late.
    StopDelays();
    if (const Ptr<Portal> partner = GetPairPortal(*portal)) {
        partner->BeOpened();
        const Action<> move = [destination = Vec2(partner->GetWorldPosition())] {
            ObjectManager::GetInstance()->GetPlayer()->SetPosition(destination);
            GameApplication::Current().AppCamera()->MoveTo(destination);
        };
        _delays.push_back(Make<TimerDelay>(kMoveDelay, move, true));
    }
    // Scheduled even without a partner, so the level still resumes. Both delays start together:
    // the player moves at 0.8 seconds and the level resumes at 1.2, which is 0.4 later.
    _delays.push_back(
        Make<TimerDelay>(kResumeDelay, [] { LevelManager::GetInstance()->ResumeLevel(false); }, true));
    for (const Ptr<TimerDelay>& delay : _delays) delay->Start();
}

void PortalCategory::StopDelays() {
    for (const Ptr<TimerDelay>& delay : std::exchange(_delays, {})) delay->Stop();
}

} // namespace Script
