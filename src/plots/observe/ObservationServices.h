#pragma once
// What the observation plots ask of the project: the coverage list with the features of each
// coverage, and the observation operations (measurements, observed values and intervals,
// solutions, observation times, computed and weighted values, current time, labels and colours).
// The plots sit below the map and the simulators, so those modules install an implementation;
// without one there is no coverage and nothing is observed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class coveragerec;
struct farcrec;
struct fpointrec;

inline constexpr double OB_NO_VALUE = -9999999.0;
inline constexpr char OB_ALL_MEASUREMENTS[] = "All Measurements";

class EObservationServices {
 public:
  virtual ~EObservationServices() = default;

  // ---- the coverage list, in project order, and the features of a coverage in list order
  virtual std::vector<coveragerec*> Coverages() const { return {}; }
  virtual coveragerec* ActiveCoverage() const { return nullptr; }
  virtual std::string CoverageName(const coveragerec*) const { return {}; }
  virtual std::vector<fpointrec*> Points(const coveragerec*) const { return {}; }
  virtual std::vector<farcrec*> Arcs(const coveragerec*) const { return {}; }
  virtual int PointId(const fpointrec*) const { return 0; }
  virtual int ArcId(const farcrec*) const { return 0; }

  // ---- measurements of a coverage's observation options
  virtual int MeasurementCount(const coveragerec*) const { return 0; }
  // "NONE" when the coverage has no attribute set or no such measurement.
  virtual std::string MeasurementName(const coveragerec*, int) const { return "NONE"; }
  virtual std::string MeasurementModelName(const coveragerec*, int) const { return "NONE"; }
  virtual std::string MeasurementDataset(const coveragerec*, int) const { return "NONE"; }
  virtual bool IsTransientMeasurement(const coveragerec*, int) const { return false; }
  virtual bool IsObservationPoint(const fpointrec*, int) const { return false; }

  // ---- solutions and times
  // The solutions of the measurement's model; current = -1 when none is the current one.
  virtual std::vector<std::string> SolutionList(const coveragerec*, int, int* current) const {
    *current = -1;
    return {};
  }
  // flag 1: the times of every step; 0: 0 followed by all but the last. Empty for no solution.
  virtual std::vector<double> ObservationTimes(const coveragerec*, int, const std::string&, bool) const { return {}; }
  virtual bool CurrentTime(const coveragerec*, int, double*) const { return false; }
  // A dataset of that name in the named solution (empty: the current one's datasets).
  virtual bool FindSolutionDataset(const std::string&, const std::string&) const { return false; }
  // Whether the measurement's computed dataset lies in the named solution (empty: beside the active one).
  virtual bool ComputedDataSetExists(const coveragerec* c, int i, const std::string& solution) const {
    return FindSolutionDataset(MeasurementDataset(c, i), solution);
  }

  // ---- values: one list per time (one for no times), one value per point, OB_NO_VALUE for none
  virtual std::vector<std::vector<double>> ComputedValues(const std::vector<fpointrec*>&, const coveragerec*, int,
                                                          const std::vector<double>&, const std::string&,
                                                          bool) const {
    return {};
  }
  virtual std::vector<double> WeightedObserved(const std::vector<fpointrec*>&, const coveragerec*, int,
                                               const std::vector<double>&, const std::string&) const {
    return {};
  }
  virtual double ObservedValue(const fpointrec*, int, double) const { return OB_NO_VALUE; }
  virtual double ObservedInterval(const fpointrec*, int) const { return 0.0; }
  virtual bool IsTransientPoint(const fpointrec*) const { return false; }
  virtual void ObservedSeries(const coveragerec*, const fpointrec*, std::vector<double>* times,
                              std::vector<double>* values) const {
    times->clear(), values->clear();
  }
  virtual std::string PointLabel(const fpointrec*) const { return {}; }
  virtual std::string ArcLabel(const farcrec*) const { return {}; }
  // 0x00BBGGRR; the default observation colour without a "Color" attribute.
  virtual uint32_t PointColor(const fpointrec*) const { return OB_DEFAULT_COLOR; }
  virtual uint32_t ArcColor(const farcrec*) const { return OB_DEFAULT_COLOR; }

  // ---- selection of the active coverage's points, for a click on a scatter point
  virtual void ClearPointSelection() const {}
  virtual void SelectPoint(fpointrec*) const {}
  virtual void RefreshDisplay() const {}

  static constexpr uint32_t OB_DEFAULT_COLOR = 0x0000FF;  // red
};

// Installs the services (null: none); the previous ones are dropped.
void obSetObservationServices(std::unique_ptr<EObservationServices> services);
const EObservationServices& obServices();

// ---- the coverage list
std::vector<coveragerec*> obGetCoverages();
coveragerec* obGetActiveCoverage();
std::string obGetCoverageName(const coveragerec* coverage);
// The first coverage whose name equals the text byte for byte; null when none.
coveragerec* obFindCoverage(const std::string& name);
std::vector<fpointrec*> obGetCoveragePoints(const coveragerec* coverage);
std::vector<farcrec*> obGetCoverageArcs(const coveragerec* coverage);
int obGetPointId(const fpointrec* point);
int obGetArcId(const farcrec* arc);

// ---- the observation operations
bool obHasMeasurements(const coveragerec* coverage);
int obGetMeasurementCount(const coveragerec* coverage, int kind = 0);
bool obIsObservationPoint(const fpointrec* point, int measurement);
bool obIsObservationArc(const farcrec* arc, int measurement);  // no arc observes in this system
bool obIsTransientMeasurement(const coveragerec* coverage, int measurement, int kind = 0);
bool obHasTransientMeasurement(const coveragerec* coverage);
int obGetDefaultMeasurement(const coveragerec* coverage, int kind);
bool obAllowAllMeasurements();
std::string obGetMeasurementName(const coveragerec* coverage, int measurement, int kind = 0);
// 0 when no measurement has the name.
int obGetMeasurementIndex(const coveragerec* coverage, const std::string& name);
std::string obGetMeasurementModelName(const coveragerec* coverage, int measurement, int kind = 0);
std::string obGetMeasurementDataset(const coveragerec* coverage, int measurement, int kind = 0);
std::string obGetFluxDataset(const coveragerec* coverage, int measurement, int kind = 0);
void obGetSolutionList(std::vector<std::string>& names, int* current, const coveragerec* coverage,
                       int measurement, int kind = 0);
// With an empty solution name the list is left as it is.
void obGetObservationTimes(std::vector<double>& times, const coveragerec* coverage, int measurement,
                           const std::string& solution, int kind, bool allSteps);
bool obFindSolutionDataset(const std::string& dataset, const std::string& solution);
std::string obGetPointLabel(const fpointrec* point);
std::string obGetArcLabel(const farcrec* arc);
double obGetObservedValue(const fpointrec* point, int measurement, double time);
double obGetObservedInterval(const fpointrec* point, int measurement);
double obGetObservedArcValue(const farcrec* arc, int measurement, double time);
double obGetObservedArcInterval(const farcrec* arc, int measurement);
bool obIsTransientPoint(const fpointrec* point);
void obGetObservedSeries(const coveragerec* coverage, const fpointrec* point, std::vector<double>& times,
                         std::vector<double>& values);
void obGetComputedValues(const std::vector<fpointrec*>& points, std::vector<std::vector<double>>& values,
                         const coveragerec* coverage, int measurement, const std::vector<double>& times,
                         const std::string& solution, bool weighted);
void obGetWeightedObserved(const std::vector<fpointrec*>& points, std::vector<double>& values,
                           const coveragerec* coverage, int measurement, const std::vector<double>& times,
                           const std::string& solution);
// Arcs carry no computed values in this system: the lists stay empty.
void obGetComputedArcValues(const std::vector<farcrec*>& arcs, std::vector<std::vector<double>>& values,
                            const coveragerec* coverage, int measurement, const std::vector<double>& times,
                            const std::string& solution);
bool obGetCurrentTime(double* time, const coveragerec* coverage, int measurement, int kind = 0);
uint32_t obGetPointColor(const fpointrec* point);
uint32_t obGetArcColor(const farcrec* arc);

// The names the refresh rules use for the same operations.
inline int obGetNumMeasurements(const coveragerec* c) { return obGetMeasurementCount(c); }
inline std::string obGetMeasurementModel(const coveragerec* c, int i) { return obGetMeasurementModelName(c, i); }
// The text of "no measurement", which flow measurements always are in this system.
inline std::string obGetNoneText() { return "NONE"; }
inline std::string obGetFluxMeasurementName(const coveragerec*, int) { return obGetNoneText(); }
inline bool obPointHasMeasurement(const fpointrec* p, int i) { return obIsObservationPoint(p, i); }
inline bool obArcHasMeasurement(const farcrec* a, int i) { return obIsObservationArc(a, i); }
inline void obGetSolutionNames(std::vector<std::string>& names, int* current, const coveragerec* c, int i, int kind) {
  obGetSolutionList(names, current, c, i, kind);
}
inline void obGetOutputTimes(std::vector<double>& times, const coveragerec* c, int i, const std::string& solution,
                             int kind) {
  obGetObservationTimes(times, c, i, solution, kind, true);
}
// The measurement's computed dataset in the named solution (empty: next to the active one).
bool obFindComputedDataSet(const coveragerec* c, int measurement, const std::string& solution);
