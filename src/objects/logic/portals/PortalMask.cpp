/*
 * Covers the passage through a portal with a fade. Whenever a level starts to play, the mask
 * subscribes to its portals; a finished countdown then shows it, pauses the level and starts the
 * frame count.
 */
#include "objects/logic/portals/PortalMask.h"

#include "engine/ui/Image.h"
#include "levels/LevelManager.h"
#include "objects/logic/portals/Portal.h"
#include "objects/model/ObjectManager.h"

namespace Script {

namespace {
constexpr int kFramesToOpaque = 30, kTurningFrame = 36;
}

void PortalMask::OnInited() {
    GameUIMono::OnInited();
    LevelManager::GetInstance()->LevelPlayInitedEvent += {this, &PortalMask::WatchPortals};
    LevelManager::GetInstance()->LevelEditPlayEvent += {this, &PortalMask::WatchPortals};
}

void PortalMask::WatchPortals() {
    const auto portals = ObjectManager::GetInstance()->GetObjectList<Portal>();
    for (const Ptr<Portal>& portal : portals.Values()) {
        // Removed first, so that a portal seen at an earlier start does not call twice.
        portal->PortalEvent -= {this, &PortalMask::OnPortal};
        portal->PortalEvent += {this, &PortalMask::OnPortal};
    }
}

void PortalMask::OnPortal() {
    Owner()->SetActive(true);
    LevelManager::GetInstance()->PauseLevel(false);
    _frame = 0;
    ShowAlpha();
}

void PortalMask::OnFrame() {
    if (++_frame >= 2 * kTurningFrame) Owner()->SetActive(false);
    ShowAlpha();
}

void PortalMask::ShowAlpha() const {
    const auto image = Owner()->GetComponent<engine::Image>();
    // Rises to frame 36 and falls again until 72. Alpha is 0.5 at frame 15, full from 30 to 42,
    // and 0.5 again at 57.
    const auto darkness = static_cast<float>(kTurningFrame - std::abs(_frame - kTurningFrame));
    image->SetColor(image->GetColor().WithAlpha(engine::Clamp01(darkness / kFramesToOpaque)));
}

} // namespace Script
