#include "app/observe/CoverageObservations.h"

#include <memory>

#include "app/scatter/ObservationValues.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "plots/factory/PlotTypeEntries.h"
#include "plots/flow/SolutionSensitivities.h"
#include "plots/observe/EPlotObserve.h"
#include "plots/series/XYSeries.h"

namespace {

constexpr char kObservationType[] = "obs. pt";
constexpr int kDefaultMeasurement = 0;

int idOf(const fpointrec* point) { return point && point->info ? point->info->id : 0; }

class CoverageObservations : public EObservationServices {
 public:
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
  int PointId(const fpointrec* p) const override { return idOf(p); }

  // The measurements are the observation types chosen in the attribute set, in their order.
  int MeasurementCount(const coveragerec* c) const override {
    const ECovAtts* atts = fcGetCoverageAtts(c);
    return atts ? int(atts->GetObsTypes().size()) : 0;
  }
  std::string MeasurementName(const coveragerec* c, int i) const override {
    const ECovAtts* atts = fcGetCoverageAtts(c);
    if (!atts) return CONMOD_NONE;
    const std::set<std::string>& types = atts->GetObsTypes();
    if (i < 0 || std::size_t(i) >= types.size()) return {};
    return *std::next(types.begin(), i);
  }
  std::string MeasurementModelName(const coveragerec* c, int) const override {
    const ECovAtts* atts = fcGetCoverageAtts(c);
    return atts ? atts->GetConModName() : CONMOD_NONE;
  }
  bool IsTransientMeasurement(const coveragerec* c, int i) const override {
    const ECovAtts* atts = fcGetCoverageAtts(c);
    return atts && atts->IsXYSeriesColumn(FK_POINT, obsMeasurementColumn(MeasurementName(c, i)));
  }
  bool IsObservationPoint(const fpointrec* p, int i) const override {
    const ECovAtts* atts = p->owner ? fcGetCoverageAtts(p->owner) : nullptr;
    std::string type;
    return atts && i < MeasurementCount(p->owner) && atts->GetStringValue(FK_POINT, idOf(p), "Type", type) &&
           type == kObservationType;
  }
  double ObservedValue(const fpointrec* p, int i, double time) const override {
    double value = OB_NO_VALUE;
    const ECovAtts* atts = p->owner ? fcGetCoverageAtts(p->owner) : nullptr;
    if (!atts) return value;
    if (IsTransientMeasurement(p->owner, i)) {
      const int series = SeriesOf(p, i);
      bool outside = false;
      return series < 0 ? OB_NO_VALUE : xyGetYAtX(series, time, outside);
    }
    atts->GetDoubleValue(FK_POINT, idOf(p), obsMeasurementColumn(MeasurementName(p->owner, i)), value);
    return value;
  }
  // The default measurement's observed value of the point is a time series.
  bool IsTransientPoint(const fpointrec* p) const override { return SeriesOf(p, kDefaultMeasurement) >= 0; }
  void ObservedSeries(const coveragerec*, const fpointrec* p, std::vector<double>* times,
                      std::vector<double>* values) const override {
    const int series = SeriesOf(p, kDefaultMeasurement);
    if (series < 0) return;
    xyGetXValues(series, *times);
    xyGetYValues(series, *values);
  }
  double ObservedInterval(const fpointrec* p, int i) const override {
    double value = 0.0;
    if (const ECovAtts* atts = p->owner ? fcGetCoverageAtts(p->owner) : nullptr)
      atts->GetDoubleValue(FK_POINT, idOf(p), obsMeasurementColumn(MeasurementName(p->owner, i)) + " interval", value);
    return value;
  }
  // The XY series of the point's transient observed values of the measurement; -1 when none.
  int SeriesOf(const fpointrec* p, int i) const {
    const ECovAtts* atts = p->owner ? fcGetCoverageAtts(p->owner) : nullptr;
    int series = -1;
    if (!atts || !IsTransientMeasurement(p->owner, i) ||
        !atts->GetIntValue(FK_POINT, idOf(p), obsMeasurementColumn(MeasurementName(p->owner, i)), series))
      return -1;
    return xySeriesExists(series) ? series : -1;
  }

  std::string PointLabel(const fpointrec* p) const override {
    std::string name;
    if (const ECovAtts* atts = p->owner ? fcGetCoverageAtts(p->owner) : nullptr)
      atts->GetStringValue(FK_POINT, idOf(p), ATT_NAME_COLUMN, name);
    return name;
  }
  uint32_t PointColor(const fpointrec* p) const override {
    int colour = 0;
    const ECovAtts* atts = p->owner ? fcGetCoverageAtts(p->owner) : nullptr;
    if (atts && atts->GetIntValue(FK_POINT, idOf(p), "Color", colour)) return uint32_t(colour) & 0xFFFFFF;
    return OB_DEFAULT_COLOR;
  }
};

plPlotSources observationSources() {
  plPlotSources found;
  for (coveragerec* c : obGetCoverages()) {
    if (!obHasMeasurements(c)) continue;
    found.observationCoverage = true;
    found.transientData = found.transientData || obHasTransientMeasurement(c);
    for (fpointrec* p : obGetCoveragePoints(c))
      if (obIsObservationPoint(p, 0)) found.observedObjects = true;
    for (int i = 0; i < obGetMeasurementCount(c); ++i) {
      std::vector<std::string> solutions, names;
      std::vector<double> values;
      int current = -1;
      obGetSolutionNames(solutions, &current, c, i, 0);
      found.solutions = found.solutions || !solutions.empty();
      for (const std::string& solution : solutions) obReadSolutionSensitivities(solution, names, values);
      found.sensitivities = found.sensitivities || !names.empty();
    }
  }
  return found;
}

}  // namespace

void obInstallObservationPlots() {
  obSetObservationServices(std::make_unique<CoverageObservations>());
  plRegisterObservationPlots();
  static const bool told = [] {
    plAddPlotSourceFinder(observationSources);
    return true;
  }();
  (void)told;
}
