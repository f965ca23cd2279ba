/*
 * Enters the producer screens' views and panels in the engine's type registry.
 */
#include "economy/producer/ProducerLevelPanel.h"

void RegisterEconomyProducer(engine::TypeRegistry& types) {
    using namespace Script;
    types.Add<BasicInfoView, ADView, RewardPreviewView, ProducerLevelPanel, ProducerExpUpPanel,
              ProducerLevelUpPanel>();
}
