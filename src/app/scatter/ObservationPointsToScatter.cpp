/*
 * Converts a coverage's observation points and one chosen measurement into a 2D scatter set with a
 * time-stepped dataset. The dialog's choice supplies name, measurement and times; duplicate
 * locations are dropped, the remaining points are pushed, and values are then looked up point by
 * point and stored step by step. The list of kept points sets the order for both the scatter
 * points and the values in each step, so nothing may reorder it in between. Dates are turned into
 * times relative to the reference date before any value is read.
 */
#include "app/scatter/ObservationPointsToScatter.h"

#include <algorithm>
#include <set>
#include <utility>

#include "app/scatter/ObservationValues.h"
#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "base/units/Units.h"
#include "core/project/ProjectState.h"
#include "data/DataSet.h"
#include "data/FileBackedDataSets.h"
#include "data/RefTime.h"
#include "data/tools/items/DataSetItems.h"
#include "geom/scatter/ScatterConversions.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/VertexList.h"
#include "plots/series/XYSeries.h"

namespace {

ObservationConversionDialog& conversionDialog() {
  static ObservationConversionDialog dialog;
  return dialog;
}

// The points that become scatter points, in order: each point at a location no earlier one took.
std::vector<const CoverageFeature*> keptObservationPoints(CoveragePoints& coverage) {
  // Locations are compared exactly, so points that differ in the last digit of a coordinate are
  // both kept.
  std::set<std::pair<double, double>> taken;
  std::vector<const CoverageFeature*> kept;
  for (CoverageFeature& point : coverage.points) {
    // The flag is written for every point, so a mark left by an earlier conversion is cleared when
    // the point is kept this time.
    point.ignored = !taken.insert({point.x, point.y}).second;
    if (!point.ignored) {
      // These are pointers into coverage.points, which must not grow or shrink while the list is
      // in use.
      kept.push_back(&point);
      continue;
    }
    utMessage(MSG_WARNING, "The observation point \"" + obsPointName(coverage, point) +
                               "\" has the same X,Y coordinates as another obervation point" +
                               " in the coverage.  It will be ignored.");
  }
  return kept;
}

// The point's value at each time: its series at the time (at the reference date plus the time for
// a series of dates), or its steady value at every time.
std::vector<float> pointValues(const CoveragePoints& coverage, const CoverageFeature& point,
                               const ObservationMeasurement& measurement, const std::vector<double>& times,
                               double referenceDate, int units) {
  const std::string column = obsMeasurementColumn(measurement.name);
  // A steady measurement has one value, repeated for each time: 5.0 at three times gives 5, 5, 5.
  if (!measurement.transient)
    return std::vector<float>(times.size(), static_cast<float>(obsPointValue(coverage, point, column)));
  const int series = obsPointSeries(coverage, point, column);
  const bool dated = xyGetDateTimeFlag(series);
  std::vector<float> values;
  values.reserve(times.size());
  for (double t : times) {
    double x = t;
    // The times are relative here, while a series of dates is keyed by absolute days, so the
    // reference date is added back before the lookup.
    if (dated) {
      EDate date;
      fnAddTimeToDate(EDate{referenceDate, true}, date, t, units);
      x = date.days;
    }
    bool outside = false;
    values.push_back(static_cast<float>(xyGetYAtX(series, x, outside)));
  }
  return values;
}

}  // namespace

void scSetObservationConversionDialog(ObservationConversionDialog dialog) { conversionDialog() = std::move(dialog); }

bool scConvertObservationCoverage(CoveragePoints& coverage, EWaitCursor& wait) {
  ObservationConversionChoice choice;
  choice.name = coverage.name;
  if (!conversionDialog() || !conversionDialog()(coverage, choice)) return true;
  // The busy cursor starts only after the dialog has closed and ends on success and failure alike.
  wait.Begin();
  const bool converted = scConvertObservationsToData(coverage, std::move(choice));
  wait.End();
  return converted;
}

bool scConvertObservationsToData(CoveragePoints& coverage, ObservationConversionChoice choice) {
  std::vector<double> times = std::move(choice.times);
  // One step at time 0 guarantees that the dataset has at least one step.
  if (times.empty()) times.push_back(0.0);
  setProjectModifiedFlags(0x1, 1);
  scatterrec* set = scStartConvertedSet(SCATTER_KIND_2D, choice.name);
  if (!set) return false;
  const int m = choice.measurementIndex;
  if (m < 0 || m >= static_cast<int>(coverage.measurements.size())) return false;
  const ObservationMeasurement& measurement = coverage.measurements[static_cast<std::size_t>(m)];

  const std::vector<const CoverageFeature*> kept = keptObservationPoints(coverage);
  int id = 0;
  for (const CoverageFeature* point : kept) {
    if (!scPushConvertedPoint(*set, point->x, point->y, 0.0, ++id)) {
      utOutOfMemory("scConvertObservationsToData");
      return false;
    }
    // The point just pushed is at the head of the list, so its name must be set here, before the
    // next push and before the reversal below.
    set->points.head->name = obsPointName(coverage, *point);
  }
  vrReverseVertexList(set->points);

  const int units = gnGetCurrentUnits(nullptr);
  // Each date is replaced in place by its distance from the reference date; the EDate argument
  // holds a copy, so writing to t does not disturb the input. With days as the unit, reference
  // 36526 and date 36528 give 2.
  if (!choice.timesAreElapsed)
    for (double& t : times) fnTimeBetweenDates(EDate{choice.referenceDate, true}, EDate{t, true}, t, units);

  EDataSetList::ScalarSteps steps;
  steps.name = measurement.name;
  steps.refTime = choice.useDates ? choice.referenceDate : DATASET_NONE;
  steps.times = times;
  // Values are stored by step and then by point, while pointValues delivers all steps of one
  // point, so the loop below transposes them.
  steps.values.assign(times.size(), std::vector<float>(kept.size()));
  // The index covers just the loop below, where pointValues looks up attributes by point id for
  // every kept point, and is cleared right after it.
  coverage.pointAttributes.BuildValueIndex(ATT_ID_COLUMN);
  for (std::size_t p = 0; p < kept.size(); ++p) {
    const std::vector<float> values =
        pointValues(coverage, *kept[p], measurement, times, choice.referenceDate, units);
    for (std::size_t j = 0; j < times.size(); ++j) steps.values[j][p] = values[j];
  }
  coverage.pointAttributes.ClearValueIndex(ATT_ID_COLUMN);
  functionrec* observed = nullptr;
  // With no points each step would be empty, and minmax_element would return end iterators that
  // must not be dereferenced; the set then gets no dataset.
  if (!kept.empty()) {
    for (const std::vector<float>& step : steps.values) {
      const auto [low, high] = std::minmax_element(step.begin(), step.end());
      steps.minima.push_back(*low);
      steps.maxima.push_back(*high);
    }
    EDataSetNodePool pool;
    // A tree node for the dataset is made only when the set has a tree item to hang it under.
    observed = fnNewFunctionToScalarList(&set->points.scalars, set->kind, steps, set->treeItem,
                                         set->treeItem ? pool.Make(false) : nullptr, nullptr);
  }
  fnRefreshActiveFunction(false, SCATTER_KIND_2D);
  if (observed) set->points.scalars.SetActive(observed);
  scFinishConvertedSet(*set, observed);
  return true;
}
