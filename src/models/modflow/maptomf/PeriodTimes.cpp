/*
 * Adds up the stress periods' lengths into consecutive start and end pairs, so each period begins
 * exactly where the one before it ended.
 */
#include "models/modflow/maptomf/PeriodTimes.h"

#include "base/units/Units.h"
#include "data/RefTime.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/StressPeriods.h"

std::vector<std::pair<double, double>> mfiStressPeriodTimes() {
  const bool dated = mfReferenceTime().used;
  const EDate reference = fnDateFromRefTime(mfReferenceTime());
  const int units = gnGetCurrentUnits(nullptr);
  std::vector<std::pair<double, double>> times;
  double elapsed = 0.0, start = dated ? reference.days : 0.0;
  for (int p = 0; p < mfGetNumStressPeriods(); ++p) {
    elapsed += mfModelData() ? mfModelData()->GetPeriodLength(p) : 0.0;
    double end = elapsed;
    if (dated) {
      // The whole elapsed time is added to the reference date, not one period to the previous end,
      // so date conversions do not accumulate rounding.
      EDate date;
      fnAddTimeToDate(reference, date, elapsed, units);
      end = date.days;
    }
    times.emplace_back(start, end);
    start = end;
  }
  return times;
}
