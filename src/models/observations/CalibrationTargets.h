#pragma once
// The calibration target of an observation, held either as an interval around the observed value at
// a confidence level in percent or as a standard deviation: interval = z(confidence) x deviation,
// z the two-sided standard normal quantile of the confidence.

// z(confidence) times the standard deviation.
double TargetIntervalFromStdDev(int confidence, double stdDev);
// The interval divided by z(confidence).
double TargetStdDevFromInterval(int confidence, double interval);
