/*
 * Turns game events into reports over two paths. Start-up steps and main menu clicks go through
 * Send, which posts JSON and blocks briefly; level operations go through SendDataAnalysis, which
 * starts a task and moves on. OnMade reports the first step, then Init and SetLoader subscribe to
 * the events behind the others. Sent steps are remembered in memory and clicks in Preferences, so
 * the event handlers do not repeat them.
 */
#include "net/analytics/DataAnalysisCenter.h"

#include "account/AccountModule.h"
#include "core/application/GameApplication.h"
#include "core/ui/UICanvas.h"
#include "core/utils/TimeUtil.h"
#include "engine/base/Platform.h"
#include "engine/files/Preferences.h"
#include "levels/LevelManager.h"
#include "net/analytics/AnalysisMsg.h"
#include "net/protocol/NetManager.h"
#include "net/resources/Fetch.h"
#include "net/resources/MobileResourceLoader.h"
#include "shell/config/GameConfigData.h"
#include "shell/game/events/PanelEvents.h"
#include "shell/ui/UIModule.h"

namespace Script {

using engine::Http;

namespace {

constexpr float kPostTimeout = 1;

// The address is taken by value because the coroutine may still run after the caller's string is
// gone.
Task GetAndForget(std::string address) { co_await Arrival(Fetch(address)); }

} // namespace

DataAnalysisCenter* DataAnalysisCenter::Instance() {
    return GameManager::GetInstance()->AnalysisCenter.Get();
}

// This runs before Init, when modules may not exist yet, so nothing on the way through SendStartup
// and Send should call RequireModule.
void DataAnalysisCenter::OnMade() { SendStartup(AnalysisType::Startup); }

void DataAnalysisCenter::Init() {
    GameApplication::Current().AppUiCanvas()->GetUiEventCenter()->AddEventListener(
        StartGamePanelEvent::StartGamePanelButtonClick, {this, &DataAnalysisCenter::OnMainPanelClick});
    RequireModule<UIModule>().FirstUIInitedEvent += {this, [this] { SendStartup(AnalysisType::GameInited); }};

    LevelManager& levels = *LevelManager::GetInstance();
    // Makes a handler for one operation name. An empty id becomes "0" here, so these events do not
    // reach the current-level fallback in SendDataAnalysis.
    const auto report = [this](const char* operation) {
        return Action<const std::string&>(
            this, [=, this](const std::string& id) { SendDataAnalysis(operation, id.empty() ? "0" : id); });
    };
    // The event brings no id, so the handler is called with an empty one and a new level is
    // reported as gameId=0.
    levels.LevelCreatedEvent += {this, [=] { report("creategame")(""); }};
    // The level is looked up when the event fires, not when the handler is added, so the id is
    // that of the level then being edited.
    levels.LevelEditInitedEvent +=
        {this, [=, &levels] { report("editgame")(levels.GetCurrentLevelInfo()->RemoteId); }};
    levels.LevelDeleteEvent += report("delgame");
    levels.DownloadRemoteLevelSuccessEvent += report("downgamesuccess");
    levels.DownloadRemoteLevelFailedEvent += report("downgamefail");
}

void DataAnalysisCenter::SetLoader(const Ptr<LoadingManagerBase>& loader) {
    const Ptr<MobileResourceLoader> mobile = loader.As<MobileResourceLoader>();
    // A loader of another kind has none of the events below, so there is nothing to follow.
    if (!mobile) return;
    const auto report = [this](AnalysisType step) {
        return Action<>(this, [=, this] { SendStartup(step); });
    };
    mobile->DownloadResPackageEvent += report(AnalysisType::ResDownLoadStart);
    mobile->DownloadResPackageCompleteEvent += report(AnalysisType::ResDownLoadComplete);
    mobile->UnpackCompleteEvent += report(AnalysisType::ResUnpackComplete);
}

void DataAnalysisCenter::SendStartup(AnalysisType step) {
    if (engine::Platform::Form() != engine::Form::Phone || _sentSteps.Contains(step)) return;
    // The step is noted before the post, so a failed one is not tried again.
    _sentSteps.push_back(step);
    // The enum's position is what gets sent: Startup goes out as 0 and GameInited as 5. A step
    // inserted in the middle would renumber those after it.
    Send({.operId = "log_startup", .step = static_cast<int>(step)});
}

void DataAnalysisCenter::OnMainPanelClick(const CoreEvent& event) {
    const auto* click = event.As<StartGamePanelEvent>();
    const std::int64_t account = RequireModule<AccountModule>().GetIndex();
    if (!click || account <= 0) return;
    const int button = static_cast<int>(click->ClickedButton);
    if (button < 0 || click->ClickedButton > StartGamePanelButton::PlayerShop) return;

    // Account 42 pressing button 3 gives MainPanelClick_42_3, so each account has its own mark for
    // each button.
    const std::string key = fmt::format("MainPanelClick_{0}_{1}", account, button);
    // The mark is set only after a successful send, so a failed report gets another try at the
    // next click.
    if (engine::Preferences::GetInt(key) < 1 && SendMainPanelClick(button))
        engine::Preferences::SetInt(key, 1);
}

bool DataAnalysisCenter::SendMainPanelClick(int step) {
    return Send(
        {.operId = "log_main_click", .step = step, .accId = RequireModule<AccountModule>().GetIndex()});
}

bool DataAnalysisCenter::Send(AnalysisMsg message) {
    const DeviceInfo device = AccountModule::GetDeviceInformation();
    message.mac = fmt::format("platform:{} {}", device.platform, device.information);
    message.platform = device.platform;
    message.device = device.device;
    message.deviceId = device.deviceId;
    message.time = TimeUtil::Format(TimeUtil::LocalNow(), "%Y-%m-%d %H:%M:%S");
    message.runtime = engine::Time::UnscaledNow();

    const std::string address = GameConfigData::GetDataAnalysisServer("log/inPutLog");
    const std::string json = message.ToJsonText();
    // The address is logged as it was before WithSession, which keeps the session out of the log.
    engine::Log::Info("Send Analysis >>> {}, url: {}", json, address);
    // With awaitReply off, a true result means that sending met no error, not that the server
    // accepted the report.
    const engine::HttpResponse outcome = Http::Perform({.url = NetManager::WithSession(address),
                                                        .headers = {{"Content-Type", "application/json"}},
                                                        .body = json,
                                                        .timeout = kPostTimeout,
                                                        .awaitReply = false});
    if (!outcome.error.empty()) engine::Log::Warning("Send Analysis >>> Error: {}", outcome.error);
    return outcome.error.empty();
}

void DataAnalysisCenter::SendDataAnalysis(std::string_view operation, std::string gameId) {
    if (gameId.empty()) gameId = LevelManager::GetInstance()->GetCurrentLevelId();
    const std::string address =
        fmt::format("{}?accId={}&oper={}&gameId={}",
                    NetManager::WithSession(GameConfigData::GetDataAnalysisServer("/game/printout")),
                    RequireModule<AccountModule>().GetIndex(), Http::Escape(operation), Http::Escape(gameId));
    // The caller does not wait and gets no result, unlike with Send.
    GameApplication::Current().GetTaskExecutor()->StartTask(GetAndForget(address));
}

} // namespace Script
