/*
 * Estimates each point of a scatter set from the other points and compares such estimates with the
 * original data. scJackKnife runs the ordinary driver once per point, with that point as the sole
 * target and excluded as a source, and gathers the single results into one array per time step.
 * Finished estimates become datasets of the same set, unless the run is only recording weights.
 * The remaining functions serve the summary: statistics over two value arrays, their text form,
 * and activation of the base dataset.
 */
#include "app/scatter/Jackknife.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <new>

#include "app/scatter/InterpolateToObject.h"
#include "app/scatter/InterpolateToTin.h"
#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "core/project/ProjectState.h"
#include "data/DataSet.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeServices.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/interp/InterpDriver.h"
#include "geom/scatter/interp/InterpOptions.h"
#include "geom/scatter/interp/WeightRecording.h"

namespace {

bool isActive(const std::vector<unsigned char>& active, std::size_t i) { return active.empty() || active[i]; }

// Activity copies of the interpolated source steps; false after the out-of-memory report.
bool copyActivity(functionrec& dataSet, int firstStep, int steps, std::vector<std::vector<unsigned char>>& copies) {
  try {
    copies.assign(steps, {});
    std::vector<float> values;
    for (int k = 0; k < steps; ++k) dataSet.GetScalarValues(firstStep + k, values, copies[k]);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("scJackKnife");
    return false;
  }
  return true;
}

// The steps are taken by value because the activity and the point count are filled in here; the
// caller's estimates stay untouched.
void addDataSet(scatterrec& set, int kind, EDataSetList::ScalarSteps steps,
                const std::vector<std::vector<unsigned char>>& activity) {
  steps.flags = activity;
  steps.nc = set.points.count;
  EDataSetNodePool pool;
  set.points.scalars.NewScalarDataSet(kind, steps, set.treeItem, pool.Make(false));
}

}  // namespace

void scJackKnife(int scatterKind, bool noDialog) {
  EInterpOptions& options = scatterKind == SCATTER_KIND_2D ? gInterpOptions2D() : gInterpOptions3D();
  scatterrec* set = options.FindScatterSet();
  functionrec* dataSet = nullptr;
  int firstStep = 0;
  if (!scCheckSetForInterpolation(set, options, dataSet, firstStep)) return;
  // The set's points are the targets as well as the sources, hence the same count twice. A
  // recording run skips the dialog below, so the set cannot change after this call.
  if (options.recordWeights) inBeginWeightRecording(set->points.count, set->points.count);
  std::string name = options.GetDefaultDataSetName();
  if (!options.recordWeights && !noDialog) {
    // The dialog edits a copy, so Cancel leaves the module's options as they were.
    EInterpOptions edited = options;
    const InterpToObjectDialog& dialog = scGetInterpToObjectDialog();
    if (!dialog || !dialog("Jackknife", edited, scatterKind, name)) return;
    options = edited;
    // The dialog may settle on another step (or set): the estimates belong to the source the runs take.
    set = options.FindScatterSet();
    // The second check renews dataSet and firstStep, which still describe the earlier choice.
    // Everything sized or copied below depends on them.
    if (!scCheckSetForInterpolation(set, options, dataSet, firstStep)) return;
  }
  const int n = set->points.count;
  // With a single step, index 0 of the estimates stands for source step firstStep: if that is 4,
  // times[0] comes from GetTime(4).
  const int steps = options.allTimeSteps ? dataSet->GetNumTimesteps() : 1;
  sciInterpResults estimates;
  if (!sciCreateInterpScalarArrays(estimates, steps, n, options)) return;
  std::vector<std::vector<unsigned char>> activity;
  if (!copyActivity(*dataSet, firstStep, steps, activity)) return;
  for (int k = 0; k < steps; ++k) estimates.times[k] = dataSet->GetTime(firstStep + k);
  // The error arrays exist only when the allocation made them for these options, so their presence
  // decides whether errors are gathered and stored.
  const bool hasErrors = !estimates.errors.empty();

  EProgress progress;
  progress.Begin("Jackknifing", 0.01, 0.0);
  int i = 0;
  // The index i follows the list order and is the point's position in the estimates, while p->id
  // is what identifies it to the driver. The two are not interchangeable.
  for (vertexrec* p = set->points.head; p; p = p->next, ++i) {
    if (options.recordWeights) inSetCurrentTarget(i);
    std::vector<double> target = {p->x, p->y, p->z};
    sciInterpRequest request;
    request.targets = &target;
    request.targetKind = scatterKind;
    request.showProgress = false;
    // Without this exclusion the point's own value would take part in its estimate, and the
    // comparison would say little about the interpolation.
    request.excludedPointId = p->id;
    sciInterpResults one;
    bool abort = false;
    // The flag is raised around the driver call alone and lowered before the result is tested, so
    // the early return below cannot leave it set for a later ordinary interpolation.
    scJackknifeActive = true;
    const bool ran = sciInterpolateToPoints(request, options, one, abort);
    scJackknifeActive = false;
    // One failed or stopped point ends the whole jackknife. The estimates so far are local and are
    // dropped, so the set gets no partly filled dataset.
    if (!ran || abort) return;
    for (int k = 0; k < steps; ++k) {
      // Each run has one target, so its value for step k is at index 0; it moves to index i of the
      // gathered array.
      const float value = one.values[k][0];
      estimates.values[k][i] = value;
      // The extremes grow point by point from what sciCreateInterpScalarArrays put there, since
      // each run's own extremes cover just one point.
      estimates.max[0][k] = std::max(estimates.max[0][k], value);
      estimates.min[0][k] = std::min(estimates.min[0][k], value);
      if (!hasErrors) continue;
      const float error = one.errors[k][0];
      estimates.errors[k][i] = error;
      estimates.max[1][k] = std::max(estimates.max[1][k], error);
      estimates.min[1][k] = std::min(estimates.min[1][k], error);
    }
    progress.Update(static_cast<double>(i + 1) / n);
  }
  progress.Update(1.0);
  if (!options.recordWeights) {
    const double refTime = dataSet->GetRefTime();
    if (hasErrors)
      addDataSet(*set, scatterKind, sciResultSteps(name + "_err", refTime, estimates, estimates.errors, 1), activity);
    // Added after the errors, as for the other targets. Both datasets share the activity copied
    // from the source.
    addDataSet(*set, scatterKind, sciResultSteps(name, refTime, estimates, estimates.values, 0), activity);
    fnRefreshActiveFunction(false, scatterKind);
    setProjectModifiedFlags(0x1, 1);
  }
}

// For base {3, 5} and estimates {1, 6} the errors are 2 and -1: the mean is 0.5, the mean absolute
// error 1.5, and the root mean square sqrt(5 / 2), about 1.58. A positive error means the estimate
// was too low.
scJackknifeErrors scJackknifeStatistics(const std::vector<float>& base, const std::vector<unsigned char>& baseActive,
                                        const std::vector<float>& jackknifed,
                                        const std::vector<unsigned char>& jackknifedActive) {
  scJackknifeErrors result;
  double sum = 0.0, sumAbsolute = 0.0, sumSquares = 0.0;
  // Arrays of different length are compared over the shorter one, so neither is read past its end.
  const std::size_t n = std::min(base.size(), jackknifed.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (!isActive(baseActive, i) || !isActive(jackknifedActive, i)) continue;
    const float e = base[i] - jackknifed[i];
    sum += e;
    sumAbsolute += std::fabs(e);
    // Widened before multiplying, so the square is formed and summed in double precision.
    sumSquares += static_cast<double>(e) * e;
    ++result.compared;
  }
  // Returning here avoids dividing by zero; compared stays 0, which the formatting turns into an
  // empty text instead of a misleading 0.
  if (result.compared == 0) return result;
  result.mean = sum / result.compared;
  result.meanAbsolute = sumAbsolute / result.compared;
  result.rootMeanSquared = std::sqrt(sumSquares / result.compared);
  return result;
}

std::string scFormatJackknifeStatistic(const scJackknifeErrors& errors, double value) {
  if (errors.compared == 0) return {};
  char text[64];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

void scActivateSummaryBase(scatterrec& set, functionrec* base, int scatterKind) {
  // Nothing is done when the base is already active, which spares a needless refresh.
  if (!base || set.points.scalars.GetActive(false) == base) return;
  // When the dataset has an explorer node, activation goes through it so the tree follows. Only a
  // dataset without one is set active in the list and refreshed directly.
  if (auto* node = dynamic_cast<ETreeItem*>(base->GetTreeItem())) {
    node->MakeActive();
    return;
  }
  set.points.scalars.SetActive(base);
  fnRefreshActiveFunction(false, scatterKind);
}
