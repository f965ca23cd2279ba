#pragma once

/// What this process holds, as the operating system counts it.
namespace bench {

/// The most that the process has held since it started, from its own accounting. Nothing sets it back: the
/// whole process's peak, never one measure's own.
double PeakMegabytes();

/// The most that the process has held since it started or since an `OwnPeak` began.
double HighWaterMegabytes();

/// What the process holds now.
double ResidentMegabytes();

/// The peak of one measure, from where it begins: what the process held then, and the most that it has held
/// since. Earlier measures in the same process count for nothing: what they freed is given back to the
/// system first, so that reusing it is counted as holding it again, and the high-water mark is set back.
/// Throws where the mark cannot be set back or read.
class OwnPeak {
public:
    OwnPeak();

    /// What the process held where the measure began.
    double AtTheStartMegabytes() const { return _atTheStart; }
    /// The most held since, beyond that.
    double BeyondTheStartMegabytes() const;
    /// The most held since, whole.
    double Megabytes() const;

private:
    double _atTheStart;
};

} // namespace bench
