/*
 * Forwards the free functions the plots call to one process-wide services object, and answers
 * without it when an argument already rules the question out. The forwarding calls fetch the
 * object anew through obServices(), so an installation takes effect from the next call on. A null
 * coverage, and in many functions a negative measurement index, becomes a neutral result such as
 * an empty list, false or OB_NO_VALUE before the object is asked. The searches by name and the
 * transient test are built on the other wrappers here and inherit those guards. Observed arc
 * values and flux datasets have fixed answers.
 */
#include "plots/observe/ObservationServices.h"

namespace {

// The function-local static is built on first use, so a call made during another module's start-up
// still finds a default object. Returning a reference lets the setter replace the pointer in
// place.
std::unique_ptr<EObservationServices>& installed() {
  static std::unique_ptr<EObservationServices> services = std::make_unique<EObservationServices>();
  return services;
}

}  // namespace

// A null argument becomes a default object rather than an empty pointer, which is what lets
// obServices() dereference without a test. The assignment destroys the previous object, so a
// reference taken from obServices() must not be held across this call.
void obSetObservationServices(std::unique_ptr<EObservationServices> services) {
  installed() = services ? std::move(services) : std::make_unique<EObservationServices>();
}
const EObservationServices& obServices() { return *installed(); }

std::vector<coveragerec*> obGetCoverages() { return obServices().Coverages(); }
coveragerec* obGetActiveCoverage() { return obServices().ActiveCoverage(); }
std::string obGetCoverageName(const coveragerec* coverage) {
  return coverage ? obServices().CoverageName(coverage) : std::string();
}
coveragerec* obFindCoverage(const std::string& name) {
  for (coveragerec* coverage : obGetCoverages())
    if (obGetCoverageName(coverage) == name) return coverage;
  return nullptr;
}
std::vector<fpointrec*> obGetCoveragePoints(const coveragerec* coverage) {
  return coverage ? obServices().Points(coverage) : std::vector<fpointrec*>();
}
std::vector<farcrec*> obGetCoverageArcs(const coveragerec* coverage) {
  return coverage ? obServices().Arcs(coverage) : std::vector<farcrec*>();
}
int obGetPointId(const fpointrec* point) { return obServices().PointId(point); }
int obGetArcId(const farcrec* arc) { return obServices().ArcId(arc); }

bool obHasMeasurements(const coveragerec* coverage) { return obGetMeasurementCount(coverage) > 0; }
int obGetMeasurementCount(const coveragerec* coverage, int) {
  return coverage ? obServices().MeasurementCount(coverage) : 0;
}
// A plot with no chosen measurement holds index -1, which is answered here with false. An index
// beyond the count is still passed on, so the installed object has to handle it.
bool obIsObservationPoint(const fpointrec* point, int measurement) {
  return point && measurement >= 0 && obServices().IsObservationPoint(point, measurement);
}
bool obIsObservationArc(const farcrec*, int) { return false; }
bool obIsTransientMeasurement(const coveragerec* coverage, int measurement, int) {
  return coverage && measurement >= 0 && obServices().IsTransientMeasurement(coverage, measurement);
}
// A null coverage counts 0 measurements, so the loop does not run and the answer is false.
bool obHasTransientMeasurement(const coveragerec* coverage) {
  for (int i = 0; i < obGetMeasurementCount(coverage); ++i)
    if (obIsTransientMeasurement(coverage, i)) return true;
  return false;
}
int obGetDefaultMeasurement(const coveragerec*, int) { return 0; }
bool obAllowAllMeasurements() { return true; }
// Only the coverage is tested here: an index of -1 reaches the services, which answer "NONE" for a
// measurement that does not exist.
std::string obGetMeasurementName(const coveragerec* coverage, int measurement, int) {
  return coverage ? obServices().MeasurementName(coverage, measurement) : "NONE";
}
// 0 is also the index of the first measurement, so a caller that must tell a miss from a match has
// to compare the name itself.
int obGetMeasurementIndex(const coveragerec* coverage, const std::string& name) {
  for (int i = 0; i < obGetMeasurementCount(coverage); ++i)
    if (obGetMeasurementName(coverage, i) == name) return i;
  return 0;
}
std::string obGetMeasurementModelName(const coveragerec* coverage, int measurement, int) {
  return coverage ? obServices().MeasurementModelName(coverage, measurement) : "NONE";
}
std::string obGetMeasurementDataset(const coveragerec* coverage, int measurement, int) {
  return coverage ? obServices().MeasurementDataset(coverage, measurement) : "NONE";
}
std::string obGetFluxDataset(const coveragerec*, int, int) { return "NONE"; }
void obGetSolutionList(std::vector<std::string>& names, int* current, const coveragerec* coverage, int measurement,
                       int) {
  // Starting at -1 means "no current solution" also holds when the services are not asked at all.
  int at = -1;
  names = coverage && measurement >= 0 ? obServices().SolutionList(coverage, measurement, &at)
                                       : std::vector<std::string>();
  // An index past the end counts as none: with two names, 2 becomes -1. Callers can therefore
  // index the names after testing only for current >= 0, as the summary plot does.
  if (at >= static_cast<int>(names.size())) at = -1;
  if (current) *current = at;
}
void obGetObservationTimes(std::vector<double>& times, const coveragerec* coverage, int measurement,
                           const std::string& solution, int, bool allSteps) {
  // This return comes before the assignment, so the caller keeps its old times; a null coverage or
  // negative index with a named solution empties them instead.
  if (solution.empty()) return;
  times = coverage && measurement >= 0 ? obServices().ObservationTimes(coverage, measurement, solution, allSteps)
                                       : std::vector<double>();
}
bool obFindSolutionDataset(const std::string& dataset, const std::string& solution) {
  return obServices().FindSolutionDataset(dataset, solution);
}
bool obFindComputedDataSet(const coveragerec* coverage, int measurement, const std::string& solution) {
  return coverage && measurement >= 0 && obServices().ComputedDataSetExists(coverage, measurement, solution);
}
std::string obGetPointLabel(const fpointrec* point) { return point ? obServices().PointLabel(point) : ""; }
std::string obGetArcLabel(const farcrec* arc) { return arc ? obServices().ArcLabel(arc) : ""; }
double obGetObservedValue(const fpointrec* point, int measurement, double time) {
  return point && measurement >= 0 ? obServices().ObservedValue(point, measurement, time) : OB_NO_VALUE;
}
double obGetObservedInterval(const fpointrec* point, int measurement) {
  return point && measurement >= 0 ? obServices().ObservedInterval(point, measurement) : 0.0;
}
double obGetObservedArcValue(const farcrec*, int, double) { return 0.0; }
double obGetObservedArcInterval(const farcrec*, int) { return 0.0; }
bool obIsTransientPoint(const fpointrec* point) { return point && obServices().IsTransientPoint(point); }
void obGetObservedSeries(const coveragerec* coverage, const fpointrec* point, std::vector<double>& times,
                         std::vector<double>& values) {
  // Clearing first guarantees that a null coverage or point yields two empty lists, not the
  // previous point's series.
  times.clear(), values.clear();
  if (coverage && point) obServices().ObservedSeries(coverage, point, &times, &values);
}
void obGetComputedValues(const std::vector<fpointrec*>& points, std::vector<std::vector<double>>& values,
                         const coveragerec* coverage, int measurement, const std::vector<double>& times,
                         const std::string& solution, bool weighted) {
  values = coverage && measurement >= 0
               ? obServices().ComputedValues(points, coverage, measurement, times, solution, weighted)
               : std::vector<std::vector<double>>();
}
void obGetWeightedObserved(const std::vector<fpointrec*>& points, std::vector<double>& values,
                           const coveragerec* coverage, int measurement, const std::vector<double>& times,
                           const std::string& solution) {
  values = coverage && measurement >= 0 ? obServices().WeightedObserved(points, coverage, measurement, times, solution)
                                        : std::vector<double>();
}
void obGetComputedArcValues(const std::vector<farcrec*>&, std::vector<std::vector<double>>&, const coveragerec*, int,
                            const std::vector<double>&, const std::string&) {}
// When a guard fails, the time is not written, so the caller must read it only after a true
// result.
bool obGetCurrentTime(double* time, const coveragerec* coverage, int measurement, int) {
  return coverage && measurement >= 0 && obServices().CurrentTime(coverage, measurement, time);
}
uint32_t obGetPointColor(const fpointrec* point) {
  return point ? obServices().PointColor(point) : EObservationServices::OB_DEFAULT_COLOR;
}
uint32_t obGetArcColor(const farcrec* arc) {
  return arc ? obServices().ArcColor(arc) : EObservationServices::OB_DEFAULT_COLOR;
}
