/*
 * Fills a matrix of values, one row per time and one column per point, for a measurement of a
 * coverage. The measurement is first resolved to a model and dataset, and the matrix is sized and
 * pre-filled with the no-result marker. The model name then picks the source: result tables keyed
 * by point, a stored attribute column, a time series file, or sampling in a grid or mesh.
 * Refreshing the computed columns runs through the same path and writes row 0 back to the points.
 */
#include "models/observations/results/ComputedValues.h"

#include <algorithm>

#include "base/text/GuidText.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "models/modflow/observations/FlowObsFeatures.h"
#include "models/mt3d/TransportObservationData.h"
#include "models/observations/points/ObservationFeatures.h"
#include "models/observations/points/ObservationMeasurements.h"
#include "models/observations/points/ObservationSampling.h"
#include "models/observations/results/MeshInterpolation.h"
#include "models/observations/results/Mf2kObservationResults.h"
#include "models/observations/results/TransportObservationResults.h"

namespace {

// The second argument matches the one obGetStepAtTime passes, so the time returned here is
// compared with step times of the same form.
double currentTime(functionrec& dataset) { return dataset.GetTimestepTime(dataset.GetCurrentTimestep(), true); }

// The lookup succeeds only if the table was filled under the same key. It is built from the
// coverage, the id, x and y; z plays no part.
std::string pointKey(const coveragerec& coverage, int id, const Point3d& at) {
  return mfFeatureMapId(coverage, "POINT", id, at.x, at.y);
}

// The stored "Computed <M>" of each point into row 0.
void storedComputedValues(const coveragerec* coverage, const std::vector<int>& ids, int measurement,
                          obvaluematrix& values) {
  const ECovAtts* atts = fcGetCoverageAtts(coverage);
  std::string name, model;
  if (!atts || values.empty() || !obGetMeasurementNameAndModel(coverage, measurement, name, model)) return;
  // The column holds one value per point and no time, so with several times the later rows keep
  // what they held.
  for (std::size_t p = 0; p < ids.size() && p < values[0].size(); ++p)
    atts->GetDoubleValue(FK_POINT, ids[p], obComputedColumn(name), values[0][p]);
}

// The matrix values of the time list read from the table at the entry index; an absent key or time
// keeps -9999999.
void valuesFromTable(const EObsResultTable& table, const coveragerec& coverage, const std::vector<int>& ids,
                     const std::vector<Point3d>& coordinates, obvaluematrix& values, const std::vector<double>& times,
                     std::size_t index, int addedIndex) {
  for (std::size_t p = 0; p < ids.size() && p < coordinates.size(); ++p) {
    const std::string key = pointKey(coverage, ids[p], coordinates[p]);
    for (std::size_t t = 0; t < times.size() && t < values.size(); ++t) {
      double value = OB_NO_RESULT, added = 0.0;
      if (!obLookupResult(table, key, times[t], index, value)) continue;
      // Both parts must be present: a simulated 12.5 with an added -0.5 gives 12.0, while a
      // missing second part leaves the entry alone, so that a bare simulated value does not pass
      // for the sum.
      if (addedIndex >= 0 && !obLookupResult(table, key, times[t], std::size_t(addedIndex), added)) continue;
      if (p < values[t].size()) values[t][p] = value + added;
    }
  }
}

}  // namespace

bool obiGetMeasurementSolution(int measurement, const coveragerec* coverage, std::size_t pointCount,
                               const std::string& solution, obvaluematrix& values, std::vector<double>& times,
                               std::string& model, functionrec*& dataset) {
  dataset = nullptr;
  std::string name;
  // A failure here leaves the matrix as the caller passed it, whereas a dataset missing further
  // down leaves it sized and filled with the marker.
  if (!coverage || !fcGetCoverageAtts(coverage) || !obGetMeasurementNameAndModel(coverage, measurement, name, model) ||
      name.empty())
    return false;
  // An empty time list still gets one row, for the single time appended below. Two times and three
  // points give two rows of three entries.
  values.assign(std::max<std::size_t>(times.size(), 1), std::vector<double>(pointCount, OB_NO_RESULT));
  dataset = obFindSolutionDataset(name, model, solution);
  // MODAEM passes without a dataset because its values come from the stored column; the other
  // models need one.
  if (model == "MODAEM") {
    times.push_back(0.0);
    return true;
  }
  if (!dataset) return false;
  if (times.empty()) times.push_back(currentTime(*dataset));
  return true;
}

// The times are taken by value because resolving the measurement may append to them, and the
// caller's list must not change. A model without a branch here leaves the matrix at the marker.
void obGetComputedValues(const std::vector<int>& ids, const std::vector<std::string>& names,
                         const std::vector<Point3d>& coordinates, const std::vector<int>& layers,
                         obvaluematrix& values, const coveragerec* coverage, int measurement,
                         std::vector<double> times, const std::string& solution, bool weighted, bool meshFlag) {
  std::string model;
  functionrec* dataset = nullptr;
  if (!obiGetMeasurementSolution(measurement, coverage, ids.size(), solution, values, times, model, dataset)) return;
  if (model == "MODFLOW") {
    obGetModflowValuesAtPoints(coverage, dataset, ids, coordinates, values, times, false, weighted);
  } else if (model == "MODAEM") {
    storedComputedValues(coverage, ids, measurement, values);
  } else if (model == "ART3D") {
    obReadArt3dTimeSeriesFile(dataset, coverage, names, values, times);
  } else if (model == "MT3DMS") {
    obGetMt3dValuesAtPoints(dataset, coverage, ids, coordinates, values, times, layers);
  } else if (model == "RT3D" || model == "SEAM3D" || model == "FACT" || model == "UTCHEM") {
    // These are sampled straight from the dataset. A point outside the grid or in an inactive cell
    // keeps the marker set during the resolution.
    obGetGridValuesAtPoints(coordinates, values, times, dataset, layers);
  } else if (model == "FEMWATER" || model == "WASH123D") {
    obGetMeshValuesAtPoints(coverage, ids, coordinates, values, times, dataset, measurement, meshFlag);
  } else if (model == "SEEP2D") {
    obGetMesh2dValuesAtPoints(coordinates, values, times, dataset);
  }
}

void obComputeMeasurementValues(const std::vector<fpointrec*>& points, obvaluematrix& values,
                                const coveragerec* coverage, int measurement, const std::vector<double>& times,
                                const std::string& solution, bool weighted, bool meshFlag) {
  std::vector<int> ids, layers;
  std::vector<std::string> names;
  std::vector<Point3d> coordinates;
  // With an attribute set, each point yields one id, so column p of the matrix belongs to
  // points[p]; writeComputedColumn relies on this.
  obCollectObservationPoints(ids, coverage, points, names, coordinates, layers);
  obGetComputedValues(ids, names, coordinates, layers, values, coverage, measurement, times, solution, weighted,
                      meshFlag);
}

void obGetModflowValuesAtPoints(const coveragerec* coverage, functionrec* dataset, const std::vector<int>& ids,
                                const std::vector<Point3d>& coordinates, obvaluematrix& values,
                                const std::vector<double>& times, bool observed, bool weighted) {
  if (!coverage || !dataset) return;
  EObsResultTable local;
  // The shared table is used only for the active dataset and only once it has entries. Otherwise
  // the dataset's own file is read into the local table.
  const bool global = dataset->IsActive() && !obModflowResults().empty();
  if (!global) obReadObsFile(dataset, local);
  // The reference may refer to the local table, which therefore has to be declared at function
  // level and not inside the branch that fills it.
  const EObsResultTable& table = global ? obModflowResults() : local;
  // The observed value is rebuilt as simulated plus residual, both weighted or both unweighted. An
  // index of -1 means that nothing is added.
  const int added = observed ? (weighted ? OB_WEIGHTED_RESIDUAL : OB_RESIDUAL) : -1;
  valuesFromTable(table, *coverage, ids, coordinates, values, times, weighted ? OB_WEIGHTED_SIMULATED : OB_SIMULATED,
                  added);
}

void obGetModflowObservedValues(const std::vector<fpointrec*>& points, obvaluematrix& values,
                                const coveragerec* coverage, int measurement, std::vector<double> times,
                                const std::string& solution, bool weighted) {
  std::vector<int> ids, layers;
  std::vector<std::string> names;
  std::vector<Point3d> coordinates;
  obCollectObservationPoints(ids, coverage, points, names, coordinates, layers);
  std::string model;
  functionrec* dataset = nullptr;
  // Other models are turned away only after the resolution, so the matrix may already be sized and
  // filled with the marker by then.
  if (!obiGetMeasurementSolution(measurement, coverage, ids.size(), solution, values, times, model, dataset) ||
      model != "MODFLOW")
    return;
  obGetModflowValuesAtPoints(coverage, dataset, ids, coordinates, values, times, true, weighted);
}

void obGetMt3dValuesAtPoints(functionrec* dataset, const coveragerec* coverage, const std::vector<int>& ids,
                             const std::vector<Point3d>& coordinates, obvaluematrix& values,
                             const std::vector<double>& times, const std::vector<int>& layers) {
  if (!coverage || !dataset) return;
  EObsResultTable local;
  const EObsResultTable* table = &obTransportResults();
  // The shared table again serves only the active dataset, and only when it has entries.
  if (!dataset->IsActive() || table->empty()) {
    if (!obReadTransportObservations(dataset, local)) {
      // Only this fallback needs the layers, since the tables are looked up by point and not by
      // cell.
      obGetGridValuesAtPoints(coordinates, values, times, dataset, layers);
      return;
    }
    table = &local;
  }
  std::vector<std::string> species;
  mtGetSpeciesNames(species);
  // The position of the species is the entry index in the table, so the third species reads index
  // 2. The dataset must bear exactly the name of the species; otherwise the matrix keeps the
  // marker.
  const auto position = std::find(species.begin(), species.end(), dataset->GetName());
  if (position == species.end()) return;
  valuesFromTable(*table, *coverage, ids, coordinates, values, times, std::size_t(position - species.begin()), -1);
}

void obGetMeshValuesAtPoints(const coveragerec* coverage, const std::vector<int>& ids,
                             const std::vector<Point3d>& coordinates, obvaluematrix& values,
                             const std::vector<double>& times, functionrec* dataset, int measurement, bool meshFlag) {
  // The stored column can answer only for the active coverage and at most one time, as it holds a
  // single value per point. meshFlag forces the interpolation; writeComputedColumn sets it,
  // because it would otherwise read back the column it is about to renew.
  if (coverage == feGetActiveCoverage() && times.size() < 2 && !meshFlag)
    storedComputedValues(coverage, ids, measurement, values);
  else
    obInterpolateMeshToPoints(ids, coordinates, values, times, dataset, coverage);
}

namespace {

// The measurement's computed column of the points from its solution at the current time; with
// onlyFound a point without a value there keeps the one it had.
void writeComputedColumn(ECovAtts& atts, const coveragerec* coverage, int measurement,
                         const std::vector<fpointrec*>& points, bool onlyFound) {
  std::string name, model;
  obGetMeasurementNameAndModel(coverage, measurement, name, model);
  obvaluematrix values;
  // The empty time list selects the current time of the dataset and the empty name the active
  // solution, so row 0 is the one that matters.
  obComputeMeasurementValues(points, values, coverage, measurement, {}, "", false, true);
  // The matrix is empty only when the measurement could not be resolved, and the column is then
  // left alone. If just the dataset is missing, the matrix holds markers, and without onlyFound
  // these replace the older values.
  if (values.empty()) return;
  for (std::size_t p = 0; p < points.size() && p < values[0].size(); ++p)
    if (points[p]->info && (!onlyFound || values[0][p] != OB_NO_RESULT))
      atts.SetDoubleValue(FK_POINT, points[p]->info->id, obComputedColumn(name), values[0][p]);
}

}  // namespace

void obUpdateComputedColumns(const coveragerec* coverage) {
  if (!coverage) coverage = feGetActiveCoverage();
  ECovAtts* atts = coverage ? fcGetCoverageAtts(coverage) : nullptr;
  if (!atts || atts->GetNumObservationTypes() == 0) return;
  std::vector<fpointrec*> points;
  // The list is gathered once and shared by the measurements, so each column covers the same
  // points in the same order.
  for (fpointrec* p = coverage->points.head; p; p = p->next) points.push_back(p);
  for (int m = 0; m < atts->GetNumObservationTypes(); ++m) writeComputedColumn(*atts, coverage, m, points, false);
}

// A null coverage does nothing here, whereas obUpdateComputedColumns takes the active one instead.
// Points for which no value is found keep their stored one.
void obReReadComputedColumn(const coveragerec* coverage, int measurement, const std::vector<fpointrec*>& points) {
  ECovAtts* atts = coverage ? fcGetCoverageAtts(coverage) : nullptr;
  if (atts && measurement >= 0 && measurement < atts->GetNumObservationTypes())
    writeComputedColumn(*atts, coverage, measurement, points, true);
}
