#pragma once

/// What this process holds, as the operating system counts it.
namespace bench {

/// The most that the process has held since it started, from its own accounting.
double PeakMegabytes();

/// The most that the process has held since it started or since `ForgetThePeak`.
double HighWaterMegabytes();

/// What the process holds now.
double ResidentMegabytes();

/// Sets the process's peak back to what it holds now, so that what ran before does not count.
void ForgetThePeak();

} // namespace bench
