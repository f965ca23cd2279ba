#pragma once

#include "shell/game/GameStateDefine.h"
#include "shell/ui/GameUIMono.h"
#include "shell/ui/IEditorKeyboardEventHandler.h"

namespace Script {

/// A widget of the main screen, which shows and hides itself with the game's state: unless a subclass says
/// otherwise, it shows only in the editor.
class MainUI : public GameUIMono, public IEditorKeyboardEventHandler {
public:
    int GetLayerIndex() const override { return UILayerIndex::kMain; }
    bool OnKeyDown(const std::string& /*key*/) override { return true; }
    bool OnKeyUp(const std::string& /*key*/) override { return true; }

protected:
    void OnInited() override;
    virtual void OnEditState() { SetVisible(true); }
    virtual void OnEmptyState() { SetVisible(false); }
    virtual void OnEditPlayState() { SetVisible(false); }
    /// A level that is played has finished loading.
    virtual void OnPlayState() { SetVisible(false); }

private:
    void OnGameStateChangedEvent(GameStateDefine state);
};

} // namespace Script
