/*
 * Places observation times on the simulation's time axis, which counts from zero or, with a
 * reference time in use, in dates. A caller gets the time range once, converts series times to
 * that axis, checks them against the range, and asks for stress period and offset. Comparisons
 * allow a relative tolerance, so rounding does not push a time over a boundary.
 */
#include "models/modflow/observations/ObservationTimes.h"

#include <algorithm>
#include <cmath>

#include "base/units/Units.h"
#include "data/RefTime.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/simulation/OutputTimes.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

constexpr double kObservationTimesTolerance = 1.1920928955078125e-07;  // 2^-23

bool datedSimulation() { return mfReferenceTime().used; }

EDate referenceDate() { return fnDateFromRefTime(mfReferenceTime()); }

}  // namespace

// Without a simulation the result has no output times, a range of 0 to 0 and no dates.
mfobservationtimes mfGetObservationTimes() {
  mfobservationtimes t;
  const EMfSimulation* s = mfSimulation().get();
  if (!s) return t;
  mfGetOutputTimes(t.times, t.start, t.end, false, false, false, s->outputAtLastStepOnly);
  // A steady simulation is not dated here, even with a reference time in use.
  t.dated = datedSimulation() && s->steadyState == 0;
  return t;
}

// The tolerance grows with the values: near 1000 it is about 2000 x 2^-23, or 0.00024. At a start
// of 0 it admits no negative time.
bool mfTimeWithin(double t, const mfobservationtimes& times) {
  return !(times.start - t > std::fabs((t + times.start) * kObservationTimesTolerance)) &&
         !(t - times.end > std::fabs((t + times.end) * kObservationTimesTolerance));
}

double mfSeriesTimeAsSimulationTime(double x, bool seriesHoldsDates, const mfobservationtimes& times) {
  if (!times.dated || seriesHoldsDates) return x;
  EDate date;
  fnAddTimeToDate(referenceDate(), date, x, gnGetCurrentUnits(nullptr));
  return date.days;
}

// With undated periods of 10 and 20, time 10 is not before the first end, so it gives period 2 at
// offset 0. Time 30 is accepted as the end of the last period: period 2, offset 20.
bool mfTimeToStressPeriod(double time, int& irefsp, float& toffset) {
  const EMfModelData* data = mfModelData().get();
  const bool dated = datedSimulation();
  const int unit = gnGetCurrentUnits(nullptr);
  const EDate reference = referenceDate();
  double start = dated ? reference.days : 0.0;
  irefsp = 0;
  // On failure toffset is left untouched. irefsp is 0 here, but equals the number of periods when
  // the time lies past the end, so callers must go by the return value.
  if (!data || time < start) return false;
  const int periods = data->GetNumStressPeriods();
  double elapsed = 0.0;
  bool found = false;
  for (int p = 0; p < periods; ++p) {
    irefsp = p + 1;
    // Each end date is computed from the reference date and the total elapsed time, not from the
    // previous end date.
    elapsed += data->GetPeriodLength(p);
    double end = elapsed;
    if (dated) {
      EDate date;
      fnAddTimeToDate(reference, date, elapsed, unit);
      end = date.days;
    }
    const double tolerance = std::fabs((time + end) * kObservationTimesTolerance);
    if (end - time > tolerance || (p == periods - 1 && std::fabs(end - time) <= tolerance)) {
      found = true;
      break;
    }
    start = end;
  }
  if (!found) return false;
  double offset = time - start;
  if (dated) {
    EDate from, to;
    from.days = start;
    to.days = time;
    fnTimeBetweenDates(from, to, offset, unit);
  }
  // A time just short of a boundary, but within tolerance, counts in the later period and would
  // have a tiny negative offset; it is raised to 0.
  toffset = static_cast<float>(std::max(0.0, offset));
  return true;
}
