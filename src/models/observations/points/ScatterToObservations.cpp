/*
 * Turns scatter vertices into observation points by writing the values of the set's active dataset
 * into the coverage's attributes. The conditions are checked first, and the measurement is chosen
 * before anything changes. Vertices are then mapped to feature point ids, with new points made
 * where none coincides; this list, in vertex order, is what ties a dataset value to its point. The
 * measurement decides whether a value is stored as a constant or through a new XY series. Redraw
 * and modified flags are set last.
 */
#include "models/observations/points/ScatterToObservations.h"

#include <map>
#include <tuple>

#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "geom/scatter/CommandScatterSet.h"
#include "geom/scatter/ScatterSet.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/display/MapDisplaySettings.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "models/observations/points/ObservationFeatures.h"
#include "models/observations/points/ObservationMeasurements.h"
#include "plots/series/XYSeries.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr char kScatterToObservationsObservationPoint[] = "obs. pt";

// The static is built on first use, so a chooser can be installed from another source file's
// static initialisation without depending on the order of the two.
obMeasurementChooser& chooser() {
  static obMeasurementChooser installed;
  return installed;
}

using PointKey = std::tuple<double, double, double>;

// The feature point of each scatter vertex, in vertex order: an existing point at exactly the same
// place, else a new one (which later vertices do not match).
std::vector<int> featurePointsOf(coveragerec& coverage, ECovAtts& atts, const scatterrec& set, bool is2D) {
  std::map<PointKey, int> existing;
  // emplace keeps the first entry for a key, so of several points at one place the one nearest the
  // list head is used.
  for (const fpointrec* p = coverage.points.head; p; p = p->next)
    if (p->info) existing.emplace(PointKey{p->x, p->y, p->z}, p->info->id);
  std::vector<int> ids;
  for (const vertexrec* v = set.points.head; v; v = v->next) {
    // A 2D vertex takes the coverage's default elevation. Since z is part of the key, it matches
    // only an existing point at exactly that elevation, with no tolerance.
    const Point3d at{v->x, v->y, is2D ? coverage.GetDefaultElevation() : v->z};
    const auto found = existing.find(PointKey{at.x, at.y, at.z});
    if (found != existing.end()) {
      ids.push_back(found->second);
      continue;
    }
    fpointrec* point = nullptr;
    feNewFeaturePoint(&coverage, &point, 'p', &at);
    const int id = point && point->info ? point->info->id : 0;
    EAttTable* table = atts.GetTable(FK_POINT);
    if (!v->name.empty() && table) table->SetStringValueByName(table->FindRowById(id), ATT_NAME_COLUMN, v->name);
    // One id is pushed per vertex, even when no point could be made, because the conversions pair
    // ids[v] with value v of the dataset.
    ids.push_back(id);
  }
  return ids;
}

// Called only for points that received a value, so a point whose vertex is inactive keeps the type
// it had.
void markObserved(ECovAtts& atts, int id) {
  EAttTable* table = atts.GetTable(FK_POINT);
  if (table) table->SetStringValueByName(table->FindRowById(id), "Type", kScatterToObservationsObservationPoint);
}

// No flags at all means that everything is active, while an index past the end of a shorter list
// counts as inactive: flags {1, 0} reject both index 1 and index 2.
bool isActive(const std::vector<unsigned char>& active, std::size_t index) {
  return active.empty() || (index < active.size() && active[index]);
}

void convertSteady(ECovAtts& atts, functionrec& dataset, const std::vector<int>& ids, const std::string& column) {
  std::vector<float> values;
  std::vector<unsigned char> active;
  // A steady measurement holds one value per point, so only the step the dataset currently shows
  // is used.
  dataset.GetScalarValues(dataset.GetCurrentTimestep(), values, active);
  for (std::size_t v = 0; v < ids.size() && v < values.size(); ++v) {
    if (!isActive(active, v)) continue;
    atts.SetPointDoubleValue(FK_POINT, ids[v], column, values[v]);
    markObserved(atts, ids[v]);
  }
}

void convertTransient(ECovAtts& atts, functionrec& dataset, const std::vector<int>& ids, const std::string& column) {
  // Steps are read whole but series are written per point, so the values are collected by vertex
  // first. Inactive steps are left out and the series can differ in length: three steps with the
  // second inactive give two pairs.
  std::vector<std::vector<double>> times(ids.size()), values(ids.size());
  for (int s = 0; s < dataset.GetNumTimesteps(); ++s) {
    std::vector<float> step;
    std::vector<unsigned char> active;
    dataset.GetScalarValues(s, step, active);
    for (std::size_t v = 0; v < ids.size() && v < step.size(); ++v) {
      if (!isActive(active, v)) continue;
      times[v].push_back(dataset.GetTime(s));
      values[v].push_back(static_cast<double>(step[v]));
    }
  }
  // Every series of one conversion is named after the last feature point handled.
  const std::string name = "Curve " + std::to_string(ids.empty() ? 1 : ids.back() + 1);
  for (std::size_t v = 0; v < ids.size(); ++v) {
    // A vertex inactive at every step gets no series and is not marked as observed.
    if (times[v].empty()) continue;
    // The column receives the integer returned by xyNewSeries and not an observed value.
    atts.SetIntValue(FK_POINT, ids[v], column, xyNewSeries(XY_NO_LIST, times[v], values[v], name));
    markObserved(atts, ids[v]);
  }
}

// The measurement to convert to; false when the user cancels.
bool chooseMeasurement(const coveragerec* coverage, int count, int& chosen) {
  chosen = 0;
  // With a single measurement, or no chooser installed, index 0 is taken without asking.
  if (count < 2 || !chooser()) return true;
  std::vector<std::string> names;
  obGetMeasurementNames(coverage, names);
  // An index outside the list is treated like a cancelled choice.
  return chooser()(names, chosen) && chosen >= 0 && chosen < count;
}

}  // namespace

// Installing an empty function brings back the default of taking the first measurement.
void obSetMeasurementChooser(obMeasurementChooser routine) { chooser() = std::move(routine); }

void obScatterToObservationPoints(int scatterKind, bool fromExplorer) {
  // Any kind other than the 2D one is handled as a 3D set.
  const bool is2D = scatterKind == SCATTER_KIND_2D;
  scatterrec* set = scGetCommandScatterSet(fromExplorer, is2D);
  coveragerec* coverage = feGetActiveCoverage();
  if (!coverage) {
    utMessage(MSG_ERROR, "You must have a coverage to convert scatter points to observations.");
    return;
  }
  ECovAtts* atts = fcGetCoverageAtts(coverage);
  if (!atts) {
    utMessage(MSG_ERROR, "You must set up your coverage to have observations to convert scatter points to observations.");
    return;
  }
  const int count = atts->GetNumObservationTypes();
  if (count == 0) {
    utMessage(MSG_ERROR,
              "You must have an observation measurement in the active coverage to convert scatter points to "
              "observations.");
    return;
  }
  if (!atts->GetConMod()) {
    utMessage(MSG_ERROR, "Coverage must be part of a conceptual model to convert scatter points to observations.");
    return;
  }
  if (!set) return;
  functionrec* dataset = set->points.scalars.GetActive(true);
  if (!dataset) {
    utMessage(MSG_WARNING, "You must have an active data set to convert scatter point to observations. Aborting.");
    return;
  }
  int measurement = 0;
  if (!chooseMeasurement(coverage, count, measurement)) return;
  const bool transient = obIsMeasurementTransientAt(coverage, measurement);
  // One step cannot describe a change in time. The reverse is accepted: a dataset with many steps
  // can feed a steady measurement through its current step.
  if (transient && dataset->GetNumTimesteps() <= 1) {
    utMessage(MSG_WARNING,
              "The measurement that you are converting to is transient. The active data set is not transient. "
              "Aborting.");
    return;
  }
  std::string name, model;
  obGetMeasurementNameAndModel(coverage, measurement, name, model);
  // This is the first change to the coverage, so a check that may refuse the conversion belongs
  // above it.
  const std::vector<int> ids = featurePointsOf(*coverage, *atts, *set, is2D);
  if (transient)
    convertTransient(*atts, *dataset, ids, obObservedColumn(name));
  else
    convertSteady(*atts, *dataset, ids, obObservedColumn(name));
  feSetMapDisplayDirty();
  set->rebuildLists = SCATTER_REBUILD_ALL;
  setProjectModifiedFlags(0x1, 1);
  drRequestRedraw(0);
}
