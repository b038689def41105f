#pragma once
// When a stress period starts and ends, as the period-based dialogs show it: the start of period n
// (from 1) is the sum of the lengths before it, its end the start plus its own length; as dates
// from the reference time when the reference time is used, else as numbers.
#include <string>
#include <utility>
#include <vector>

#include "data/RefTime.h"

// The start and end texts; both empty for an empty list or a period outside it.
std::pair<std::string, std::string> mfStressPeriodSpanTexts(const reftimerec& refTime, int n,
                                                            const std::vector<double>& lengths);
