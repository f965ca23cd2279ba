/*
 * Drives a developer panel that shows counts of the open level and changes tuning, vibration,
 * sound and server settings while the game runs. OnCreated attaches the handlers once and hides
 * the panel; ShowOrHide toggles it and refills the fields on each opening. Input takes effect when
 * the editing of a field ends, and text that does not parse changes nothing. The level's own
 * values are touched only while a level is open, which HasTuning and OpenStage check at the moment
 * of use.
 */
#include "screens/debug/DebugPanel.h"

#include "account/profile/OtherPlayerPanel.h"
#include "audio/AudioManager.h"
#include "core/android/MobileUtils.h"
#include "core/application/GameApplication.h"
#include "core/camera/GameCamera.h"
#include "core/objects/ObjectHolder.h"
#include "core/stage/Stage.h"
#include "core/stage/StageGizmosRefGrid.h"
#include "core/timers/Timer.h"
#include "engine/files/Preferences.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "levels/LevelManager.h"
#include "objects/logic/looks/ZemBlock.h"
#include "objects/logic/player/Player.h"
#include "objects/model/EditObject.h"
#include "objects/model/ObjectManager.h"
#include "physics/PhysicsController.h"
#include "shell/config/GameConfigData.h"
#include "shell/ui/PromptText.h"

#include <set>

namespace Script {
namespace {

using engine::unicode::ParseFloat, engine::unicode::ParseInt;

// The delay is stored in seconds but shown and typed in milliseconds, so the usual 0.33 appears as
// 330.
constexpr const char* kAudioDelayKey = "audio_delay";
constexpr float kUsualAudioDelay = 0.33f;

struct MusicLine {
    bool shown = false;
};

LevelManager& Levels() { return *LevelManager::GetInstance(); }
// The handler is tested first, so the player data is only asked for when a level handler exists.
bool HasTuning() { return Levels().GetLevelHandler() && Levels().GetCurrentLevelPlayerData(); }
Ptr<LevelStageData> OpenStage() {
    return Levels().GetLevelHandler() ? Levels().GetCurrentLevelStageData() : nullptr;
}

// Works for text labels and input fields alike, as it needs no more than SetText.
void ShowNumber(const auto& control, auto number) { control->SetText(fmt::format("{}", number)); }

// Attaches a handler that parses the text and passes on a valid number. The handler copies parse
// and use, so both may be temporaries at the call.
void OnNumber(engine::InputField& field, auto parse, auto use) {
    field.onEndEdit += [=](const std::string& text) {
        if (const auto number = parse(text)) use(*number);
    };
}

void OnAudioDelay(const std::string& text) {
    // The value is converted to float before the division. In whole numbers 330 / 1000 would give
    // 0 instead of 0.33.
    if (const auto milliseconds = ParseInt(text))
        DebugPanel::SetAudioDelay(static_cast<float>(*milliseconds) / 1000);
    else
        engine::Log::Info("==============The audio delay is not a whole number");
}

void FlipGrid() {
    const auto grid = GameApplication::Current().AppStage()->GetGizmos<StageGizmosRefGrid>();
    grid->SetVisible(!grid->Visible());
}

void ShowDistanceTags(bool on) {
    on ? PhysicsController::Instance()->GenerateDistanceTags()
       : PhysicsController::Instance()->ClearDistanceTags();
}

} // namespace

void DebugPanel::Describe(engine::Type<DebugPanel>& type) {
    type.Field("ObjectCount", &DebugPanel::ObjectCount)
        .Field("GridObjectCount", &DebugPanel::GridObjectCount)
        .Field("MaxRightColumn", &DebugPanel::MaxRightColumn)
        .Field("ZemTotalCount", &DebugPanel::ZemTotalCount)
        .Field("ShowMusicLineWhenPlay", &DebugPanel::ShowMusicLineWhenPlay)
        .Field("ShowDistance", &DebugPanel::ShowDistance)
        .Field("ShowFPS", &DebugPanel::ShowFPS)
        .Field("ShowAttackArea", &DebugPanel::ShowAttackArea)
        .Field("ShowPlayProgress", &DebugPanel::ShowPlayProgress)
        .Field("ClosePanel", &DebugPanel::ClosePanel)
        .Field("ShowHideGridBtn", &DebugPanel::ShowHideGridBtn)
        .Field("ShowScreenRefLine", &DebugPanel::ShowScreenRefLine)
        .Field("ShowLocationBtn", &DebugPanel::ShowLocationBtn)
        .Field("CheckAndDeleteDumplicateBtn", &DebugPanel::CheckAndDeleteDumplicateBtn)
        .Field("InputFieldSpeedLevel", &DebugPanel::InputFieldSpeedLevel)
        .Field("InputFieldGravity", &DebugPanel::InputFieldGravity)
        .Field("InputFieldJumpHeight", &DebugPanel::InputFieldJumpHeight)
        .Field("ServerList", &DebugPanel::ServerList)
        .Field("InputFieldAudioDelay", &DebugPanel::InputFieldAudioDelay)
        .Field("InputFieldVibrateTime", &DebugPanel::InputFieldVibrateTime)
        .Field("InputFieldVibrateAmplitude", &DebugPanel::InputFieldVibrateAmplitude)
        .Field("InputFieldBlockVolume", &DebugPanel::InputFieldBlockVolume)
        .Field("otherPlayerBtn", &DebugPanel::otherPlayerBtn)
        .Field("otherPlayerId", &DebugPanel::otherPlayerId)
        .Field("FPS", &DebugPanel::FPS);
}

float DebugPanel::AudioDelay() { return engine::Preferences::GetFloat(kAudioDelayKey, kUsualAudioDelay); }

void DebugPanel::SetAudioDelay(float seconds) { engine::Preferences::SetFloat(kAudioDelayKey, seconds); }

// Returns a reference, so the same function serves to read the flag and to set it. The flag lives
// in the engine's run state and not in the panel.
bool& DebugPanel::IsShowMusicLine() { return engine::RunState<MusicLine>().shown; }

void DebugPanel::OnCreated() {
    BindSwitches();
    BindFields();
    // Filled only here, not at each opening. Rounding keeps a product just under 330 from being
    // shown as 329.
    ShowNumber(InputFieldAudioDelay, std::lround(AudioDelay() * 1000));
    // Moves the counter out to be a sibling of the panel. As a child it would disappear whenever
    // the panel is hidden.
    FPS->SetParent(Owner()->Parent(), engine::Keep::Local);
    Hide();
}

void DebugPanel::BindSwitches() {
    ClosePanel->onClick += {this, &DebugPanel::Hide};
    ShowHideGridBtn->onClick += &FlipGrid;
    ShowScreenRefLine->onClick += [] { GameApplication::Current().AppCamera()->RefLineVisible(); };
    ShowLocationBtn->onClick += {this, [this] { _showLocation = !_showLocation; }};
    CheckAndDeleteDumplicateBtn->onClick += &RemoveDuplicates;
    otherPlayerBtn->onClick += {this, &DebugPanel::OnOtherPlayer};
    ServerList->onValueChanged += &OnServer;

    ShowMusicLineWhenPlay->onValueChanged += [](bool on) { IsShowMusicLine() = on; };
    ShowDistance->onValueChanged += &ShowDistanceTags;
    ShowFPS->onValueChanged += {this, [this](bool on) { FPS->SetActive(on); }};
    ShowAttackArea->onValueChanged += [](bool on) { PhysicsController::Instance()->showAttackArea = on; };
    ShowPlayProgress->onValueChanged +=
        {this, [this](bool on) {
             // Built anew at each change. Adding and removing name the same object and method, so
             // switching off can find what switching on added.
             const Timer::Handler progress{this, &DebugPanel::ShowProgress};
             on ? Timer::AddFixedUpdateEvent(progress) : Timer::RemoveFixedUpdateEvent(progress);
         }};
}

// The checks for an open level sit inside the handlers because the fields are bound once, at
// creation, while levels open and close later. A number typed with no level open is dropped.
void DebugPanel::BindFields() const {
    OnNumber(*InputFieldSpeedLevel, ParseInt, [](int level) {
        if (HasTuning()) Levels().SetCurrentSpeedLevel(level);
    });
    OnNumber(*InputFieldGravity, ParseFloat, [](float gravity) {
        if (HasTuning()) Levels().SetCurrentGravity(gravity);
    });
    OnNumber(*InputFieldJumpHeight, ParseFloat, [](float height) {
        if (HasTuning()) Levels().SetCurrentJumpSpeed(height);
    });
    OnNumber(*InputFieldVibrateTime, ParseInt,
             [](int time) { MobileUtils::VibrationSettings().VibrateTime = time; });
    OnNumber(*InputFieldVibrateAmplitude, ParseInt,
             [](int amplitude) { MobileUtils::VibrationSettings().Amplitude = amplitude; });
    OnNumber(*InputFieldBlockVolume, ParseFloat,
             [](float volume) { AudioManager::GetInstance()->SetBlockVolume(volume); });
    InputFieldAudioDelay->onEndEdit += &OnAudioDelay;
}

// The flag is read again after the flip, so the fields are refilled on opening and not on closing.
void DebugPanel::ShowOrHide() {
    Owner()->SetActive(!Owner()->IsActiveSelf());
    if (Owner()->IsActiveSelf()) InitToShow();
}

// Takes a snapshot: the counts do not follow changes made while the panel stays open. Fields that
// depend on a level keep their earlier text when none is open.
void DebugPanel::InitToShow() {
    Owner()->SetAsLastSibling();
    ShowNumber(InputFieldVibrateTime, MobileUtils::VibrationSettings().VibrateTime);
    ShowNumber(InputFieldVibrateAmplitude, MobileUtils::VibrationSettings().Amplitude);
    ShowNumber(InputFieldBlockVolume, AudioManager::GetInstance()->GetBlockVolume());
    ShowNumber(ObjectCount, ObjectManager::GetInstance()->GetEditObjectCount());
    // Adds up the inner pieces of the blocks and not the blocks themselves: two blocks with 3 and
    // 5 pieces give 8.
    int pieces = 0;
    for (const auto& [id, block] : ObjectManager::GetInstance()->GetObjectList<ZemBlock>())
        pieces += block->GetInnerCount();
    ShowNumber(ZemTotalCount, pieces);
    if (const auto stage = OpenStage()) {
        ShowNumber(MaxRightColumn, stage->MaxRightColumn);
        ShowNumber(GridObjectCount, GameApplication::Current().ObjectHolder()->GetGridObjectCount());
    }
    if (HasTuning()) {
        const Ptr<LevelPlayerData> tuning = Levels().GetCurrentLevelPlayerData();
        ShowNumber(InputFieldSpeedLevel, tuning->SpeedLevel);
        ShowNumber(InputFieldGravity, tuning->Gravity);
        ShowNumber(InputFieldJumpHeight, tuning->JumpHeight);
    }
}

// Runs on each fixed update while the switch is on, and shows nothing without both a stage and a
// player. The player's x is taken as a share of the rightmost column: x = 30 with 120 columns
// shows 25.0.
void DebugPanel::ShowProgress() const {
    const auto stage = OpenStage();
    const auto player = ObjectManager::GetInstance()->GetPlayer();
    if (stage && player)
        PromptText::Show(
            fmt::format("{:.1f}", player->GetPosition().x / static_cast<float>(stage->MaxRightColumn) * 100));
}

void DebugPanel::OnOtherPlayer() {
    const auto account = engine::unicode::ParseInt64(otherPlayerId->GetText());
    // An unreadable number leaves the panel open, so that the text can be corrected.
    if (!account) return;
    OtherPlayerPanel::Open(*account);
    Hide();
}

// The first entry of the list stands for no development server, so URLs are counted from choice 1:
// choice 1 takes DevelopmentGameUrls[0]. Choice 0 gives index -1 and leaves GameUrl as it was in
// the copy. The copy is handed to SetGameConfigInfo in either case.
void DebugPanel::OnServer(int choice) {
    GameConfigInfo info = GameConfigData::DefaultInfo();
    if (info.DevelopmentGameUrls.HasIndex(choice - 1)) info.GameUrl = info.DevelopmentGameUrls[choice - 1];
    GameConfigData::SetGameConfigInfo(std::move(info));
}

// Keeps the first object met at each layer and position and removes the later ones. Kind and size
// are not compared, so two different objects on the same spot of one layer count as duplicates.
void DebugPanel::RemoveDuplicates() {
    ObjectManager& objects = *ObjectManager::GetInstance();
    std::set<std::tuple<int, long long, long long, long long>> taken;
    // Collected first and removed after the loop, so that removal does not alter the objects while
    // they are being walked.
    List<Ptr<EditObject>> duplicates;
    for (const Ptr<EditObject>& object : objects.GetEditObjects()) {
        // Positions count as the same to five decimals.
        const auto rounded = [&](int axis) { return std::llround(object->GetPosition()[axis] * 1e5); };
        // The insertion fails when the key is already taken. On one axis 1.000001 and 1.000004
        // both round to 100000 and match, while 1.00001 gives 100001 and does not.
        if (!taken.emplace(object->GetLayerIndex(), rounded(0), rounded(1), rounded(2)).second)
            duplicates.push_back(object);
    }
    for (const Ptr<EditObject>& object : duplicates) objects.RemoveObject(object);
}

} // namespace Script
