#pragma once

#include "core/Prelude.h"

namespace Script {

/// How many rewards a level holds.
struct LevelExtraInfo : Counted {
    int SpecialRewardCount = 0;
    int RewardCount = 0;

    static void Describe(engine::Type<LevelExtraInfo>& type);
};

/// How many of them this player has collected.
struct RemoteLevelUserData : Counted {
    int GotSpecialRewardCount = 0;
    int GetRewardCount = 0;

    static void Describe(engine::Type<RemoteLevelUserData>& type);
};

/// An uploaded level, as the game server lists it. A `status` other than 0 hides it; `userSchedule` is this
/// player's best progress, in percent.
struct RemoteLevelInfo : Counted {
    std::int64_t accId = 0;
    NullableString icon;
    std::int64_t id = 0;
    std::int64_t parentId = 0;
    NullableString gameName;
    NullableString description;
    NullableString creator;
    NullableString imageSmall;
    NullableString imageSmall_1;
    NullableString imageLarge;
    NullableString imageLarge_1;
    NullableString gameUrl;
    NullableString gameUrl_1;
    int type = 0;
    int subType = 0;
    int favorite = 0;
    int voting = 0;
    int up = 0;
    int rup = 0;
    int down = 0;
    int continueTime = 0;
    int userSchedule = 0;
    std::int64_t gameNum = 0;
    std::int64_t r_gameNum = 0;
    std::int64_t passNum = 0;
    std::int64_t r_passNum = 0;
    int status = 0;
    NullableString sortLabels;
    NullableString myLabels;
    NullableString musicName;
    int difficulty = 0;
    int levelmode = 0;
    int interest = 0;
    NullableString commonStr;
    NullableString gameCommonStr;
    NullableString sysLabel;

    /// Its description or its thumbnail has changed.
    Event<> LevelInfoChangedEvent;

    static void Describe(engine::Type<RemoteLevelInfo>& type);

    int GetTotalUp() const { return up + rup; }
    std::int64_t GetTotalGame() const { return gameNum + r_gameNum; }
    std::int64_t GetTotalPass() const { return passNum + r_passNum; }
    /// Null if the level has none, or if the text cannot be read.
    Ptr<LevelExtraInfo> GetCommonData() const;
    /// Never null: a missing or damaged text counts as nothing collected.
    Ptr<RemoteLevelUserData> GetUserLevelData() const;
    void SetRemoteLevelUserData(const Ptr<RemoteLevelUserData>& data);

    void UpdateDesc(std::string_view desc);
    /// Replaces the cached thumbnail.
    void UpdateThumb(const Bytes& bytes);
    void DispatchEvent() const { LevelInfoChangedEvent(); }
    void Destroy() { LevelInfoChangedEvent.Clear(); }
};

} // namespace Script
