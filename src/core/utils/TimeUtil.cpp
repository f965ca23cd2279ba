#include "core/utils/TimeUtil.h"

#include "engine/base/Math.h"
#include "engine/base/Time.h"
#include "engine/text/Unicode.h"

#include <fmt/core.h>

#include <ctime>

namespace ZemCore {

using namespace std::chrono;

namespace {
sys_seconds StartOf(int startYear) { return sys_days(year(startYear) / January / 1); }
} // namespace

std::int64_t TimeUtil::GetTimeStamp(int startYear) { return GetTimeStamp(engine::Time::UtcNow(), startYear); }

std::int64_t TimeUtil::GetTimeStamp(system_clock::time_point time, int startYear) {
    return duration_cast<milliseconds>(time - StartOf(startYear)).count();
}

TimeUtil::LocalTime TimeUtil::ConvertTimeStampToLocalTime(std::int64_t utcTime, int startYear) {
    // The years 1 to 9999 around 1970: a server may send anything.
    constexpr std::int64_t kEarliest = -62'135'596'800'000, kLatest = 253'402'300'799'999;
    const std::time_t start = StartOf(startYear).time_since_epoch().count();
    std::tm local{};
    localtime_r(&start, &local);
    return LocalTime(seconds(start + local.tm_gmtoff) +
                     milliseconds(std::clamp(utcTime, kEarliest, kLatest)));
}

TimeUtil::LocalTime TimeUtil::LocalNow() {
    const milliseconds now(GetTimeStamp());
    const std::time_t whole = floor<seconds>(now).count();
    std::tm local{};
    localtime_r(&whole, &local);
    return LocalTime(now + seconds(local.tm_gmtoff));
}

std::string TimeUtil::Format(LocalTime time, const char* pattern) {
    const std::time_t whole = floor<seconds>(time).time_since_epoch().count();
    std::tm fields{};
    gmtime_r(&whole, &fields);
    std::array<char, 128> text{};
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &fields)};
}

std::string TimeUtil::GetTimeFormat(int totalSecond) {
    return fmt::format("{:02}:{}", totalSecond / 3600, GetMinuteTimeFormat(totalSecond % 3600));
}

std::string TimeUtil::GetMinuteTimeFormat(int totalSecond) {
    return fmt::format("{:02}:{:02}", totalSecond / 60, totalSecond % 60);
}

std::string UtilTime::MusicLengthByMillisecond(int time) {
    return TimeUtil::GetMinuteTimeFormat(time / 1000);
}

std::string UtilTime::MusicLengthBySecond(float time) {
    return MusicLengthByMillisecond(engine::ToInt(time * 1000));
}

int UtilTime::MinuteAndSecondTextConvertToSecond(std::string_view time) {
    const auto parts = engine::unicode::Split(time, ":");
    if (parts.Count() != 2) return 0;
    const auto wholeMinutes = engine::unicode::ParseInt(parts[0]), rest = engine::unicode::ParseInt(parts[1]);
    if (!wholeMinutes || !rest) return 0;
    const std::int64_t total = *wholeMinutes * 60LL + *rest;
    return std::in_range<int>(total) ? static_cast<int>(total) : 0;
}

} // namespace ZemCore
