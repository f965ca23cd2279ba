#pragma once

#include "objects/logic/GameItemBlockBase.h"
#include "objects/model/records/TriggerRecords.h"

namespace engine {
class TextRenderer;
}

namespace ZemCore {
class TimerDelay;
}

namespace Script {

class PortalInfo;

/// One end of a pair of gates. It counts down while the player stands in it; the portal category does the
/// rest. Its content holds a model for each end, "A" and "B", and shows both until the portal has been
/// paired.
class Portal : public CollidableObject, public IRestorable {
public:
    using CollidableObject::CollidableObject;

    /// The player has entered and may pass.
    Event<Ptr<Portal>> PortalTriggerEvent;
    /// The countdown has run out.
    Event<Ptr<Portal>> PortalEvent;

    PortalData& Pairing() const { return Record<PortalData>(); }
    /// The letter that the editor shows on both ends of a pair.
    char GetEditFlag() const { return _editFlag; }
    void SetEditFlag(char letter);
    /// Becomes the left half of the place that it took up while it showed both ends.
    void ReLocate();
    /// The player is about to arrive here, and is not sent back before having stepped out.
    virtual void BeOpened();

    bool CanGroup() const override { return false; }
    bool CanCopy() const override { return false; }
    void Destroy() override;
    void RestoreToEdit() override { Rearm(false); }
    void RestoreToPlay() override { Rearm(true); }

protected:
    void ContentUpdated() override;
    void EnterEditState() override { Rearm(false); }
    void EnterPlayState() override { Rearm(true); }
    virtual void Rearm(bool playing);
    virtual void OnPlayerEnter();
    Ref<SceneObject> Model() const { return _content->Find(Pairing().PairFlag == PortalPair::A ? "A" : "B"); }

    Ref<PortalInfo> _info;

private:
    void HideAndShow() const;
    void StopCountDown();
    void OnLeave();

    Ptr<TimerDelay> _timerDelay;
    Ref<engine::TextRenderer> _text;
    char _editFlag = 'A';
    bool _canReturn = true;
    bool _isPlaying = false;
};

/// A portal that is locked at the start of every run. One key opens both ends of the pair.
class PortalWithKey : public Portal {
public:
    using Portal::Portal;

    int GetKeyId() const;
    void SetKeyId(int keyId) { _keyId = keyId; }
    void Unlock(bool useItem);
    void BeOpened() override;

protected:
    void Rearm(bool playing) override;
    void OnPlayerEnter() override;

private:
    void SetLocked(bool locked);

    /// -1 stands for the one that its settings name.
    int _keyId = -1;
    bool _isLocked = true;
};

/// Opens the portals that name its source.
class Key : public GameItemBlockBase {
public:
    using GameItemBlockBase::GameItemBlockBase;

    int GetItemId() const override { return GetSrcId(); }

protected:
    void OnDropItem() override { CoreObject::SetVisible(false); }
};

} // namespace Script
