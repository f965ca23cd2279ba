#pragma once

#include "core/Prelude.h"

namespace Script {

/// One report to the analytics server.
struct AnalysisMsg {
    std::string gameId = "app";
    std::string operId;
    int step = 0;
    std::string type = "test";
    std::string time;
    /// Seconds since the program started.
    float runtime = 0;
    std::string mac;
    std::string platform;
    std::string device;
    std::string deviceId;
    /// These are left out while they hold 0 or null.
    std::int64_t accId = 0;
    NullableString field1, field2, field3, field4, field5, field6;

    static void Describe(engine::Type<AnalysisMsg>& type);
    std::string ToJsonText() const;
};

} // namespace Script
