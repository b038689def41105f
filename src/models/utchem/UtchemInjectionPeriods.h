#pragma once
// Editing the injection periods of the time options: lengths and starts that keep the later
// boundaries where they were, appending, inserting, deleting and generating periods, and where a
// position on the time line falls. Periods are 0-based here; TMAX follows the total time.
#include <vector>

#include "models/utchem/UtchemRecord.h"

// "(pv)" when the times are pore volumes, else "(days)".
const char* chTimeUnitText(const chtimerec& time);
// The sum of the durations before period k (k = the count gives the end of the last one).
double chPeriodStart(const chtimerec& time, int k);
// TMAX becomes the total time, which it returns.
double chUpdateTotalTime(chtimerec& time);
// Period k takes the length; the next period gives or takes the difference, so later starts stay;
// for the last period the end moves.
void chSetPeriodLength(chtimerec& time, int k, double length);
// Period k (k > 0) starts at the value, the period before it ending there and later starts staying;
// k = the count sets the end of the last period. The first period always starts at 0.
void chSetPeriodStart(chtimerec& time, int k, double start);
// Appends a copy of the last period (a default one when there is none).
void chAppendPeriod(chtimerec& time);
// Inserts a copy of period k before it (a default period at the end when k names none).
void chInsertPeriod(chtimerec& time, int k);
// Removes the listed periods, from the last to the first, while two or more periods remain.
void chDeletePeriods(chtimerec& time, std::vector<int> periods);
// At least 1: removes periods from the end or appends copies of the last. False, after the
// out-of-memory message, when the periods cannot be made; they stay as they were.
bool chSetPeriodCount(chtimerec& time, long long count);
// The periods become count copies of the template; the same failure handling.
bool chInitializePeriods(chtimerec& time, const chinjperiodrec& period, long long count);
// Negative durations become 0.
void chClampPeriodDurations(chtimerec& time);
// The period under a position on the time line's axis (0 at its left end, 1 at its right end): the
// first left of it, the last right of it; -1 without periods.
int chPeriodAtPosition(const chtimerec& time, double position);
