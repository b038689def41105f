/*
 * Reads the observations stored in the attribute tables of map features. The column helpers turn a
 * measurement's name into table columns, and the other functions use these to fetch names, series
 * and calibration targets by feature id. Observation points carry measured values, while points,
 * arcs, arc groups and polygons can carry observed flows, which are handled on a separate path.
 * The series function replaces the content of its output vectors, while the interval functions
 * append to theirs.
 */
#include "models/observations/points/ObservationFeatures.h"

#include "data/DataSetList.h"
#include "data/tools/SolutionQueries.h"
#include "map/conmod/ColumnScheme.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/FeatureRecords.h"
#include "models/observations/points/ObservationMeasurements.h"
#include "plots/observe/ObservationServices.h"
#include "plots/series/XYSeries.h"

namespace {

// These texts are compared with the table's type entry or used as column names, so they must match
// the stored spelling exactly.
constexpr char kObservationPoint[] = "obs. pt";
constexpr char kFlowFlag[] = "Obs. flow";
constexpr char kFlowRate[] = "Obs. flow rate";
constexpr char kFlowStdDev[] = "Obs. flow std. dev.";

int observationFeaturesIdOf(const fpointrec* point) { return point && point->info ? point->info->id : 0; }

std::string pointType(const ECovAtts& atts, const fpointrec* point) {
  std::string type;
  atts.GetStringValue(FK_POINT, observationFeaturesIdOf(point), "Type", type);
  return type;
}

// Either the steady or the transient flow condition is enough.
bool holdsFlowObservations(const ECovAtts& atts) {
  return atts.GetBcTypes().count("Observed Flow") || atts.GetBcTypes().count("Trans. Observed Flow");
}

// A feature counts only if the flag is present and not zero; a missing flag means not observed.
bool isFlowObserved(const ECovAtts& atts, int kind, int id) {
  int flag = 0;
  return atts.GetIntValue(kind, id, kFlowFlag, flag) && flag != 0;
}

// One entry per feature, first 0.0, then the attribute when present.
void pushTarget(const ECovAtts& atts, int kind, int id, const std::string& intervalColumn,
                const std::string& stdDevColumn, std::vector<double>& intervals, std::vector<double>& stdDevs) {
  // Both vectors grow before anything is read, so they stay parallel when an attribute is missing.
  // A feature with an interval of 0.5 and no deviation adds 0.5 and 0.0.
  intervals.push_back(0.0);
  stdDevs.push_back(0.0);
  atts.GetDoubleValue(kind, id, intervalColumn, intervals.back());
  atts.GetDoubleValue(kind, id, stdDevColumn, stdDevs.back());
}

// Works for any record linked through next. The visitor must not remove the record it is given,
// because next is read after the visit.
template <typename Feature, typename Visit>
void forEachFeature(Feature* head, Visit visit) {
  for (Feature* f = head; f; f = f->next) visit(f);
}

void flowObservationTargets(const coveragerec& coverage, const ECovAtts& atts, std::vector<double>& intervals,
                            std::vector<double>& stdDevs) {
  const std::string model = atts.GetConModName();
  // Features without the flow flag add no entry at all, so positions in the vectors count observed
  // flows, not features.
  const auto visit = [&](int kind, int id, const char* intervalColumn) {
    if (isFlowObserved(atts, kind, id)) pushTarget(atts, kind, id, intervalColumn, kFlowStdDev, intervals, stdDevs);
  };
  // The model decides both the feature kinds and the spelling of the interval column: "Obs. flow
  // int." for MODAEM, "Obs. flow interval" for MODFLOW. Other models add nothing.
  if (model == "MODAEM") {
    forEachFeature(coverage.arcs.head, [&](const farcrec* a) { visit(FK_ARC, a->id, "Obs. flow int."); });
    forEachFeature(coverage.arcGroups.head, [&](const farcgrouprec* g) { visit(FK_ARCGROUP, g->id, "Obs. flow int."); });
  } else if (model == "MODFLOW") {
    functionlisttype* grid = obGetModelDataSetList("MODFLOW");
    // MODFLOW flow targets are given only while the active data set belongs to a MODFLOW solution;
    // otherwise the vectors are left as they are.
    if (!grid || !fnIsModflowSolutionFunction(grid->GetActive(true))) return;
    constexpr char column[] = "Obs. flow interval";
    // A point's id comes from its attribute record, the other kinds carry their id themselves.
    forEachFeature(coverage.points.head, [&](const fpointrec* p) { visit(FK_POINT, observationFeaturesIdOf(p), column); });
    forEachFeature(coverage.arcs.head, [&](const farcrec* a) { visit(FK_ARC, a->id, column); });
    forEachFeature(coverage.arcGroups.head, [&](const farcgrouprec* g) { visit(FK_ARCGROUP, g->id, column); });
    forEachFeature(coverage.polygons.head, [&](const fpolyrec* p) { visit(FK_POLYGON, p->id, column); });
  }
}

}  // namespace

std::string obObservedColumn(const std::string& measurement) { return attJoin("Obs.", measurement); }
// Built on the observed column, as is the deviation column, so a new prefix there reaches all
// three. For "Head" the result is "Obs. Head interval".
std::string obIntervalColumn(const std::string& measurement) {
  return attJoin(obObservedColumn(measurement), "interval");
}
std::string obStdDevColumn(const std::string& measurement) {
  return attJoin(obObservedColumn(measurement), "std. dev");
}

std::string obComputedColumn(const std::string& measurement) { return attJoin("Computed", measurement); }

std::string obGetPointName(const fpointrec* point) {
  std::string name;
  // A null point, a point without an owner and a coverage without attributes all leave the name
  // empty.
  if (const ECovAtts* atts = point && point->owner ? fcGetCoverageAtts(point->owner) : nullptr)
    atts->GetStringValue(FK_POINT, observationFeaturesIdOf(point), ATT_NAME_COLUMN, name);
  return name;
}

std::string obGetArcName(const farcrec* arc) {
  std::string name;
  if (const ECovAtts* atts = arc && arc->owner ? fcGetCoverageAtts(arc->owner) : nullptr)
    atts->GetStringValue(FK_ARC, arc->id, ATT_NAME_COLUMN, name);
  return name;
}

bool obHasObservedSeries(const fpointrec* point) {
  const coveragerec* coverage = point ? point->owner : nullptr;
  const ECovAtts* atts = coverage ? fcGetCoverageAtts(coverage) : nullptr;
  const int current = atts ? obGetActiveMeasurement(coverage) : -1;
  std::string name, model;
  int series = -1;
  // The order matters: atts is used last, after the measurement was found to be transient and has
  // a name. Without attributes current is -1, and the earlier tests have to reject that value
  // because atts is null then.
  return obIsMeasurementTransientAt(coverage, current) && obGetMeasurementNameAndModel(coverage, current, name, model) &&
         atts->GetIntValue(FK_POINT, observationFeaturesIdOf(point), obObservedColumn(name), series) && series != -1;
}

void obGetSeriesValues(int series, std::vector<double>& times, std::vector<double>& values) {
  xyGetXValues(series, times);
  xyGetYValues(series, values);
}

// Three sources are tried by the point's type: the measured value or series of an observation
// point, a fixed flow rate, or a flow rate series. The type decides, so an observation point never
// reaches the flow part.
void obGetObservedSeries(const coveragerec* coverage, const fpointrec* point, std::vector<double>& times,
                         std::vector<double>& values, int measurement) {
  const ECovAtts* atts = coverage ? fcGetCoverageAtts(coverage) : nullptr;
  if (!atts) return;
  if (measurement == -1) measurement = obGetActiveMeasurement(coverage);
  std::string name, model;
  // Cleared only after the attribute test, so without attributes the caller's vectors keep their
  // content, while an unknown measurement leaves them empty.
  times.clear(), values.clear();
  if (!obGetMeasurementNameAndModel(coverage, measurement, name, model)) return;
  const functionrec* solution = obFindSolutionDataset(name, model, "");
  const int id = observationFeaturesIdOf(point);
  const std::string type = pointType(*atts, point);
  if (type == kObservationPoint) {
    if (obIsMeasurementTransientAt(coverage, measurement)) {
      int series = -1;
      // A transient point without a series entry leaves both vectors empty; no steady value is put
      // in its place.
      if (atts->GetIntValue(FK_POINT, id, obObservedColumn(name), series)) obGetSeriesValues(series, times, values);
      return;
    }
    double value = OB_NO_VALUE;
    atts->GetDoubleValue(FK_POINT, id, obObservedColumn(name), value);
    // The time -1.0 marks a value without a time. A point with no stored value still gives one
    // pair, -1.0 and OB_NO_VALUE.
    times = {-1.0}, values = {value};
    return;
  }
  if (type == CONMOD_NONE || !isFlowObserved(*atts, FK_POINT, id) || !fnIsModflowSolutionFunction(solution)) return;
  // The same column holds a rate or a series id, and this test decides how it is read.
  if (!atts->HasTransObservedFlowOnly()) {
    double rate = 0.0;
    atts->GetDoubleValue(FK_POINT, id, kFlowRate, rate);
    times = {-1.0}, values = {rate};
    return;
  }
  int series = -1;
  atts->GetIntValue(FK_POINT, id, kFlowRate, series);
  // A flow marked as observed but without a series counts as one steady rate of 0.0.
  if (series == -1) {
    times = {-1.0}, values = {0.0};
    return;
  }
  obGetSeriesValues(series, times, values);
}

void obGetObservationPointIntervals(const coveragerec* coverage, std::vector<double>& intervals,
                                    std::vector<double>& stdDevs) {
  const ECovAtts* atts = coverage ? fcGetCoverageAtts(coverage) : nullptr;
  std::string name, model;
  if (!atts || !obGetMeasurementNameAndModel(coverage, obGetActiveMeasurement(coverage), name, model)) return;
  // Other points are skipped, so positions count observation points only. If the first and third
  // of three points are observation points, two entries are added and the third point has the
  // second one.
  forEachFeature(coverage->points.head, [&](const fpointrec* p) {
    if (pointType(*atts, p) == kObservationPoint)
      pushTarget(*atts, FK_POINT, observationFeaturesIdOf(p), obIntervalColumn(name), obStdDevColumn(name), intervals, stdDevs);
  });
}

void obGetObservationIntervals(const coveragerec* coverage, std::vector<double>& intervals,
                               std::vector<double>& stdDevs) {
  const ECovAtts* atts = coverage ? fcGetCoverageAtts(coverage) : nullptr;
  if (!atts) return;
  const int count = atts->GetNumObservationTypes();
  const bool flows = holdsFlowObservations(*atts);
  if (count == 0 && !flows) return;
  // Points go before flows, and callers can rely on that order: starting from empty vectors, two
  // observation points and one observed arc put the arc at index 2.
  if (count > 0) obGetObservationPointIntervals(coverage, intervals, stdDevs);
  if (flows) flowObservationTargets(*coverage, *atts, intervals, stdDevs);
}
