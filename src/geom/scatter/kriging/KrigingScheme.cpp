/*
 * Plugs kriging into the interpolation engine through one group of hooks for 2D and one for 3D,
 * both resting on the same check, record lookup and estimate. The set-up hook hands the points and
 * the current step's record to the estimator, the value hooks then ask it for single points, and
 * the finish hook frees it. The value hooks ignore the vertices and elements they receive, so a
 * set-up must come before them and a finish after the last.
 */
#include "geom/scatter/kriging/KrigingScheme.h"

#include "data/DataSet.h"
#include "geom/scatter/interp/InterpDriver.h"
#include "geom/scatter/interp/InterpEngine.h"
#include "geom/scatter/interp/InterpOptionCards.h"
#include "geom/scatter/interp/InterpOptions.h"
#include "geom/scatter/kriging/KrigingEstimator.h"
#include "geom/scatter/kriging/KrigingExtents.h"
#include "geom/scatter/kriging/KrigingOptions.h"
#include "geom/scatter/kriging/StepKrigingData.h"

namespace {

// The kriging data of the step the driver interpolates; outside a driver run, the active set's, which
// the option check has just copied into the working record.
const EKrigingData* stepKrigingData() {
  const sciSourceStep& source = sciCurrentSourceStep();
  if (!source.dataSet) return &krWorkingKrigingData();
  // Null when no record was stored for this step.
  return krGetKrigingData(source.dataSet, source.step);
}

bool check(bool is2D) {
  if (sciCurrentSourceStep().dataSet) return krCheckKrigingOptionsFor(stepKrigingData(), is2D);
  // Starts false, so the answer is a refusal unless the check sets it.
  bool ok = false;
  krCheckKrigingOptions(ok, is2D);
  return ok;
}

double estimate(double x, double y, double z, double* variance) {
  // The estimator returns its error through a reference, so a local receives it and callers
  // without interest in the variance may pass null.
  double error = 0.0;
  const double value = krEstimatePoint(0, error, x, y, z);
  if (variance) *variance = error;
  return value;
}

}  // namespace

void krInstallKriging() {
  inSchemeHooks hooks;
  hooks.check2D = [](vertexlistrec&, const std::string&) { return check(true); };
  hooks.setUp2D = [](vertexlistrec& vertices, trianglelistrec&, int) {
    return krSetupKriging(true, vertices, stepKrigingData());
  };
  hooks.value2D = [](double x, double y, vertexlistrec&, trianglelistrec&, double* variance) {
    // In 2D the estimate is asked for in the plane z = 0.
    return estimate(x, y, 0.0, variance);
  };
  hooks.finish2D = [](vertexlistrec*) { krFreeKriging(); };
  hooks.check3D = [](vertexlistrec&) { return check(false); };
  hooks.setUp3D = [](vertexlistrec& vertices, tetralistrec*, int) {
    return krSetupKriging(false, vertices, stepKrigingData());
  };
  hooks.value3D = [](double x, double y, double z, vertexlistrec&, tetralistrec*, double* variance) {
    return estimate(x, y, z, variance);
  };
  hooks.finish3D = [](vertexlistrec*, tetralistrec*) { krFreeKriging(); };
  inSetSchemeHooks(IN_KRIGING, hooks);
  inSetKrigingCardHooks({krReadKrigingOptions, [](std::FILE* file) { krWriteKrigingOptions(file); }});
}
