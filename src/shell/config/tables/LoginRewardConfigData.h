/*
 * Keeps the login reward rows as loaded and answers lookups from a private index, which a change
 * to datas alone does not reach.
 */
#pragma once

#include "shell/config/ConfigObject.h"

namespace Script {

struct LoginRewardData : Counted {
    int Id = 0;
    int Days = 0;
    int RewardId = 0;
    int Num = 0;
    std::string IconPath;
    std::string RewardName;

    static void Describe(engine::Type<LoginRewardData>& type);
};

/// The reward of each day in a row of logins, from day 1.
class LoginRewardConfigData : public ConfigObject {
public:
    List<Ptr<LoginRewardData>> datas;

    static void Describe(engine::Type<LoginRewardConfigData>& type);
    void OnAfterDeserialize() override;

    // The key is the row's Id, not its Days; of rows that share an Id, the first in datas answers.
    Ptr<LoginRewardData> GetLoginRewardData(int id) const { return _dictionary.ValueOr(id); }
    Ptr<LoginRewardData> GetLoginRewardData(std::string_view id) const { return FindByText(_dictionary, id); }

private:
    RowIndex<int, LoginRewardData> _dictionary;
};

} // namespace Script
