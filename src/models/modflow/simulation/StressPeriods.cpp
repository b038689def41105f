/*
 * Manages the period table in the one object behind mfModelData() and derives times from it. The
 * setters create, resize, fill or drop that object; the time functions only read it, adding up
 * whole periods first and then the growing steps inside one period. The table must be sized before
 * a period can be stored in it.
 */
#include "models/modflow/simulation/StressPeriods.h"

#include <algorithm>
#include <cmath>

#include "base/Messages.h"
#include "geom/grid/GridModels.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

EMfModelData* data() { return mfModelData().get(); }

bool simulationIsSteady() { return mfSimulation() && mfSimulation()->steadyState != 0; }

// A period whose step count was set to 0 counts as one step, so its times stay finite.
int stepCount(const EMfModelData& d, int period) { return std::max(1, d.GetNumTimeSteps(period)); }

// With period equal to the table's length this is the end of the last period, which
// mfGetTimeInTimeStep relies on.
double periodStart(const EMfModelData& d, int period) {
  double t = 0.0;
  for (int p = 0; p < period; ++p) t += d.GetPeriodLength(p);
  return t;
}

// The steps are a geometric series filling the period: length 70, 3 steps and multiplier 2 give 70
// / (1 + 2 + 4) = 10. Adding term by term also covers multiplier 1, where the closed formula would
// divide by zero.
double firstStepLength(const EMfModelData& d, int period) {
  const int n = stepCount(d, period);
  const double m = d.GetTimeStepMultiplier(period);
  double sum = 0.0;
  for (int k = 0; k < n; ++k) sum += std::pow(m, k);
  return d.GetPeriodLength(period) / sum;
}

}  // namespace

void mfSetNumStressPeriods(int n) {
  if (n <= 0) {
    mfModelData().reset();
    return;
  }
  if (!mfModelData()) {
    mfModelData() = std::make_unique<EMfModelData>();
    mfModelData()->MakeBcStore();
  }
  mfModelData()->SetNumStressPeriods(n);
}

int mfGetNumStressPeriods() {
  if (!mfSimulation()) return 0;
  if (simulationIsSteady()) return 1;
  return data() ? data()->GetNumStressPeriods() : 0;
}

bool mfDeleteStressPeriodsIfUnused(int callerKind) {
  if (callerKind == kCallerModflow && mtSimulationExists()) return false;
  if (callerKind == kCallerTransport && mfSimulation()) return false;
  utWaitCursor(1);
  mfModelData().reset();
  utWaitCursor(0);
  return true;
}

int mfSetStressPeriod(int i, int callerKind, const mfstressperiodrec& given) {
  EMfModelData* d = data();
  if (!d || i < 0) return 0;
  if (i >= d->GetNumStressPeriods()) return d->GetNumStressPeriods();
  mfstressperiodrec record = given;
  if (record.numTimeSteps <= 0) record.numTimeSteps = 1;
  const int current = d->GetNumTimeSteps(i);
  // A stored step count of 0 leaves nothing to agree with, so the given count is taken without a
  // warning.
  const bool reconcile = callerKind != kCallerInitialisation && current != 0 && !simulationIsSteady();
  if (reconcile && current != record.numTimeSteps) {
    if (callerKind == kCallerModflow && mtSimulationExists()) {
      utMessage(MSG_WARNING,
                "Time steps in MODFLOW stress period conflict with existing MT3D stress period time steps.  Existing "
                "MT3D time step data will be used.");
      record.numTimeSteps = current;
    } else if (callerKind == kCallerTransport && mfSimulation()) {
      utMessage(MSG_WARNING,
                "Time steps in MT3D stress period conflict with existing MODFLOW stress period time steps.  Existing "
                "MODFLOW time step data will be used.");
      record.numTimeSteps = current;
    }
  }
  // A given 2 keeps the flag the period already has, so it must be resolved before the record is
  // stored.
  if (record.steadyState == 2) record.steadyState = d->IsSteadyState(i) ? 1 : 0;
  d->SetStressPeriod(i, record);
  return 1;
}

double mfiGetTimeFromIndices(int step, int period) {
  const EMfModelData* d = data();
  if (!d) return 0.0;
  double t = periodStart(*d, period);
  if (step <= 1) return t;
  if (step - 1 >= stepCount(*d, period)) {
    utMessage(MSG_WARNING, "Error getting time in mfiGetTimeFromIndices.");
    return -999.0;
  }
  const double first = firstStepLength(*d, period), m = d->GetTimeStepMultiplier(period);
  t += first;
  // With a first step of 10 and multiplier 2, step 3 starts 10 + 20 = 30 into the period.
  for (int k = 2; k <= step - 1; ++k) t += first * std::pow(m, k - 1);
  return t;
}

double mfGetTimeInTimeStep(int period, int step, double fraction) {
  const EMfModelData* d = data();
  if (!d) return 0.0;
  const double t0 = mfiGetTimeFromIndices(step, period);
  // The last step has no following step to ask for, so its end is the start of the next period.
  const double t1 = step >= stepCount(*d, period) ? periodStart(*d, period + 1)
                                                  : mfiGetTimeFromIndices(step + 1, period);
  return t0 + (t1 - t0) * fraction;
}

void mfSetSingleStressPeriod() { mfModelData()->SetNumStressPeriods(1); }
