/*
 * Checks the simulation's parameters: starting values, pilot point values, and the minimum and
 * maximum. Each parameter passes through the tests in that order, and records name it by its
 * position in the list, from 0. Pilot point values are read once into a small buffer whose flags
 * carry over from the sign tests to the limit tests, so a point already reported is not reported
 * again for its limits. A single found flag spans the whole loop and decides whether the
 * no-warnings record closes the section.
 */
#include <functional>
#include <new>
#include <vector>

#include "base/Messages.h"
#include "data/DataSet.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/interp/InterpOptions.h"
#include "models/modflow/checker/CheckGrid.h"
#include "models/modflow/checker/ModflowChecks.h"
#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

// The pair of message codes for one parameter type.
struct valuecodes {
  int zero, negative;  // 0: no test
};

// The starting-value codes by type; HK and RCH are tested point by point when they use pilot points.
valuecodes startingValueCodes(int type) {
  switch (type) {
    case kParamHK:
      return {124, 125};
    case kParamHANI:
      return {126, 127};
    case kParamVK:
      return {128, 129};
    case kParamVANI:
      return {130, 131};
    case kParamSS:
      return {132, 133};
    case kParamSY:
      return {134, 135};
    case kParamRIV:
      return {138, 139};
    case kParamRecharge:
      // Zero is an ordinary value for recharge, and for evapotranspiration below, so only negative
      // values are tested.
      return {0, 140};
    case kParamDRN:
      return {141, 142};
    case kParamET:
      return {0, 143};
    case kParamGHB:
      return {144, 145};
    default:
      // Types without a row, such as HFB and WELL, get no test of the starting value.
      return {0, 0};
  }
}

// The values of a parameter's pilot points at its options' time step, with their activity.
struct pilotpoints {
  std::vector<float> values;
  std::vector<unsigned char> active;  // empty: every point is active
  std::vector<bool> flagged;

  // An activity list shorter than the values makes the points beyond its end inactive.
  bool Active(size_t n) const { return active.empty() || (n < active.size() && active[n] != 0); }
};

// Gives false when the scatter set, its data set or the values cannot be had; the caller then
// treats the parameter as having no point findings.
bool readPilotPoints(const EMf2kParam& p, pilotpoints& points) {
  EInterpOptions options = p.PilotPoints();
  scatterrec* set = options.FindScatterSet();
  functionrec* data = set ? options.FindDataSet(set) : nullptr;
  if (!data || !data->GetScalarValues(options.GetTimeStepIndex(data), points.values, points.active)) return false;
  // One flag per value, so the same index is valid in both.
  points.flagged.assign(points.values.size(), false);
  return true;
}

// One record per point the test takes and fails, or one for all when every point it takes fails.
// Reported points are flagged when asked.
bool checkPoints(mcErrorList& list, int n, pilotpoints& points, int pointCode, int allCode, bool skipFlagged, bool flag,
                 const std::function<bool(double)>& fails) {
  std::vector<mcErrorRecord> scratch;
  int taken = 0;
  for (size_t m = 0; m < points.values.size(); ++m) {
    if (!points.Active(m) || (skipFlagged && points.flagged[m])) continue;
    // Counts only the points this test looks at, so inactive and skipped ones do not stop the
    // "all" record. With four active points, one flagged as negative and the other three above the
    // maximum, taken is 3 and the single code 167 is written.
    ++taken;
    if (!fails(points.values[m])) continue;
    // The record holds the parameter's position from 0 and the point's number from 1.
    scratch.push_back({pointCode, n, static_cast<int>(m) + 1});
    if (flag) points.flagged[m] = true;
  }
  // Must come before the comparison: with no point taken both counts are 0, which would read as
  // every point failing.
  if (scratch.empty()) return false;
  if (static_cast<int>(scratch.size()) == taken)
    mcAddError(list, allCode, n);
  else
    mcManageErrorDataList(list, static_cast<int>(scratch.size()), scratch.data());
  return true;
}

bool checkPilotPoints(mcErrorList& list, int n, const EMf2kParam& p) {
  pilotpoints points;
  // The values are read for every pilot-point parameter, so that the limit tests have them.
  if (!readPilotPoints(p, points)) return false;
  bool found = false;
  auto isNegative = [](double v) { return v < 0.0; };
  if (p.type == kParamHK) {
    // The sign tests run first and set the flags that the limit tests skip by.
    found |= checkPoints(list, n, points, 160, 161, false, true, mfiIsBelowZeroLimit);
    found |= checkPoints(list, n, points, 162, 163, false, true, isNegative);
  } else if (p.type == kParamRecharge) {
    found |= checkPoints(list, n, points, 164, 165, false, true, isNegative);
  }
  const double max = p.max, min = p.min;
  // The limit tests set no flags, so with a minimum above the maximum one point can be reported by
  // both.
  found |= checkPoints(list, n, points, 166, 167, true, false, [max](double v) { return v > max; });
  found |= checkPoints(list, n, points, 168, 169, true, false, [min](double v) { return v < min; });
  return found;
}

}  // namespace

void mfiCheckParameters(mcErrorList& list, mcCheckOptions options) {
  const EMfSimulation* sim = mfSimulation().get();
  if (!sim) return;
  mcAddError(list, -17);
  // Leaves the header alone in the section, without a closing record.
  if (options.suppressWarnings) return;
  const int runMode = sim->RunMode();
  const bool estimating = runMode == kRunEstimation || runMode == kRunStochastic || runMode == kRunStochasticInverse;
  bool found = false;
  int n = 0;
  for (const EMf2kParam& p : sim->parameters) {
    const double v = p.startValue;
    bool reported = false;
    const bool pointByPoint = p.usesPilotPoints && (p.type == kParamHK || p.type == kParamRecharge);
    // Zero codes switch off both starting value tests, since the points' own values are tested
    // instead.
    const valuecodes codes = pointByPoint ? valuecodes{0, 0} : startingValueCodes(p.type);
    // At most one of the two codes is written for a value, the zero test having precedence.
    if (codes.zero && mfiIsBelowZeroLimit(v))
      mcAddError(list, codes.zero, n), reported = true;
    else if (codes.negative && v < 0.0)
      mcAddError(list, codes.negative, n), reported = true;
    found |= reported;
    if (p.usesPilotPoints) {
      // Without room for the points' values and records the check ends with what it has appended.
      try {
        found |= checkPilotPoints(list, n, p);
      } catch (const std::bad_alloc&) {
        utOutOfMemory("mfiCheckParameters");
        // The no-warnings record is left out, because the remaining parameters were not tested.
        return;
      }
    } else if (!reported && estimating) {
      // A starting value is held against the limits only in runs that adjust parameters, and only
      // if it was not reported above. With a minimum of 5, a maximum of 1 and a value of 3, code
      // 170 is written here and code 172 after it.
      if (p.max < v)
        mcAddError(list, 170, n), found = true;
      else if (v < p.min)
        mcAddError(list, 171, n), found = true;
    }
    if (p.min > p.max) mcAddError(list, 172, n), found = true;
    // Recharge and evapotranspiration may have limits of zero, so theirs are compared with 0.0;
    // the other tested types need limits of at least kMfZeroLimit.
    if (p.type == kParamRecharge || p.type == kParamET) {
      if (p.min < 0.0) mcAddError(list, 175, n), found = true;
      if (p.max < 0.0) mcAddError(list, 176, n), found = true;
    } else if (p.type != kParamHFB && p.type != kParamWELL) {
      if (p.min < kMfZeroLimit) mcAddError(list, 173, n), found = true;
      if (p.max < kMfZeroLimit) mcAddError(list, 174, n), found = true;
    }
    // Must advance for every parameter, or later records would name the wrong one.
    ++n;
  }
  if (!found) mcAddError(list, -1);
}
