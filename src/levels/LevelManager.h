#pragma once

#include "levels/LevelType.h"
#include "levels/files/LocalLevelHandler.h"
#include "levels/play/LevelResults.h"
#include "shell/game/ManagerBase.h"

#include <future>
#include <memory>

namespace ZemCore {
class CoreObject;
class TimerDelay;
} // namespace ZemCore

namespace Script {

class EditStartPoint;
class HeldRecordsCheck;
class LevelConfigData;
class LevelPlayTrickBase;
struct LevelRefusal;
class StageConfigData;
struct LevelValidateResult;

enum class LevelCreateType { Empty, ByMusic };

/// Owns the life of the open level, in play and in the editor, and announces each step of it. It also
/// creates, copies, renames and deletes the player's own levels.
class LevelManager : public ManagerBase {
public:
    using IdEvent = Event<const std::string&>;

    static LevelManager* GetInstance();

    /// A play, in order: before the records are read; when objects and music are in; when the start delay has
    /// run out.
    IdEvent LevelBeforePlayEvent;
    Event<> LevelPlayEvent;
    Event<> LevelPlayInitedEvent;
    Event<> LevelStartEvent;
    Event<> LevelReplayEvent;
    Event<> LevelPauseEvent;
    Event<> LevelResumeEvent;
    Event<const LevelPassInfo&> LevelPassEvent;
    Event<const LevelFailInfo&> LevelFailEvent;
    /// With the physics step to go back to, or -1.
    Event<int> LevelReviveEvent;
    Event<> LevelAfterReviveEvent;
    /// Before the stage is cleared.
    Event<> LevelPlayQuitEvent;

    Event<Color> BackgroundColorToEvent;
    Event<> BackgroundChangedEvent;

    /// An edit, in order: before the records are read; when the stage is built.
    Event<> LevelEditEvent;
    Event<> LevelEditInitedEvent;
    /// A test run starts or stops.
    Event<bool> LevelEditPlayEvent;
    Event<> LevelEditPlayInitedEvent;
    Event<> LevelEditQuitEvent;
    Event<> LevelBeforeSaveEvent;
    Event<> LevelSaveEvent;
    IdEvent LevelCanBeUploadedEvent;
    Event<> LevelAudioSavedEvent;

    Event<LevelCreateType> LevelCreatedEvent;
    Event<> LevelRenameEvent;
    /// With the original's id and the copy's, which is empty if there is no copy.
    Event<const std::string&, const std::string&> LevelCopyComplete;
    IdEvent LevelDeleteEvent;
    Event<const LevelValidateResult&> LevelValidateEvent;
    IdEvent LevelUploadSuccessEvent;
    IdEvent DownloadRemoteLevelSuccessEvent;
    IdEvent DownloadRemoteLevelFailedEvent;

    /// Outlasts a quit.
    LevelType CurrentLevelType = LevelType::Local;
    /// From the first `LevelStartEvent` until the quit.
    bool IsLevelStarted = false;
    Ptr<LevelPlayTrickBase> CurrentTrick;
    Color BackgroundColor = Color::White();

    // Handlers

    template <class T>
    T* GetHandler(LevelType type) const {
        return _levelLoaderDictionary.ValueOr(type).template Cast<T>().Get();
    }
    LevelHandlerBase* GetLevelHandlerByType(LevelType type) const {
        return GetHandler<LevelHandlerBase>(type);
    }
    LocalLevelHandler* GetLocalLevelHandler() const {
        return GetHandler<LocalLevelHandler>(LevelType::Local);
    }
    /// Null while no level is open.
    LevelHandlerBase* GetLevelHandler() const { return _currentLevelHandler; }

    // The open level. Without one the records are null, the mode is `None`, and the rest throws.

    const std::string& GetCurrentLevelId() const { return Open().LevelId; }
    Ptr<LevelInfo> GetCurrentLevelInfo() const;
    Ptr<LevelStageData> GetCurrentLevelStageData() const;
    Ptr<LevelPlayerData> GetCurrentLevelPlayerData() const;
    LevelMode GetLevelMode() const;
    float GetCurrentLevelPlayerSpeed() const;
    /// The speed and the music's time at which a run from x = 0 reaches that x.
    void GetLevelStartInfo(float startPosition, float& startSpeed, float& startMusicTime) const;
    void SetCurrentSpeedLevel(int level) const { GetCurrentLevelPlayerData()->SpeedLevel = level; }
    void SetCurrentGravity(float gravity) const { GetCurrentLevelPlayerData()->Gravity = gravity; }
    void SetCurrentJumpSpeed(float height) const { GetCurrentLevelPlayerData()->JumpHeight = height; }

    Vec2 GetBornPoint() const;
    Vec2 GetPlayBornPoint() const { return GetCurrentLevelStageData()->BornPoint; }
    Vec2 GetEditBornPoint() const;
    float GetCameraMoveLine() const;
    /// Shows the start marker with its lower left corner there.
    void SetEditPoint(Vec2 point);

    void CreateBackground(int id, Ptr<BackgroundInfo> info) { SetBackground(id, std::move(info)); }
    void SetBackground(int id, Ptr<BackgroundInfo> info);
    void BackgroundColorTo(Color color);

    // Playing

    /// A level with a missing or damaged file is refused with an alert, and no event is raised.
    void PlayLevel(LevelType levelType, const std::string& id, Ptr<LevelPlayTrickBase> playTrick);
    /// The length holds for every later start too. It counts game time.
    void SetLevelStartDelay(float delayTime, bool startNow);
    float GetLevelStartDelay() const;
    void StopStartDelay();
    void PassLevel(const LevelPassInfo& info);
    void FailLevel(const LevelFailInfo& info);
    void ReplayLevel();
    /// False unless the runner is dead and a revive is allowed.
    bool ReviveLevel(int frame);
    /// Asks nothing.
    bool ReviveLevel();
    bool IsLevelPaused() const { return _isLevelPause; }
    void PauseLevel(bool isDispatchEvent = true);
    void ResumeLevel(bool isDispatchEvent = true);
    /// After that many real seconds, during which other resumes are ignored.
    void ResumeLevel(float time, bool isDispatchEvent);
    void QuitLevel();
    void ClearStage();

    // Editing

    /// Refuses a damaged level as `PlayLevel` does.
    void EditLevel(const std::string& id);
    /// Saves nothing.
    void QuitEditLevel();
    void PlayEditLevel(bool startOrStop);
    void PlayEditLevelInited() const { LevelEditPlayInitedEvent(); }
    /// A save that fails says so in an alert, leaves the level marked as modified, and raises no
    /// `LevelSaveEvent`.
    bool SaveLevel();
    void LevelCanBeUpload(bool canBe);
    /// Keeps the custom images that the level being edited shows, saved or not, from being released.
    void HoldCustomImages() const;
    void ChangeBackground(int id, Ptr<BackgroundInfo> info);
    void SaveMusic(Ptr<AudioSavedInfo> record);
    /// The music of the level open in the editor is being measured for its wave form.
    bool IsMeasuringMusic() const { return _measuringMusic.IsRunning(); }
    void SetMusicTime(float start, float end, Ptr<AudioSavedInfo> record = {});
    /// Keeps the level's length and the stage's width up to date with an object's right edge.
    void SetColumnCount(int column, bool forceSet = false);

    // The player's own levels

    List<std::string> GetLevelFileList() const { return GetLocalLevelHandler()->GetLevelFileList(); }
    Map<std::string, Ptr<LevelInfo>> GetAllLevelInfo() const {
        return GetLocalLevelHandler()->GetAllLevelInfo();
    }
    LevelMode GetLevelMode(LevelType type, const std::string& id) const;
    LevelMode GetLevelMode(const std::string& id) const { return GetLevelMode(CurrentLevelType, id); }
    bool IsLevelMusicExisted(const std::string& id) const;
    void SaveInfo(Ptr<LevelInfo> info) const;
    /// As many levels as a player may keep.
    static constexpr int kOwnLevelMax = 100;
    /// Says so, and answers true, when the player has `kOwnLevelMax` levels, counting the copies under way.
    /// Every way of making a level asks.
    bool RefuseWhenFull() const;
    /// Opens the new level in the editor, or says in an alert why it cannot: the player has as many levels as
    /// a player may keep (then it answers false), or it cannot be written.
    bool CreateLevel(const std::string& name, LevelMode mode) { return CreateLevel(name, nullptr, mode); }
    bool CreateLevel(const std::string& name, Ptr<AudioSavedInfo> music, LevelMode mode);
    /// An empty name keeps the original's. Refused, with an empty new id, when the player has as many levels
    /// as a player may keep.
    void CopyLocalLevel(const std::string& id, const std::string& newName);
    /// `None` keeps the mode.
    void RenameLevel(const std::string& id, const std::string& newName,
                     LevelMode levelMode = LevelMode::None);
    void DeleteLocalLevel(const std::string& id);
    void DeleteRemoteLevel(const std::string& id) const;

    // Uploads and downloads

    /// Each may be empty. `complete` gets the server's reply, which may be a refusal.
    struct UploadListeners {
        Action<float> progress;
        Action<const Bytes&> complete;
        Action<const std::string&> error;
    };
    /// Sends nothing if `LevelValidateEvent` says that the package is too large.
    void UploadLevel(Ptr<LevelInfo> levelInfo, const std::string& labels, const std::string& sysLabels,
                     UploadListeners listeners);
    void UploadMusic(Ptr<LevelInfo> levelInfo, UploadListeners listeners) const;
    static Map<std::string, std::string> GetLevelRecordFields(const LevelInfo& info);
    void DownloadRemoteLevelComplete(const std::string& id) const { DownloadRemoteLevelSuccessEvent(id); }
    void DownloadRemoteLevelFailed(const std::string& id) const { DownloadRemoteLevelFailedEvent(id); }

protected:
    void OnMade() override;
    void OnGameInited() override;

private:
    LevelHandlerBase& Open() const { return engine::Required(_currentLevelHandler); }
    /// Runs the work at once, or when the previous level's objects are gone.
    void AfterDeletion(Action<> work);
    static void Refuse(const std::string& term);
    void DropTrick();
    void CloseLevel();
    void OnBackgroundContentCreated();
    void UpdateBornObjectPosition();

    void DoLoadLevel(LevelType levelType, const std::string& id, const Ptr<LevelPlayTrickBase>& playTrick);
    void OnLevelLoaded();
    /// For a level that is made under the loading screen: until it shows, the frames decode aside the
    /// pictures that they draw for the first time, and nothing under the loading screen shows through it.
    void MakeBehindTheLoadingScreen();
    /// Once the level is made: hides the loading screen, and then runs `then`, as soon as a frame under it
    /// has drawn everything that the level shows first. What the level opens with waits behind it.
    void ShowLevelOnceDrawn(Action<> then);
    /// Decodes aside what the frames draw for the first time until one has drawn everything, and then runs
    /// `then`; without the loading screen over the level, the window keeps the last whole frame meanwhile.
    void AwaitLevelDrawn(bool covered, Action<> then);
    Task AwaitingLevelDrawn(Action<> then);
    void StopShowingLevel();
    /// Leaves a level that is still loading, as the player asked.
    void GiveUpLoading();
    void OnLevelStart();
    void RestartStartDelay();
    bool CanPause() const;
    void LiftPause();

    void DoEditLevel(const std::string& id);
    void EditLevelLoadedComplete();
    /// Once the level is shown in the editor, tells the player what it holds beyond the bounds in which
    /// another player's game takes it, if anything, as the reader's check finds it of the records that the
    /// editor read.
    Task TellWhatIsOver();
    /// Tells the check to stop, if it runs, and lets go of it without waiting for it: the records that it
    /// reads stay with it until it has stopped, those that a save has just replaced among them.
    void StopTellingWhatIsOver(List<ObjectSaveData> replaced = {});
    /// Into the level's stage; false when the stage holds it already.
    bool TakeAudioWaveForm(std::optional<List<float>> measured) const;
    /// Stores the wave form once it is measured, and writes the stage if that or its start has changed.
    Task StoreAudioWaveForm(std::future<std::optional<List<float>>> measure);
    void SaveAudioWaveData();
    void UpdateLevelInfo() const;
    void CreateLevelData();
    bool HandleLevelResource() const;
    /// How many of the placed objects show each of the account's custom images.
    Map<int, int> CustomImageUses() const;
    void SetAndSaveBackground(int id, const Ptr<BackgroundInfo>& info);
    void CaculateRightMaxEdge() const;
    void UpdateRightMaxColumn() const;

    void DoCreateLevel(const std::string& name, LevelMode mode, const Ptr<AudioSavedInfo>& music);
    bool InitNewLevelData(const std::string& id, const std::string& name, LevelMode mode,
                          const Ptr<AudioSavedInfo>& music) const;
    void OnLevelUpLoadComplete(const Bytes& reply) const;
    Task CheckCopyComplete(std::string id, std::string newId, std::string newName);
    bool AdoptCopy(const std::string& id, const std::string& newId, const std::string& newName) const;

    Map<LevelType, Ptr<LevelHandlerBase>> _levelLoaderDictionary;
    LevelHandlerBase* _currentLevelHandler = nullptr;
    Ptr<StageConfigData> _stageConfigData;
    Ptr<LevelConfigData> _levelConfigData;
    Ptr<EditStartPoint> _editStartPoint;
    Ptr<TimerDelay> _startDelay;
    /// Set while a delayed resume counts down.
    Ptr<TimerDelay> _resumeDelay;
    bool _isLevelPause = false;
    /// Copies that run in the background and are not levels yet.
    int _copiesUnderWay = 0;
    /// The custom images that the level in the editor used when it was opened or last saved, which it uses
    /// again when it is left unsaved. None until the level has loaded: until then its record is as stored.
    std::optional<Map<int, int>> _savedImageUses;
    /// The start and the end of the level open in the editor, as its file holds them.
    Vec2 _bornPointAsRead{};
    int _lastColumnAsRead = 0;
    TaskHandle _measuringMusic;
    TaskHandle _showingLevel;
    TaskHandle _tellingWhatIsOver;
    /// While the check runs.
    std::shared_ptr<HeldRecordsCheck> _whatIsOver;
};

} // namespace Script
