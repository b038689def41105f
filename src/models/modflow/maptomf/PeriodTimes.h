#pragma once
// When each stress period starts and ends, in the times the features' series are given in.
#include <utility>
#include <vector>

// Elapsed model time from 0; while the simulation's reference time is in use, dates (in days) from
// the reference date, the period lengths counted in the current time units.
std::vector<std::pair<double, double>> mfiStressPeriodTimes();
