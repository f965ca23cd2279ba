#pragma once

#include "core/Prelude.h"

namespace Script {

class PortalProgressBar : public engine::Component {
public:
    Ref<SceneObject> FillRect;

    static void Describe(engine::Type<PortalProgressBar>& type) {
        type.Field("FillRect", &PortalProgressBar::FillRect);
    }

    /// From 0 to 1.
    void SetProgress(float progress);

protected:
    void OnCreated() override { _originalSize = FillRect->LocalScale().x; }

private:
    float _originalSize = 1;
};

/// The plate above a portal: how long there is to wait, that a key is needed, or that one has turned.
class PortalInfo : public engine::Component {
public:
    Ref<SceneObject> NoKey;
    Ref<PortalProgressBar> ProgressBar;
    /// Optional.
    Ref<SceneObject> UnLocked;

    static void Describe(engine::Type<PortalInfo>& type);

    void Hide();
    void NoticeNoKey() { Show(true); }
    /// Fills the bar in that much game time, and then hides the plate.
    void StartCountDown(float seconds);
    /// The first time, and unless it is to be immediate, shows the unlock sign for a second.
    void SetUnlock(bool immediately);
    void ResetState();

protected:
    void OnStep() override;

private:
    void Show(bool keyMissing);
    void HideUnlockSign() const;

    float _totalCountTime = 0, _currentTime = 0;
    bool _isUnlocked = false;
};

} // namespace Script
