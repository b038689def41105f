#pragma once
// The output times of the MODFLOW simulation and the time step that holds a given time. Times are
// model times, or dates (days) when the project's reference time is in use.
#include <vector>

// Fills times and sets start and end; nothing without a simulation. A steady simulation (unless
// forceTransient) gives 0, and with includeZero but not omitLastEnd also the first period's length.
// A transient one gives every time-step end (each period's end only with periodEndsOnly), 0 first
// with includeZero, the last period's end left out with omitLastEnd.
void mfGetOutputTimes(std::vector<double>& times, double& start, double& end, bool includeZero, bool forceTransient,
                      bool omitLastEnd, bool periodEndsOnly);

// Locates time among the time-step times (with time 0): the stress period and step (from 1), the
// interval between consecutive times that holds it (from 1) and the fraction of that interval.
// True when it equals the first or the last time; outside every interval index and fraction are
// left as they were.
bool mfFindTimeStep(double time, int& period, int& index, int& step, double& fraction);

// Two times are the same when they differ by at most |a + b| x 2^-23.
bool mfSameTime(double a, double b);
