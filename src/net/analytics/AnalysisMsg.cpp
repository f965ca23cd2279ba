/*
 * Lists the report's fields under their JSON keys and turns a filled report into text, dropping
 * optional members that were not set.
 */
#include "net/analytics/AnalysisMsg.h"

namespace Script {

void AnalysisMsg::Describe(engine::Type<AnalysisMsg>& type) {
    using T = AnalysisMsg;
    type.Field("gameId", &T::gameId)
        .Field("operId", &T::operId)
        .Field("step", &T::step)
        .Field("type", &T::type)
        .Field("time", &T::time)
        .Field("runtime", &T::runtime)
        .Field("mac", &T::mac)
        .Field("platform", &T::platform)
        .Field("device", &T::device)
        .Field("deviceId", &T::deviceId)
        .Field("accId", &T::accId)
        .Field("field1", &T::field1)
        .Field("field2", &T::field2)
        .Field("field3", &T::field3)
        .Field("field4", &T::field4)
        .Field("field5", &T::field5)
        .Field("field6", &T::field6);
}

std::string AnalysisMsg::ToJsonText() const {
    engine::Json json = engine::ToJson(*this);
    // 0 is a number and not null, so the sweep below would leave it in.
    if (accId == 0) json.Remove("accId");
    // This takes out whichever of field1 to field6 are still null.
    std::erase_if(json.AsObject(), [](const auto& member) { return member.second.IsNull(); });
    return json.Dump();
}

} // namespace Script
