#pragma once
// A growing series of times: each step is the last one times the bias, never longer than the
// largest step, until the end time is passed. The observation conversions take their times from it.
#include <vector>

// The largest number of times the "Initialize Times" dialog accepts.
constexpr int kMaxSeriesTimes = 10000;

// Runs the series from time 0; with store and times given, appends each time up to maxTime. False,
// after the error message, when maxCount times do not reach past maxTime.
bool scMakeTimeSeries(bool store, std::vector<double>* times, double initialStep, double bias, double maxStep,
                      double maxTime, int maxCount);
