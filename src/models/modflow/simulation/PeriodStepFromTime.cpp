/*
 * Finds the step holding a simulation time by walking the stress periods and their steps in order
 * and comparing the time with each step's start and end.
 */
#include "models/modflow/simulation/PeriodStepFromTime.h"

#include "models/modflow/simulation/StressPeriods.h"

bool mfGetPeriodStepFromTime(double time, int* period, int* step, double* fraction) {
  const EMfModelData* data = mfModelData().get();
  if (!data || data->GetNumStressPeriods() < 1) return false;
  *period = 1, *step = 1, *fraction = 0.0;
  for (int p = 0; p < data->GetNumStressPeriods(); ++p)
    for (int s = 1; s <= data->GetNumTimeSteps(p); ++s) {
      const double start = mfGetTimeInTimeStep(p, s, 0.0), end = mfGetTimeInTimeStep(p, s, 1.0);
      // A step from 10 to 20 gives time 15 the fraction 0.5; time 20 passes on to the next step.
      if (time < start) return true;
      *period = p + 1, *step = s;
      *fraction = end > start && time < end ? (time - start) / (end - start) : 1.0;
      if (time < end) return true;
    }
  return true;
}
