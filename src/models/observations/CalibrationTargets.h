#pragma once
// The calibration target of an observation, held either as an interval around the observed value at
// a confidence level in percent or as a standard deviation: interval = z(confidence) x deviation,
// z the two-sided standard normal quantile of the confidence.

// The confidence a level below 0 or of 100 or more stands for: z has no finite value there, so the
// level the feature-property table falls back on is taken.
inline constexpr int kTargetDefaultConfidence = 95;

// z(confidence) times the standard deviation; 0 at a confidence of 0, a level outside 0 to 99 taken
// as 95.
double TargetIntervalFromStdDev(int confidence, double stdDev);
// The interval divided by z(confidence). A confidence of 0 gives a deviation of 0 (z is 0 there); a
// level outside 0 to 99 is replaced by 95, written back into confidence.
double TargetStdDevFromInterval(int& confidence, double interval);
