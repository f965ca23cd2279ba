#pragma once

#include "shell/ui/GameUIMono.h"

namespace Script {

/// Darkens the screen and lightens it again, frame by frame, while a portal moves the player. It pauses the
/// level; the portal category resumes it.
class PortalMask : public GameUIMono {
public:
    int GetLayerIndex() const override { return UILayerIndex::kTop; }

protected:
    void OnCreated() override { Owner()->SetActive(false); }
    void OnInited() override;
    void OnFrame() override;

private:
    void WatchPortals();
    void OnPortal();
    void ShowAlpha() const;

    int _frame = 0;
};

} // namespace Script
