#pragma once
// Lists of simulation times (the output control's print times and the like): the generation of a
// whole list from an initial step growing by a bias up to a maximum step, and the tidying of a
// typed list. The four generation settings last for the program run.
#include <vector>

struct mttimegeneration {
  double maxStep = 1.0, maxTime = 12.0, initialStep = 1.0, bias = 1.0;
};

mttimegeneration& mtTimeGenerationSettings();

// The refusal of the settings (nullptr when they generate a list), with its message type.
const char* mtTimeGenerationRefusal(const mttimegeneration& settings, int& messageType);
// t0, then t0 plus steps growing by the bias up to the maximum step while below the maximum time,
// then the maximum time (unless it equals t0). Only for settings without a refusal.
std::vector<double> mtGenerateTimes(const mttimegeneration& settings);
// Drops the times not greater than 0.0001 in size, merges equal times and sorts the rest ascending.
void mtTidyTimes(std::vector<double>& times);
// The time to insert before the 0-based index: the mean of that time and the one before (0 before
// the first).
double mtTimeBefore(const std::vector<double>& times, int index);
