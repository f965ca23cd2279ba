/*
 * Runs chores beside the screens: a message to the server at intervals while logged in, a look at
 * the cache folders after a login, and the question whether to quit. Two update callbacks carry
 * the regular work; the one for the server is attached at login and taken off at logout, while the
 * one for Escape is attached once. Replies to the message come back through ProcessMessage,
 * because the module registers itself as the handler for its command.
 */
#include "shell/game/SystemModule.h"

#include "account/AccountModule.h"
#include "core/application/GameApplication.h"
#include "core/input/KeyboardRecognizer.h"
#include "core/timers/Timer.h"
#include "core/timers/TimerDelay.h"
#include "core/ui/UICanvas.h"
#include "core/utils/SystemUtil.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/text/Localization.h"
#include "engine/ui/Dropdown.h"
#include "levels/LevelManager.h"
#include "levels/files/RemoteLevelHandler.h"
#include "net/messages/AccountMessages.h"
#include "net/protocol/NetManager.h"
#include "net/resources/ResourceModule.h"
#include "screens/settings/CleanAndRepair.h"
#include "shell/config/GameConfigData.h"
#include "shell/game/events/PanelEvents.h"
#include "shell/ui/Alert.h"
#include "shell/ui/EditorPanelController.h"
#include "shell/ui/UIModule.h"

namespace Script {

namespace {

// In bytes, 1,073,741,824 for the three folders together. A sum of exactly this size raises no
// question yet.
constexpr std::int64_t kCacheLimit = 1 << 30;

std::filesystem::path DownloadedLevels() {
    return LevelManager::GetInstance()->GetHandler<RemoteLevelHandler>(LevelType::Remote)->GetRootPath();
}

// Only the answer OK runs onYes; any other answer has no effect.
void Ask(const char* question, Action<> onYes) {
    Alert::Show(engine::Localization::Translate(question), AlertShowType::OK_Cancel,
                [onYes](AlertCloseType answer) {
                    if (answer == AlertCloseType::OK) onYes();
                });
}

} // namespace

void SystemModule::OnInited() {
    NetManager::GetInstance()->RegisterHandler(this);
    AccountModule& account = RequireModule<AccountModule>();
    account.LoginSuccessedEvent += {this, &SystemModule::OnLoginSuccess};
    account.LogoutEvent += {this, &SystemModule::OnLogout};
    Timer::AddUpdateEvent({this, &SystemModule::CheckQuitKey});
    // The frame is remembered so that WasEscapeUsed can tell a panel that closed just now from one
    // that closed long ago.
    _gameApplication->AppUiCanvas()->GetUiEventCenter()->AddEventListener(
        PanelShowHideEvent::HidePanel, {this, [this] { _panelClosedFrame = engine::Time::FrameCount(); }});
}

void SystemModule::OnLoginSuccess() {
    // Taken off before it is added, so that a second login without a logout in between does not
    // leave two timers that would count the time twice.
    Timer::RemoveUpdateEvent({this, &SystemModule::HeartSyncTimer});
    Timer::AddUpdateEvent({this, &SystemModule::HeartSyncTimer});
    Make<TimerDelay>(1.0f, Action<>(this, &SystemModule::CheckCacheSize), false)->Start();
}

void SystemModule::OnLogout() { Timer::RemoveUpdateEvent({this, &SystemModule::HeartSyncTimer}); }

void SystemModule::HeartSyncTimer(float dt) {
    if (_currentTime > HEART_SYNC_DURATION) {
        // Keeps the overshoot, so that late frames do not add up: at 400.5 the count goes on from
        // 0.5. A single long step to 1000 leaves 200 and sends one message, not two.
        _currentTime = std::fmod(_currentTime, HEART_SYNC_DURATION);
        SendHeartSync();
    }
    _currentTime += dt;
}

void SystemModule::SendHeartSync() const {
    NetManager& net = *NetManager::GetInstance();
    if (!net.HasMessageInQueue()) net.SendCmdRequest(Make<HeartSyncMessage>());
}

void SystemModule::ProcessMessage(const engine::Json* message) {
    const engine::Json* online = message ? message->Find("online") : nullptr;
    // A reply that is null or has no "online" field is ignored; a value of zero or less makes the
    // account log in again.
    if (online && online->AsInt() <= 0) RequireModule<AccountModule>().ReLogin();
}

std::int64_t SystemModule::GetCachedLevelSize() const {
    return SystemUtil::GetDirectorySize(DownloadedLevels());
}

std::int64_t SystemModule::GetCachedImageSize() const {
    return SystemUtil::GetDirectorySize(GameConfigData::GetTempFolderPath("image"));
}

std::int64_t SystemModule::GetCachedAudioSize() const {
    return SystemUtil::GetDirectorySize(GameConfigData::GetTempFolderPath("audio"));
}

void SystemModule::CleanCachedLevel() const { CleanDirectory(DownloadedLevels()); }

void SystemModule::CleanCachedImage() const {
    ResourceModule::ClearUIImageCache();
    CleanDirectory(GameConfigData::GetTempFolderPath("image"));
}

void SystemModule::CleanCachedAudio() const { CleanDirectory(GameConfigData::GetTempFolderPath("audio")); }

void SystemModule::CleanDirectory(const std::filesystem::path& path) {
    std::filesystem::remove_all(path);
    // The line above deletes the folder itself as well, so it is made again, with any parents it
    // lacks. A folder that was not there is no error, but a failed deletion or creation throws.
    std::filesystem::create_directories(path);
}

void SystemModule::CheckCacheSize() {
    if (GetCachedLevelSize() + GetCachedImageSize() + GetCachedAudioSize() <= kCacheLimit) return;
    Ask("当前缓存数据大于1G,是否清理,或者您可以在设置界面->清理缓存中选择您要清理的内容",
        [] { RequireModule<UIModule>().GetPanelController()->ShowPanel<CleanAndRepair>(); });
}

void SystemModule::CheckQuitKey() {
    // The question waits a frame, to see whether the key has had another use.
    if (_escapePressed && !WasEscapeUsed()) Ask("是否退出游戏?", &engine::Engine::Quit);
    // Set after the question is decided, so a press in frame 10 is judged in frame 11. A press
    // during typing or in a started level is not recorded at all.
    _escapePressed = engine::Input::WasPressed(engine::Key::Escape) && !KeyboardRecognizer::IsTyping() &&
                     !LevelManager::GetInstance()->IsLevelStarted;
}

bool SystemModule::WasEscapeUsed() const {
    // The question would take the place of an open alert, whose caller would never get an answer.
    if (const Ref<Alert> alert = SharedElement<Alert>(); alert && alert->Owner()->IsActiveSelf()) return true;
    // Covers a dropdown closed in the key's frame or in this one: with the key in frame 10 and the
    // check in frame 11, a close in 10 gives 10 + 1 >= 11.
    if (engine::Dropdown::LastClosedFrame() + 1 >= engine::Time::FrameCount()) return true;
    // Escape, a phone's back key too, is also the way out of panels and into the editor's menu. A panel that
    // showed itself in the key's frame was not yet seen, and the key was not meant for it.
    const UIModule& ui = RequireModule<UIModule>();
    // CheckQuitKey asks one frame after the press, so the key belongs to the frame before this
    // one.
    const int keyFrame = engine::Time::FrameCount() - 1;
    // Any one of these signs is enough to hold the question back. One seen panel does not count as
    // a sign, but two do.
    return _panelClosedFrame >= keyFrame || ui.GetBackFrame() >= keyFrame ||
           _gameManager->GetCurrentState() != GameStateDefine::Empty ||
           ui.GetPanelController()->SeenCount(keyFrame) > 1;
}

} // namespace Script
