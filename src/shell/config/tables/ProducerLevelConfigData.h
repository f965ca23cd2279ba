#pragma once

#include "shell/config/ConfigObject.h"

namespace Script {

struct ProducerLevelConfigItem : Counted {
    int Level = 0;
    int NextLevelExp = 0;
    int UploadLevelAllow = 0;
    float SellResObtainDiamondRate = 0;
    float SellResObtainGoldRate = 0;
    /// Names the icon in the image folder "Producer".
    int BuilderRank = 0;
    float ADSeparateRate = 0;
    int VerifyPriority = 0;
    float DiamondObtainRMBRate = 0;
    int ResUploadAllow = 0;
    int DailyCashOutMax = 0;

    static void Describe(engine::Type<ProducerLevelConfigItem>& type);
};

/// What each of a creator's levels takes and gives.
class ProducerLevelConfigData : public ConfigObject {
public:
    static void Describe(engine::Type<ProducerLevelConfigData>& type);
    void OnAfterDeserialize() override;

    /// Throws if there is no such row.
    Ptr<ProducerLevelConfigItem> GetItemDataByLevel(int id) const { return _producerLevelDictionary.At(id); }
    const RowIndex<int, ProducerLevelConfigItem>& GetAllProducerLevelData() const {
        return _producerLevelDictionary;
    }
    /// Leaves the index as it is.
    void AddItem(const Ptr<ProducerLevelConfigItem>& item) { _producerLevelItemList.push_back(item); }

private:
    List<Ptr<ProducerLevelConfigItem>> _producerLevelItemList;
    RowIndex<int, ProducerLevelConfigItem> _producerLevelDictionary;
};

} // namespace Script
