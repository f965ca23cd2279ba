#pragma once

#include "physics/Death.h"
#include "shell/config/ConfigObject.h"

namespace Script {

struct DeathTackDataItem : Counted {
    Death deathReason = Death::Unknown;
    float xOffset = 0;
    float yOffsetMax = 3;
    float yOffsetMin = -10;
    float duration = 3;
    float delay = 0.5f;

    static void Describe(engine::Type<DeathTackDataItem>& type);
};

/// How the dying player is thrown, for each cause of death.
class DeathTackConfigData : public ConfigObject {
public:
    List<Ptr<DeathTackDataItem>> DeathTackDatas;

    static void Describe(engine::Type<DeathTackConfigData>& type);

    RowIndex<Death, DeathTackDataItem> GetDeathTackItemDatas() const;
};

} // namespace Script
