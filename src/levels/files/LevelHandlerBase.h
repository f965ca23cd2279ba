#pragma once

#include "levels/files/LevelFileHandler.h"

namespace Script {

/// Loads one of its levels into the game: the records, then the objects a batch per frame, then the music.
class LevelHandlerBase : public LevelFileHandler {
public:
    static constexpr int AsyncLoadCount = 300;
    /// A record longer than this takes the share of one more object for each time that it holds it, so that
    /// a frame reads about as much as its share of objects does, however long their texts.
    static constexpr std::size_t RecordBytesOfAnObject = 4 << 10;

    std::string LevelId;
    /// All objects of the latest load exist.
    bool HasLoaded = false;

    /// Before each batch, and after it with the share of the objects that exist.
    Event<> LevelObjectLoadEvent;
    Event<float> LevelObjectLoadProgressEvent;
    Event<> LevelObjectLoadedEvent;
    Event<> AudioLoadedEvent;
    /// The level is ready to play.
    Event<> LevelLoadedEvent;

    void LoadLevel(const std::string& id);
    void LoadLevelData(const std::string& id) { LoadLevelData(id, GetLevelStageData(id)); }
    /// With the stage's record read already.
    virtual void LoadLevelData(const std::string& id, Ptr<LevelStageData> stage);
    virtual void LoadLevelObject(const std::string& id);
    /// The same for a play, which is never saved from these records: each object's text is let go once the
    /// object has been made of it, and the list of them after the last.
    void LoadLevelObjectToPlay(const std::string& id) {
        _releasesRecords = true;
        LoadLevelObject(id);
    }
    virtual void LoadLevelAudio();
    /// Gives up a load that is under way.
    void StopLoading();
    virtual void Clear();

    using LevelFileHandler::GetCustomBlockData, LevelFileHandler::GetLevelInfo,
        LevelFileHandler::GetLevelPlayerData, LevelFileHandler::GetLevelStageData;
    /// The loaded records.
    const Ptr<LevelInfo>& GetLevelInfo() const { return _levelInfo; }
    const Ptr<LevelStageData>& GetLevelStageData() const { return _levelStageData; }
    const Ptr<LevelPlayerData>& GetLevelPlayerData() const { return _levelPlayerData; }
    /// Read anew at each call.
    Ptr<LevelCustomBlock> GetCustomBlockData() const { return GetCustomBlockData(LevelId); }

protected:
    Ptr<LevelInfo> _levelInfo;
    Ptr<LevelStageData> _levelStageData;
    Ptr<LevelPlayerData> _levelPlayerData;

private:
    Task CreateObjects(Ptr<LevelStageData> stage, bool releasesRecords);
    /// Ends a batch whose objects make up that share of the level, and starts the next in the next frame.
    Task NextBatch(float share);
    void OnAudioLoaded();

    TaskHandle _loading;
    bool _releasesRecords = false;
};

/// The built-in levels of the adventure.
class InternalLevelHandler : public LevelHandlerBase {
protected:
    void OnLoginSuccess() override;
};

} // namespace Script
