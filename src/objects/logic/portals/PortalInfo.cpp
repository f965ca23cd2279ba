/*
 * Works the plate above a portal. Show chooses between the missing-key sign and the progress bar,
 * and OnStep fills the bar until the countdown ends and hides the plate. The unlock sign has its
 * own timer.
 */
#include "objects/logic/portals/PortalInfo.h"

namespace Script {

void PortalProgressBar::SetProgress(float progress) {
    // Only x changes: with an original width of 2, a progress of 0.25 gives 0.5. Clamping keeps a
    // last step that overshoots from widening the bar.
    const Vec3 scale = FillRect->LocalScale();
    FillRect->SetLocalScale({engine::Clamp01(progress) * _originalSize, scale.y, scale.z});
}

void PortalInfo::Describe(engine::Type<PortalInfo>& type) {
    type.Field("NoKey", &PortalInfo::NoKey)
        .Field("ProgressBar", &PortalInfo::ProgressBar)
        .Field("UnLocked", &PortalInfo::UnLocked);
}

void PortalInfo::Show(bool keyMissing) {
    Owner()->SetActive(true);
    NoKey->SetActive(keyMissing);
    ProgressBar->Owner()->SetActive(!keyMissing);
}

void PortalInfo::Hide() {
    _totalCountTime = 0;
    Owner()->SetActive(false);
}

void PortalInfo::StartCountDown(float seconds) {
    Show(false);
    _currentTime = 0;
    _totalCountTime = seconds;
    ProgressBar->SetProgress(0);
}

void PortalInfo::OnStep() {
    // Zero means that no countdown runs, and it must not reach the division below.
    if (_totalCountTime == 0) return;
    _currentTime += engine::Time::FixedDelta();
    ProgressBar->SetProgress(_currentTime / _totalCountTime);
    if (_currentTime >= _totalCountTime) Hide();
}

void PortalInfo::SetUnlock(bool immediately) {
    // The flag is set even when no sign is shown, so a later call stays silent until ResetState.
    if (std::exchange(_isUnlocked, true) || immediately || !UnLocked) return;
    UnLocked->SetActive(true);
    CancelAllCalls();
    CallLater({this, &PortalInfo::HideUnlockSign}, 1);
}

void PortalInfo::ResetState() {
    _isUnlocked = false;
    HideUnlockSign();
}

void PortalInfo::HideUnlockSign() const {
    if (UnLocked) UnLocked->SetActive(false);
}

} // namespace Script
