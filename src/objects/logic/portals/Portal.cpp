/*
 * Runs one end of a portal pair from contact to passage. Entering raises PortalTriggerEvent and
 * starts a countdown, whose end raises PortalEvent; stepping out before then cancels it. BeOpened
 * blocks the end at which the player arrives until the player has left it. Rearm puts everything
 * back for editing or play, and the variant with a key adds a lock in front of the same path.
 */
#include "objects/logic/portals/Portal.h"

#include "core/timers/TimerDelay.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/TextRenderer.h"
#include "levels/items/GameItemModule.h"
#include "objects/logic/portals/PortalInfo.h"
#include "physics/PhysicsNames.h"
#include "physics/items/PhysicsItemPortal.h"
#include "physics/settings/TriggerSettings.h"

namespace Script {

namespace {
constexpr float kTriggerDelay = 1.5f;
}

void Portal::ContentUpdated() {
    CollidableObject::ContentUpdated();
    MakeTriggerForTheRunner(*_collider);
    const auto contact = _container->AddComponent<PhysicsItemPortal>();
    contact->TriggerEvent += {this, [this] {
                                  if (!_isPlaying) return;
                                  NoteChangedByPlay();
                                  OnPlayerEnter();
                              }};
    contact->LeaveEvent += {this, &Portal::OnLeave};
    _text = _content->GetComponentInChildren<engine::TextRenderer>();
    _info = _content->GetComponentInChildren<PortalInfo>(engine::Among::All);
    _info->Hide();
    if (Pairing().HasGroup()) HideAndShow();
}

void Portal::HideAndShow() const {
    for (const char* name : {"A", "B"}) _content->Find(name)->SetActive(_content->Find(name) == Model());
    Model()->SetLocalPosition({});
}

void Portal::ReLocate() {
    HideAndShow();
    // While both ends were shown, the position was the middle of the two; the left half lies 0.5
    // to the left, so 4 becomes 3.5.
    SetPosition(GetPosition() - Vec3(0.5f, 0, 0));
    InitLocation();
}

void Portal::SetEditFlag(char letter) {
    _editFlag = letter;
    if (_text) _text->SetText({letter});
}

void Portal::Rearm(bool playing) {
    _isPlaying = playing;
    // Doing as if the player had left cancels a running countdown and lets the portal be used
    // again.
    OnLeave();
    _info->ResetState();
    if (_text) _text->SetEnabled(!playing);
}

void Portal::OnPlayerEnter() {
    // The delay is kept after it has run out, so one stay in the portal gives one passage; only
    // StopCountDown clears it.
    if (!_canReturn || _timerDelay) return;
    PortalTriggerEvent(this);
    _timerDelay = Make<TimerDelay>(kTriggerDelay, Action<>(this, [this] { PortalEvent(this); }), false);
    _timerDelay->Start();
    _info->StartCountDown(kTriggerDelay);
}

void Portal::StopCountDown() {
    if (const Ptr<TimerDelay> delay = std::exchange(_timerDelay, nullptr)) delay->Stop();
    if (_info) _info->Hide();
}

void Portal::OnLeave() {
    StopCountDown();
    _canReturn = true;
}

void Portal::BeOpened() {
    NoteChangedByPlay();
    _canReturn = false;
    StopCountDown();
}

void Portal::Destroy() {
    // The base may let go of the last reference, and the events are still to be cleared after it.
    const Ptr<Portal> keptAlive = this;
    StopCountDown();
    CollidableObject::Destroy();
    PortalEvent.Clear();
    PortalTriggerEvent.Clear();
}

int PortalWithKey::GetKeyId() const {
    return _keyId != -1 ? _keyId : GetConfigData<PhysicsPortalSettings>()->KeySrcId;
}

void PortalWithKey::Rearm(bool playing) {
    Portal::Rearm(playing);
    SetLocked(true);
}

void PortalWithKey::SetLocked(bool locked) {
    _isLocked = locked;
    Model()->Find("portal_lock")->SetActive(locked);
}

void PortalWithKey::OnPlayerEnter() {
    // The key is asked for only while locked. Without it the plate says so, and no countdown
    // starts.
    if (_isLocked && !RequireModule<GameItemModule>().HasItem(GetKeyId())) return _info->NoticeNoKey();
    Unlock(true);
    Portal::OnPlayerEnter();
}

void PortalWithKey::Unlock(bool useItem) {
    // An open lock uses up no second key.
    if (!_isLocked) return;
    NoteChangedByPlay();
    _info->SetUnlock(false);
    SetLocked(false);
    if (useItem) RequireModule<GameItemModule>().UseItem(GameItemType::Key, GetKeyId());
}

// Opens the lock at the arrival end without using a key or showing the unlock sign.
void PortalWithKey::BeOpened() {
    Portal::BeOpened();
    SetLocked(false);
    _info->SetUnlock(true);
}

} // namespace Script
