#pragma once
// The times of observations against the simulation's: the output times the observation files use,
// whether a time lies within the simulation, and its stress period and offset. In date mode (the
// reference time in use) times are dates.
#include <vector>

struct mfobservationtimes {
  std::vector<double> times;  // the output times: every step end, or each period's end
  double start = 0.0, end = 0.0;
  bool dated = false;
};
// The output times of the simulation as the observation files use them; period ends only when the
// output comes at the last time step of each period.
mfobservationtimes mfGetObservationTimes();

// t lies in [start, end] within |(t + bound) x 2^-23|.
bool mfTimeWithin(double t, const mfobservationtimes& times);
// A series time as a time of the simulation: in date mode a relative time becomes a date.
double mfSeriesTimeAsSimulationTime(double x, bool seriesHoldsDates, const mfobservationtimes& times);

// IREFSP (from 1) and TOFFSET of a time; false before the start (irefsp 0) or after the end. A time
// on the boundary of two periods is in the later one at offset 0; the end in the last period.
bool mfTimeToStressPeriod(double time, int& irefsp, float& toffset);
