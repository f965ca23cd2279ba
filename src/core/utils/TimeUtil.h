#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace ZemCore {

/// Time stamps are whole milliseconds since the start of a year, in UTC.
class TimeUtil {
public:
    using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

    static std::int64_t GetTimeStamp(int startYear = 1970);
    static std::int64_t GetTimeStamp(std::chrono::system_clock::time_point time, int startYear = 1970);
    /// With the offset from UTC that held at the start of that year.
    static LocalTime ConvertTimeStampToLocalTime(std::int64_t utcTime, int startYear = 1970);
    static LocalTime LocalNow();
    /// With the fields of `strftime`: "%Y-%m-%d".
    static std::string Format(LocalTime time, const char* pattern);

    /// "01:01:01".
    static std::string GetTimeFormat(int totalSecond);
    /// "100:00".
    static std::string GetMinuteTimeFormat(int totalSecond);
};

/// The length of a piece of music, as "01:15".
class UtilTime {
public:
    static std::string MusicLengthByMillisecond(int time);
    static std::string MusicLengthBySecond(float time);
    /// 0 for anything but two whole numbers around one colon.
    static int MinuteAndSecondTextConvertToSecond(std::string_view time);
};

} // namespace ZemCore
