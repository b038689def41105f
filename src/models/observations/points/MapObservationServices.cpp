/*
 * Answers the questions of the observation plots from the project's map coverages. Feature lists
 * are collected from the coverages' linked lists at each call, and attribute values are read from
 * the coverage's attribute set by the feature's id. Names, times and solutions are passed on to
 * the observation functions, while computed and weighted values come from two functions supplied
 * at construction. Missing data gives a neutral answer, such as an empty list, CONMOD_NONE or
 * OB_NO_VALUE, not an error.
 */
#include "models/observations/points/MapObservationServices.h"

#include <string>
#include <vector>

#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/display/MapDisplaySettings.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "models/observations/points/ObservationFeatures.h"
#include "models/observations/points/ObservationMeasurements.h"
#include "models/observations/points/ObservationSampling.h"
#include "plots/observe/ObservationServices.h"
#include "plots/series/XYSeries.h"

namespace {

// A point without an attribute record gets the id 0.
int idOf(const fpointrec* point) { return point && point->info ? point->info->id : 0; }
// The point itself must not be null; a point without an owner has no attribute set, and callers
// test for that.
const ECovAtts* attsOf(const fpointrec* point) { return point->owner ? fcGetCoverageAtts(point->owner) : nullptr; }

// Keeps no copy of map data, only the two value functions, so each answer reflects the coverages
// as they are at the call.
class MapObservationServices : public EObservationServices {
 public:
  explicit MapObservationServices(obcomputedvaluesources sources) : sources_(std::move(sources)) {}

  // The vector is new but the records still belong to the coverage list. The pointers must not be
  // deleted by the caller or kept after a coverage is removed; the same holds for the points and
  // arcs below.
  std::vector<coveragerec*> Coverages() const override {
    std::vector<coveragerec*> list;
    for (coveragerec* c = feCoverageList.head; c; c = c->next) list.push_back(c);
    return list;
  }
  coveragerec* ActiveCoverage() const override { return feGetActiveCoverage(); }
  std::string CoverageName(const coveragerec* c) const override { return c->GetName(); }
  std::vector<fpointrec*> Points(const coveragerec* c) const override {
    std::vector<fpointrec*> list;
    for (fpointrec* p = c->points.head; p; p = p->next) list.push_back(p);
    return list;
  }
  std::vector<farcrec*> Arcs(const coveragerec* c) const override {
    std::vector<farcrec*> list;
    for (farcrec* a = c->arcs.head; a; a = a->next) list.push_back(a);
    return list;
  }
  int PointId(const fpointrec* p) const override { return idOf(p); }
  int ArcId(const farcrec* a) const override { return a->id; }

  int MeasurementCount(const coveragerec* c) const override {
    const ECovAtts* atts = fcGetCoverageAtts(c);
    return atts ? atts->GetNumObservationTypes() : 0;
  }
  std::string MeasurementName(const coveragerec* c, int i) const override {
    std::string name, model;
    // An index that names no measurement gives CONMOD_NONE rather than an empty name.
    return obGetMeasurementNameAndModel(c, i, name, model) ? name : CONMOD_NONE;
  }
  std::string MeasurementModelName(const coveragerec* c, int i) const override {
    std::string name, model;
    return obGetMeasurementNameAndModel(c, i, name, model) ? model : CONMOD_NONE;
  }
  bool IsTransientMeasurement(const coveragerec* c, int i) const override { return obIsMeasurementTransientAt(c, i); }
  bool IsObservationPoint(const fpointrec* p, int i) const override {
    const ECovAtts* atts = attsOf(p);
    std::string type;
    // The index is only checked against its upper bound; the type text belongs to the point and is
    // the same for all measurements. With two observation types, an index of 2 gives false even
    // for an observation point.
    return atts && i < atts->GetNumObservationTypes() && atts->GetStringValue(FK_POINT, idOf(p), "Type", type) &&
           type == "obs. pt";
  }

  // The pointer current must not be null: it is dereferenced and passed on without a test. The
  // time argument of CurrentTime is used the same way.
  std::vector<std::string> SolutionList(const coveragerec* c, int i, int* current) const override {
    std::vector<std::string> names;
    obGetMeasurementSolutions(names, *current, c, i);
    return names;
  }
  std::vector<double> ObservationTimes(const coveragerec* c, int i, const std::string& solution,
                                       bool allSteps) const override {
    std::vector<double> times;
    obGetSolutionTimes(times, c, i, solution, allSteps);
    return times;
  }
  bool CurrentTime(const coveragerec* c, int i, double* time) const override {
    return obGetSolutionStepTime(*time, c, i);
  }
  bool ComputedDataSetExists(const coveragerec* c, int i, const std::string& solution) const override {
    std::string name, model;
    // The measurement index is first turned into a name and a model, and the data set is then
    // looked up by these two and the solution.
    return obGetMeasurementNameAndModel(c, i, name, model) && obFindSolutionDataset(name, model, solution);
  }

  std::vector<std::vector<double>> ComputedValues(const std::vector<fpointrec*>& points, const coveragerec* c, int i,
                                                  const std::vector<double>& times, const std::string& solution,
                                                  bool weighted) const override {
    // Calling an empty std::function throws, so the function is tested first and a missing one
    // gives an empty result. WeightedObserved does the same.
    return sources_.computed ? sources_.computed(points, c, i, times, solution, weighted)
                             : std::vector<std::vector<double>>{};
  }
  std::vector<double> WeightedObserved(const std::vector<fpointrec*>& points, const coveragerec* c, int i,
                                       const std::vector<double>& times, const std::string& solution) const override {
    return sources_.weightedObserved ? sources_.weightedObserved(points, c, i, times, solution)
                                     : std::vector<double>{};
  }
  // A steady measurement's value, or a transient one's series read at the time.
  double ObservedValue(const fpointrec* p, int i, double time) const override {
    const ECovAtts* atts = attsOf(p);
    std::string name, model;
    if (!atts || !obGetMeasurementNameAndModel(p->owner, i, name, model)) return OB_NO_VALUE;
    if (obIsMeasurementTransientAt(p->owner, i)) {
      int series = -1;
      // For a transient measurement the observed column holds a series id, not a value. A missing
      // entry or an id without an existing series gives OB_NO_VALUE.
      if (!atts->GetIntValue(FK_POINT, idOf(p), obObservedColumn(name), series) || !xySeriesExists(series))
        return OB_NO_VALUE;
      return xyGetValueAtTime(series, time);
    }
    // The time plays no part for a steady measurement; OB_NO_VALUE remains the answer if the read
    // stores nothing.
    double value = OB_NO_VALUE;
    atts->GetDoubleValue(FK_POINT, idOf(p), obObservedColumn(name), value);
    return value;
  }
  double ObservedInterval(const fpointrec* p, int i) const override {
    const ECovAtts* atts = attsOf(p);
    std::string name, model;
    // A missing interval is answered with 0.0, unlike a missing observed value, which gives
    // OB_NO_VALUE.
    double value = 0.0;
    if (atts && obGetMeasurementNameAndModel(p->owner, i, name, model))
      atts->GetDoubleValue(FK_POINT, idOf(p), obIntervalColumn(name), value);
    return value;
  }
  // There is no measurement index here, so the answer is for the coverage's active measurement.
  bool IsTransientPoint(const fpointrec* p) const override { return obHasObservedSeries(p); }
  void ObservedSeries(const coveragerec* c, const fpointrec* p, std::vector<double>* times,
                      std::vector<double>* values) const override {
    // The -1 selects the active measurement. Both output pointers must be valid, since they are
    // dereferenced at once.
    obGetObservedSeries(c, p, *times, *values, -1);
  }
  std::string PointLabel(const fpointrec* p) const override { return obGetPointName(p); }
  std::string ArcLabel(const farcrec* a) const override { return obGetArcName(a); }
  uint32_t PointColor(const fpointrec* p) const override {
    int colour = 0;
    const ECovAtts* atts = attsOf(p);
    // The point's own colour goes before the map's point colour. The mask keeps the low 24 bits,
    // so a stored -1 becomes 0xFFFFFF.
    if (atts && atts->GetIntValue(FK_POINT, idOf(p), "Color", colour)) return uint32_t(colour) & 0xFFFFFF;
    return feMapDisplayOptions().points.GetColorRef() & 0xFFFFFF;
  }
  // An arc's curve has the colour the map draws arcs with.
  uint32_t ArcColor(const farcrec*) const override { return feMapDisplayOptions().arcs.GetColorRef() & 0xFFFFFF; }

 private:
  // Either function may be empty, as with the default argument of the factory; the methods that
  // use them test for it.
  obcomputedvaluesources sources_;
};

}  // namespace

// The caller owns the returned object.
std::unique_ptr<EObservationServices> obNewMapObservationServices(obcomputedvaluesources sources) {
  return std::make_unique<MapObservationServices>(std::move(sources));
}
