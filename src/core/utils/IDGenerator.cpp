#include "core/utils/IDGenerator.h"

#include "core/utils/TimeUtil.h"
#include "engine/base/Run.h"

#include <mutex>

namespace ZemCore {

namespace {
constexpr std::int64_t kEpoch = 687888001020;
constexpr std::int64_t kMaxNumber = 31;
constexpr std::int64_t kSequenceMask = 4095;
constexpr int kMachineShift = 12, kDataCenterShift = 17, kTimeShift = 22;

struct GeneratorState {
    std::mutex lock;
    std::int64_t machineId = 0;
    std::int64_t dataCenterId = 0;
    std::int64_t sequence = 0;
    std::int64_t lastReading = -1;
    std::int64_t lastTimestamp = -1;
};
} // namespace

void IDGenerator::Generate(std::int64_t machineId, std::int64_t datacenterId) {
    auto& state = engine::RunState<GeneratorState>();
    if (machineId > kMaxNumber) engine::Fail("machineid is illegal");
    if (machineId >= 0) state.machineId = machineId;
    if (datacenterId > kMaxNumber) engine::Fail("objectData center id is illegal");
    if (datacenterId >= 0) state.dataCenterId = datacenterId;
}

std::int64_t IDGenerator::GetId() {
    auto& state = engine::RunState<GeneratorState>();
    const std::scoped_lock guard(state.lock);
    const std::int64_t now = TimeUtil::GetTimeStamp(1970);
    if (now < state.lastReading) engine::Fail("时间戳比上一次生成ID时时间戳还小，故异常");
    state.lastReading = now;

    if (now > state.lastTimestamp) {
        state.lastTimestamp = now;
        state.sequence = 0;
    } else {
        state.sequence = (state.sequence + 1) & kSequenceMask;
        // The clock stands still within a frame, so the next millisecond is taken without waiting for it.
        if (state.sequence == 0) ++state.lastTimestamp;
    }
    return (state.lastTimestamp - kEpoch) << kTimeShift | state.dataCenterId << kDataCenterShift |
           state.machineId << kMachineShift | state.sequence;
}

} // namespace ZemCore
