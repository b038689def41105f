/*
 * Connects the observation results to the solution reader, the map's calibration targets, the
 * feature dialog and the refresh of active datasets, by handing each of them a routine or object
 * to call back. Control then arrives from those modules: a new run or a newly active dataset first
 * refills the result tables held in memory, and the computed columns of the coverages are brought
 * up to date after that. The routines here keep no state of their own.
 */
#include "models/observations/results/ObservationResultServices.h"

#include <memory>
#include <vector>

#include "data/DataSetList.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeKinds.h"
#include "geom/grid/GridRecord.h"
#include "map/conmod/CurrentObservations.h"
#include "map/conmod/ObservationValues.h"
#include "map/features/CoverageList.h"
#include "map/features/CoverageTreeItem.h"
#include "map/features/FeatureRecords.h"
#include "map/targets/CoverageTargets.h"
#include "models/modflow/solution/SolutionReader.h"
#include "models/observations/points/ObservationFeatures.h"
#include "models/observations/points/ObservationMeasurements.h"
#include "models/observations/results/ComputedValues.h"
#include "models/observations/results/FeatureFlowSources.h"
#include "models/observations/results/FeatureObservationValues.h"
#include "models/observations/results/Mf2kObservationResults.h"
#include "models/observations/results/TransportObservationResults.h"

namespace {

// Each feature kind differs only in the routine that fetches its values; targetOf does the rest,
// so a new kind needs just one more override with a matching routine.
class FeatureTargets : public EObservationTargets {
 public:
  void ObsPointIntervals(const coveragerec* coverage, std::vector<double>& intervals,
                         std::vector<double>& stdDevs) const override {
    intervals.clear(), stdDevs.clear();
    obGetObservationPointIntervals(coverage, intervals, stdDevs);
  }
  obTargetValues PointTarget(const fpointrec* p) const override { return targetOf(p, obGetPointObservationValues); }
  obTargetValues ArcTarget(const farcrec* a) const override { return targetOf(a, obGetArcFlowValues); }
  obTargetValues ArcGroupTarget(const farcgrouprec* g) const override { return targetOf(g, obGetArcGroupFlowValues); }
  obTargetValues PolygonTarget(const fpolyrec* p) const override { return targetOf(p, obGetPolygonFlowValues); }

 private:
  // The values of the feature in its own coverage as a target.
  template <typename Feature>
  static obTargetValues targetOf(const Feature* feature,
                                 void (*values)(const coveragerec*, const Feature*, obfeaturevalues&)) {
    obfeaturevalues v;
    // The coverage is the feature's own owner, not one given by the caller. A null feature is
    // handed on together with a null coverage, so the value routines must accept both.
    values(feature ? feature->owner : nullptr, feature, v);
    obTargetValues target;
    target.hasTarget = v.observed != 0;
    target.observed = v.observedValue, target.computed = v.computedValue, target.interval = v.interval;
    target.outsideTimes = v.outside != 0;
    target.model = v.model;
    return target;
  }
};

// Walks the whole coverage list, whichever coverage the change concerns, because a new solution
// can alter the computed values of them all.
void updateComputedColumns() {
  for (coveragerec* c = feCoverageList.head; c; c = c->next) obUpdateComputedColumns(c);
}

// A run's results are read when its heads are first filled, after the heads became active.
bool readRunResults(const std::string& headPath, functionrec& heads, double statistics[10]) {
  if (!obReadHeadObservationResults(headPath, heads, statistics)) return false;
  // The order matters: the read above writes the run's "._obs" file, this call loads that file
  // into the global table, and the columns are updated last. Loading earlier would pick up the
  // file as it stood before the run was read. When the read fails, table and columns stay as they
  // were.
  obLoadActiveModflowResults(&heads);
  updateComputedColumns();
  return true;
}

// A solution dataset made active in the 3D grid brings its MODFLOW and transport results along;
// in every module that holds solutions the coverages' computed columns follow, once the module's
// own refresh is done.
void followActiveDataSet(bool vector, int moduleKind) {
  if (vector || (moduleKind != MK_GRID3D && moduleKind != MK_MESH3D && moduleKind != MK_MESH2D)) return;
  if (moduleKind == MK_GRID3D) {
    // The active dataset may be null, for which both loaders empty their tables, so no results of
    // a former solution stay behind. Meshes skip this step and only have their columns updated.
    functionrec* active = ge3DGrid().scalarData.GetActive(true);
    obLoadActiveModflowResults(active);
    obLoadActiveTransportResults(active);
  }
  updateComputedColumns();
}

// The feature properties dialog's results: each point's value in the current solution of the
// measurement's model, at the position the dialog holds (meshes interpolate there).
void computeDialogValues(const ObservationPoints& points, int measurement, const coveragerec* coverage,
                         std::vector<std::vector<double>>& results) {
  std::vector<Point3d> coordinates;
  // Stops at the shortest of the three lists, so no index runs past an end: five x, five y and
  // four z values give four positions.
  for (std::size_t p = 0; p < points.x.size() && p < points.y.size() && p < points.z.size(); ++p)
    coordinates.push_back({points.x[p], points.y[p], points.z[p]});
  obGetComputedValues(points.ids, points.names, coordinates, points.layers, results, coverage, measurement, {}, "",
                      false, true);
}

CurrentMeasurement currentMeasurement(const coveragerec* coverage) {
  CurrentMeasurement current;
  // The index has to be found first, since the name and the model are looked up by it.
  current.index = obGetActiveMeasurement(coverage);
  obGetMeasurementNameAndModel(coverage, current.index, current.name, current.model);
  return current;
}

void reReadComputedValues(const coveragerec* coverage, const CurrentMeasurement& measurement,
                          const std::vector<fpointrec*>& points) {
  obReReadComputedColumn(coverage, measurement.index, points);
}

}  // namespace

void obInstallObservationResults() {
  mfSetHeadObservationStatistics(readRunResults);
  // Ownership of the target object passes to the receiver; the object holds no data, so a single
  // one serves every coverage.
  obSetObservationTargets(std::make_unique<FeatureTargets>());
  obInstallFlowPlotSources();
  fcSetObservationValueRoutine(computeDialogValues);
  fcSetCurrentObservationRoutines(currentMeasurement, reReadComputedValues);
  feSetCoverageObservationUpdate(obUpdateComputedColumns);
  fnAddActiveRefreshFollower(followActiveDataSet);
}
