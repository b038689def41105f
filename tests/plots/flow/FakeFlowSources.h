#pragma once
// Flow plot sources over a small in-memory solution: time steps with their times, a budget per
// (cell or zone, step) given by a rule, selected cells, zones, parameters and solution files, and
// the selected feature objects with their computed flows by key.
#include <functional>
#include <map>

#include "plots/flow/FlowPlotSources.h"

class FakeFlowSources : public EFlowPlotSources {
 public:
  bool HasFlowSolution() const override { return solution; }
  void LoadCCFData() override { ++loads; }
  int NumTimeSteps() const override { return int(times.size()); }
  double TimeStepTime(int step) const override { return times.at(std::size_t(step)); }
  int CurrentTimeStep() const override { return current; }
  void SetCurrentTimeStep(int step) override { current = step; }
  std::string TermName(int term) const override {
    static const char* names[] = {"Storage", "Constant heads", "Drains", "General heads", "Rivers", "Streams",
                                  "Wells", "Recharge", "Evapotranspiration", "Lake"};
    return term < 10 ? names[term] : "Term " + std::to_string(term);
  }
  std::vector<int> SelectedCells() const override { return cells; }
  // Term t of every cell at step k flows in t + k and out -(t + 1).
  plBudgetTerms CellBudget(const std::vector<int>& ids, int step) const override {
    plBudgetTerms b;
    for (std::size_t t = 0; t < b.in.size(); ++t) {
      b.in[t] = double(ids.size()) * double(t + std::size_t(step));
      b.out[t] = -double(ids.size()) * double(t + 1);
    }
    return b;
  }
  // Zone z gives z on every term In and 2z Out.
  plBudgetTerms ZoneBudget(int zone, int) const override {
    plBudgetTerms b;
    b.in.fill(zone);
    b.out.fill(2.0 * zone);
    return b;
  }
  std::vector<int> ZoneBudgetIds() const override { return zoneIds; }
  std::string ParameterType(const std::string& name) const override {
    const auto it = parameters.find(name);
    return it == parameters.end() ? std::string() : it->second;
  }
  std::string SolutionFile(const std::string& name) const override {
    const auto it = solutionFiles.find(name);
    return it == solutionFiles.end() ? std::string() : it->second;
  }
  bool SelectedFeatures(plFeatureKind kind, plFeatureSelection& out) const override {
    if (!activeCoverage) return false;
    const auto it = selected.find(kind);
    out = it == selected.end() ? plFeatureSelection{true, guid, transient, {}} : it->second;
    return true;
  }
  bool ComputedFeatureFlows(const std::string& key, plTimedFlows& flows) const override {
    keysAsked.push_back(key);
    const auto it = computed.find(key);
    if (it == computed.end()) return false;
    flows = it->second;
    return true;
  }

  bool solution = true;
  std::vector<double> times;
  int current = 0;
  int loads = 0;
  std::vector<int> cells;
  std::vector<int> zoneIds;
  std::map<std::string, std::string> parameters;
  std::map<std::string, std::string> solutionFiles;
  bool activeCoverage = true;
  std::string guid = "{GUID}";
  bool transient = true;
  std::map<plFeatureKind, plFeatureSelection> selected;
  std::map<std::string, plTimedFlows> computed;
  mutable std::vector<std::string> keysAsked;
};
