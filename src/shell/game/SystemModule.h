#pragma once

#include "net/protocol/INetCallbackHandler.h"
#include "shell/game/GameModuleBase.h"

namespace Script {

/// Keeps the login alive, minds the size of the caches, and offers to quit when Escape is pressed outside a
/// level.
class SystemModule : public GameModuleBase, public INetCallbackHandler {
public:
    static constexpr float HEART_SYNC_DURATION = 400;

    /// Skipped while the send queue is busy.
    void SendHeartSync() const;

    /// In bytes.
    std::int64_t GetCachedLevelSize() const;
    std::int64_t GetCachedImageSize() const;
    std::int64_t GetCachedAudioSize() const;
    void CleanCachedLevel() const;
    void CleanCachedImage() const;
    void CleanCachedAudio() const;
    /// Leaves the folder there, and empty.
    static void CleanDirectory(const std::filesystem::path& path);

    CmdId GetCmdId() const override { return CmdId::HeartSync; }
    bool ProcessError(int /*code*/, const std::string& /*errorMessage*/) override { return true; }
    void ProcessMessage(const engine::Json* message) override;

protected:
    void OnInited() override;

private:
    void OnLoginSuccess();
    void OnLogout();
    void HeartSyncTimer(float dt);
    void CheckCacheSize();
    void CheckQuitKey();
    bool WasEscapeUsed() const;

    float _currentTime = 0;
    bool _escapePressed = false;
    int _panelClosedFrame = 0;
};

} // namespace Script
