#pragma once

#include "shell/config/ConfigObject.h"

namespace Script {

struct ShareData : Counted {
    int Id = 0;
    int ShareType = 0;
    std::string Title;
    int ShareChannelType = 0;
    int DailyTimes = 0;
    int ShareRewardType1 = 0;
    int RewardAmount1 = 0;
    int ShareRewardType2 = 0;
    int RewardAmount2 = 0;

    static void Describe(engine::Type<ShareData>& type);
};

/// The rewards for sharing, for each occasion and channel.
class ShareConfigData : public ConfigObject {
public:
    List<Ptr<ShareData>> datas;

    static void Describe(engine::Type<ShareConfigData>& type);
    void OnAfterDeserialize() override;

    Ptr<ShareData> GetShareData(int id) const { return _dictionary.ValueOr(id); }
    Ptr<ShareData> GetShareData(std::string_view id) const { return FindByText(_dictionary, id); }
    /// The rows of one occasion, by channel.
    RowIndex<int, ShareData> GetShareDatas(int shareType) const;

private:
    RowIndex<int, ShareData> _dictionary;
};

} // namespace Script
