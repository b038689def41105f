/*
 * Answers the service queries from public fields that a test fills in directly. Plot code passes
 * coverage and point handles back in, and the static Of functions turn them into records again.
 * Computed values come from a function that a test can replace, while the call counter and the
 * selection list record what the plot code did. Records have to be in their vectors before their
 * handles are taken, because a handle is the record's address.
 */
#pragma once
// Observation services over a small in-memory project: coverages of points with measurements,
// solutions with their times, computed values by (point, solution, time) and observed values.
// Features are handed out as opaque handles that point into this double's own records.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "plots/observe/ObservationServices.h"

// The tests fill this by position, as in {1, "p1", true, 10.0, 0.5, {}, {}}, so the field order
// matters.
struct FakePoint {
  int id = 0;
  std::string label;
  bool observes = true;
  double observed = 0.0, interval = 0.0;
  std::vector<double> seriesTimes, seriesValues;  // a transient observation
};

// transient runs parallel to measurements by index, and a missing entry counts as not transient.
struct FakeCoverage {
  std::string name;
  std::vector<std::string> measurements;
  std::vector<bool> transient;
  std::vector<FakePoint> points;
};

class FakeObservations : public EObservationServices {
 public:
  // A handle is valid only while the record keeps its place, so growing coverages or points
  // afterwards can leave it dangling.
  static coveragerec* Handle(FakeCoverage& c) { return reinterpret_cast<coveragerec*>(&c); }
  static fpointrec* Handle(FakePoint& p) { return reinterpret_cast<fpointrec*>(&p); }
  static const FakeCoverage& Of(const coveragerec* c) { return *reinterpret_cast<const FakeCoverage*>(c); }
  static const FakePoint& Of(const fpointrec* p) { return *reinterpret_cast<const FakePoint*>(p); }

  std::vector<coveragerec*> Coverages() const override {
    std::vector<coveragerec*> list;
    for (FakeCoverage& c : coverages) list.push_back(Handle(c));
    return list;
  }
  coveragerec* ActiveCoverage() const override { return active; }
  std::string CoverageName(const coveragerec* c) const override { return Of(c).name; }
  std::vector<fpointrec*> Points(const coveragerec* c) const override {
    std::vector<fpointrec*> list;
    for (const FakePoint& p : Of(c).points) list.push_back(Handle(const_cast<FakePoint&>(p)));
    return list;
  }
  int PointId(const fpointrec* p) const override { return Of(p).id; }
  int MeasurementCount(const coveragerec* c) const override { return int(Of(c).measurements.size()); }
  std::string MeasurementName(const coveragerec* c, int i) const override {
    const auto& m = Of(c).measurements;
    // An index outside the list, such as the -1 of a plot with no measurement yet, gives an empty
    // name.
    return i >= 0 && std::size_t(i) < m.size() ? m[std::size_t(i)] : "";
  }
  std::string MeasurementDataset(const coveragerec* c, int i) const override { return "Computed " + MeasurementName(c, i); }
  bool IsTransientMeasurement(const coveragerec* c, int i) const override {
    const auto& t = Of(c).transient;
    return std::size_t(i) < t.size() && t[std::size_t(i)];
  }
  bool IsObservationPoint(const fpointrec* p, int) const override { return Of(p).observes; }
  std::vector<std::string> SolutionList(const coveragerec*, int, int* current) const override {
    *current = currentSolution;
    return solutions;
  }
  // A solution without an entry in times has no observation times.
  std::vector<double> ObservationTimes(const coveragerec*, int, const std::string& s, bool) const override {
    const auto it = times.find(s);
    return it == times.end() ? std::vector<double>() : it->second;
  }
  bool CurrentTime(const coveragerec*, int, double* t) const override {
    if (!currentTime) return false;
    *t = *currentTime;
    return true;
  }
  // An empty name asks for the current solution; any other name counts as found, even one that is
  // not in solutions.
  bool FindSolutionDataset(const std::string&, const std::string& s) const override {
    return s.empty() ? currentSolution >= 0 : true;
  }
  // The outer list goes by time and the inner one by point. An empty time list still gives one
  // row, computed at time 0, so three points and no times give one list of three values.
  std::vector<std::vector<double>> ComputedValues(const std::vector<fpointrec*>& points, const coveragerec*, int,
                                                  const std::vector<double>& at, const std::string& s,
                                                  bool) const override {
    ++computedCalls;
    std::vector<std::vector<double>> lists;
    const std::vector<double> one{0.0};
    for (double t : at.empty() ? one : at) {
      std::vector<double> list;
      for (fpointrec* p : points) list.push_back(computed(Of(p), s, t));
      lists.push_back(list);
    }
    return lists;
  }
  double ObservedValue(const fpointrec* p, int, double) const override { return Of(p).observed; }
  double ObservedInterval(const fpointrec* p, int) const override { return Of(p).interval; }
  bool IsTransientPoint(const fpointrec* p) const override { return !Of(p).seriesTimes.empty(); }
  void ObservedSeries(const coveragerec*, const fpointrec* p, std::vector<double>* t,
                      std::vector<double>* v) const override {
    *t = Of(p).seriesTimes, *v = Of(p).seriesValues;
  }
  std::string PointLabel(const fpointrec* p) const override { return Of(p).label; }
  void ClearPointSelection() const override { selected.clear(); }
  void SelectPoint(fpointrec* p) const override { selected.push_back(p); }

  // Mutable because the const query methods hand out non-const handles to these records.
  mutable std::vector<FakeCoverage> coverages;
  coveragerec* active = nullptr;
  std::vector<std::string> solutions;
  int currentSolution = -1;
  std::map<std::string, std::vector<double>> times;
  std::optional<double> currentTime;
  // By default the computed value equals the observed one, so residuals are zero until a test
  // replaces this function.
  std::function<double(const FakePoint&, const std::string&, double)> computed = [](const FakePoint& p,
                                                                                     const std::string&, double) {
    return p.observed;
  };
  mutable int computedCalls = 0;
  mutable std::vector<fpointrec*> selected;
};
