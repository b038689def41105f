/*
 * Reads solution values at observation points by pairing each requested time with the nearest step
 * of the dataset and each point with a cell or element. Ids, names and coordinates are gathered as
 * parallel vectors, and a point's index in them is its column in the results. A sampler loads one
 * step and then loops over the points, so the dataset is read once per requested time. Values are
 * stored through a bounds check, so the shape of the results stays the caller's decision.
 */
#include "models/observations/points/ObservationSampling.h"

#include <cmath>

#include "base/Messages.h"
#include "data/DataSet.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/SolutionModels.h"
#include "data/tools/SolutionQueries.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridPointValues.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementInterpolation.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/record/MeshPointLocation.h"
#include "geom/mesh/record/MeshRecord.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/FeatureRecords.h"
#include "models/observations/points/ObservationMeasurements.h"

namespace {

constexpr int kLayerOption = 1;  // OBSOPT: observation points carry a "Layer"

// A value outside the matrix is dropped; rows are checked one by one and may differ in length.
void store(std::vector<std::vector<double>>& results, std::size_t t, std::size_t j, float value) {
  if (t < results.size() && j < results[t].size()) results[t][j] = static_cast<double>(value);
}

const gridcellrec* cellOfPoint(const Point3d& p, const std::vector<int>& layers, std::size_t j) {
  if (layers.empty()) return geFind3DCellAtXYZ(p.x, p.y, p.z);
  int i = 0, jj = 0, k = 0;
  // With layers given, the search supplies only the column: the k it finds is not used, and the
  // point's own layer takes its place. A point with layer 1 is read in layer 1 whatever its z
  // suggests. Points beyond the end of the layer list get no cell.
  if (j >= layers.size() || !geFind3DColumnAtXY(p.x, p.y, p.z, &i, &jj, &k)) return nullptr;
  return geGet3DCell(i, jj, layers[j]);
}

// The dataset of the measurement in the named solution folder, or null.
functionrec* datasetInSolution(const coveragerec* coverage, int measurement, const std::string& solution) {
  // Searches the named folder only; unlike obFindSolutionDataset it has no fallback to the active
  // dataset.
  std::string name, model;
  if (!obGetMeasurementNameAndModel(coverage, measurement, name, model)) return nullptr;
  std::vector<functionrec*> datasets;
  fnGetSolutionFunctions(fnFindSolutionFolder(obGetModelModuleRoot(model), solution, fnGetModelCode(model)), datasets);
  for (functionrec* d : datasets)
    if (obIsMeasurementDataset(name, model, d)) return d;
  return nullptr;
}

}  // namespace

int obGetStepAtTime(functionrec& dataset, double time) {
  int best = 0;
  double distance = INFINITY;
  for (int s = 0; s < dataset.GetNumTimesteps(); ++s) {
    const double d = std::fabs(dataset.GetTimestepTime(s, true) - time);
    // The strict comparison keeps the earlier step on a tie: with steps at 0, 10 and 20, both 14
    // and 15 give step 1. A dataset without steps gives 0.
    if (d < distance) best = s, distance = d;
  }
  return best;
}

bool obGetStepValuesAtTime(functionrec& dataset, double time, std::vector<float>& values) {
  std::vector<unsigned char> active;
  // An empty vector counts as a failure even when the read succeeds, because the samplers index
  // into the values. The activity flags are dropped here; the samplers test the cell or element
  // instead.
  if (dataset.GetScalarValues(obGetStepAtTime(dataset, time), values, active) && !values.empty()) return true;
  utMessage(MSG_ERROR, "Error getting scalar data for observation point");
  return false;
}

void obCollectObservationPoints(std::vector<int>& ids, const coveragerec* coverage,
                                const std::vector<fpointrec*>& points, std::vector<std::string>& names,
                                std::vector<Point3d>& coordinates, std::vector<int>& layers) {
  ids.clear(), names.clear(), coordinates.clear(), layers.clear();
  const ECovAtts* atts = coverage ? fcGetCoverageAtts(coverage) : nullptr;
  if (!atts || points.empty()) return;
  for (const fpointrec* p : points) {
    // A point without info gets id 0 instead of being skipped, so the outputs stay aligned with
    // the point list.
    const int id = p->info ? p->info->id : 0;
    std::string name;
    atts->GetStringValue(FK_POINT, id, ATT_NAME_COLUMN, name);
    ids.push_back(id);
    coordinates.push_back({p->x, p->y, p->z});
    names.push_back(name);
  }
  // This comes last because the layers are looked up by the ids just gathered. The vector stays
  // empty when observations are not placed by layer, which makes the grid sampler locate points by
  // z.
  obiGetObservationLayers(*atts, ids, layers);
}

void obiGetObservationLayers(const ECovAtts& atts, const std::vector<int>& ids, std::vector<int>& layers) {
  if (atts.GetConModName() != "MODFLOW" || atts.m_obsOption != kLayerOption) return;
  // The default must be in place before the loop, since the result of each lookup is not checked.
  layers.assign(ids.size(), 1);
  for (std::size_t j = 0; j < ids.size(); ++j) atts.GetIntValue(FK_POINT, ids[j], "Layer", layers[j]);
}

void obGetSolutionTimes(std::vector<double>& times, const coveragerec* coverage, int measurement,
                        const std::string& solution, bool allSteps) {
  if (solution.empty()) return;
  times.clear();
  functionrec* dataset = datasetInSolution(coverage, measurement, solution);
  if (!dataset) return;
  const int n = dataset->GetNumTimesteps();
  // Without allSteps the times move along by one step: 10, 20 and 30 become 0, 10 and 20, so the
  // count still equals the number of steps. A dataset without steps gives an empty list.
  if (!allSteps && n > 0) times.push_back(0.0);
  for (int s = 0; s < (allSteps ? n : n - 1); ++s) times.push_back(dataset->GetTimestepTime(s, true));
}

bool obGetSolutionStepTime(double& time, const coveragerec* coverage, int measurement) {
  time = 0.0;
  std::string name, model;
  if (!obGetMeasurementNameAndModel(coverage, measurement, name, model)) return false;
  // The empty solution name asks for the active dataset or a match beside it in its folder.
  functionrec* dataset = obFindSolutionDataset(name, model, "");
  if (!dataset) return false;
  // The step the computed values are read at: the dataset's current one.
  time = dataset->GetTimestepTime(dataset->GetCurrentTimestep(), true);
  return true;
}

void obGetGridValuesAtPoints(const std::vector<Point3d>& points, std::vector<std::vector<double>>& results,
                             const std::vector<double>& times, functionrec* dataset, const std::vector<int>& layers) {
  if (!fnIsSolutionFunction(dataset)) return;
  const int code = fnGetSolutionModel(dataset);
  // Within the cell's layer, so that a point placed by layer is read there; UTCHEM and FACT in 3D.
  const auto interpolate = code == SOLUTION_UTCHEM || code == SOLUTION_FACT ? geInterpolate3DValueAtPoint
                                                                    : geInterpolateLayerValueAtPoint;
  std::vector<float> values;
  for (std::size_t t = 0; t < times.size(); ++t) {
    // Rows of earlier times keep their sampled values, and this row and the later ones keep what
    // the caller put there.
    if (!obGetStepValuesAtTime(*dataset, times[t], values)) return;
    for (std::size_t j = 0; j < points.size(); ++j) {
      const gridcellrec* cell = cellOfPoint(points[j], layers, j);
      if (!cell || !elIsGridCellActive(cell)) continue;
      const Point3d& p = points[j];
      float value = interpolate(cell, p.x, p.y, p.z, values.data());
      // Cell ids count from 1 and values from 0, so cell 5 owns values[4]. That own value is used
      // when the interpolation yields none, so a point in an active cell is not left without a
      // value merely because its neighbours cannot contribute.
      const std::size_t own = static_cast<std::size_t>(cell->id()) - 1;
      if (value == kNoPointValue && own < values.size()) value = values[own];
      store(results, t, j, value);
    }
  }
}

void obGetMesh2dValuesAtPoints(const std::vector<Point3d>& points, std::vector<std::vector<double>>& results,
                               const std::vector<double>& times, functionrec* dataset) {
  if (!fnIsSolutionFunction(dataset)) return;
  std::vector<float> values;
  std::vector<double> weights;
  for (std::size_t t = 0; t < times.size(); ++t) {
    if (!obGetStepValuesAtTime(*dataset, times[t], values)) return;
    for (std::size_t j = 0; j < points.size(); ++j) {
      const Point3d& p = points[j];
      mehandle handle;
      bool notFound = false;
      meFindElementAtPoint(me2DMesh().elements, &handle, p.x, p.y, &notFound);
      const elementrec* element = notFound ? nullptr : handle.element;
      // The marker is stored unless an element supplies a value, so the caller's entry is
      // overwritten either way; the grid sampler instead skips a point it cannot place.
      float value = kNoPointValue;
      // The null test must come first, as the flags and node count are read through the pointer.
      if (element && (element->flags & ELEMENT_ACTIVE) && (element->numNodes == 3 || element->numNodes == 4)) {
        weights.clear();
        value = static_cast<float>(meInterpolateIn2DElement(p.x, p.y, p.z, element, values.data(), weights));
      }
      store(results, t, j, value);
    }
  }
}
