#pragma once
// The observation plot: what a model computed against what was observed at the observation
// points of one coverage. One class serves eight kinds, told apart by their type name: computed
// and residual scatter plots (plain and weighted), error statistics against time, against the
// simulation and as a summary, and time series of chosen points.
#include <functional>
#include <string>
#include <vector>

#include "plots/observe/ObservationServices.h"
#include "plots/widget/EPlot.h"

class EPlotObserve : public EPlot {
 public:
  EPlotObserve(int kind, const std::string& title, const std::string& typeName);
  EPlotObserve(int kind, const std::string& title, int plotId, void* parentWindow, int controlId,
               const std::string& typeName);
  ~EPlotObserve() override;

  void SelectPoint(int index) override;
  bool WriteBinary(std::ostream& file) override;
  bool WriteCards(std::vector<int>& cards, std::vector<std::string>& values) override;
  void GetSubsetLabels(std::vector<std::string>& labels) override;
  void GetData(std::vector<std::vector<double>>& x, std::vector<std::vector<double>>& y) override;
  std::string GetTypeName() const override { return typeName; }
  bool ReadBinary(std::istream& file) override;
  bool ReadCards(const std::vector<int>& cards, const std::vector<std::string>& values) override;
  void OnNotify3966() override;
  void OnClick(int subset, int point, double x, double y, bool* drag, bool* line) override;
  // "Data Options": the observation page on the plot's choices; OK rebuilds the plot with them.
  void EditPlotData() override;
  bool InitChart() override;
  void SetDefaultTitles() override;
  void SetFonts() override;
  void AfterMenuCommand() override;
  void OnDataChanged(const plChangeFlags& flags, void* argument) override;
  virtual void DrawReferenceLine();
  virtual void AdjustZoom();

  void Init(const std::string& type);
  void BuildPlot();
  static void ComputeErrorStats(const std::vector<double>& residuals, double* meanError, double* meanAbsError,
                                double* rmsError);

  // The refresh rules of the kinds: each finds the plot's coverage, measurement and features again
  // and answers whether the change set asks for a rebuild.
  bool RefreshComputed(const plChangeFlags& flags);
  bool RefreshSimulation(const plChangeFlags& flags);
  bool RefreshTimestep(const plChangeFlags& flags);
  bool RefreshSummary(const plChangeFlags& flags);
  bool RefreshTimeseries(const plChangeFlags& flags);

  bool summaryAllTimes = false;
  bool activeSolutionOnly = false;
  bool showMeanAbsError = false;
  bool showMeanError = false;
  bool showRmsError = false;
  bool showIntervals = false;
  bool showObserved = false;
  bool rebuildPending = false;
  bool listening = true;
  bool allMeasurements = false;
  coveragerec* coverage = nullptr;
  std::string coverageName;
  std::string measurementName;
  double timeRangeMax = 0.0;
  double timeRangeMin = 0.0;
  int objectKind = 0;
  int measurementIndex = -1;
  int updateDepth = 0;
  std::vector<std::string> solutionNames;
  std::vector<double> observationTimes;
  std::vector<farcrec*> observationArcs;
  std::vector<fpointrec*> observationPoints;
  std::vector<int> arcSelection;
  std::vector<int> pointSelection;
  std::string typeName;
  int statsPerSolution = 0;

 private:
  void BuildScatterPlot();
  void BuildTimestepPlot();
  void BuildSimulationPlot();
  void BuildSummaryPlot();
  void BuildTimeSeriesPlot();
  void BuildAllMeasurementsPlot();
  // The curves of the measurement, or of every measurement of the coverage.
  void BuildSeriesCurves(bool all);
  void BuildLegendEntries();
  // Statistics selection of the error kinds: statsPerSolution and the subsets shown (3080).
  void ShowStatistics(int blocks);
  // The residuals at one time index of computed values against observed values at that time.
  std::vector<double> Residuals(const std::vector<std::vector<double>>& computed, std::size_t timeIndex,
                                double time) const;
  // The one straight annotation segment from a to b.
  void SetReferenceSegment(double x0, double y0, double x1, double y1);
  // The coverage, measurement and observed features found again by name (stage 1 and 2 of the
  // refresh rules); false when the plot has nothing to refresh.
  bool ResolveReferences(bool timeseries, bool summary);
  void ClearObservedObjects();
  bool ReconcileSolutions(const plChangeFlags& flags);
  bool FollowCurrentSolution(const plChangeFlags& flags, bool refillTimes, bool* stop);
  bool FeatureChangesMark(const plChangeFlags& flags) const;
  // Observation points or arcs of the coverage that observe the measurement (reading a saved plot).
  void CollectObservedObjects();
};

// Runs the "Data Options" sheet on the plot with its coverage found again; true when the choices
// were taken back into the plot. The observation page installs it.
using plObservationDataEditor = std::function<bool(EPlotObserve& plot, coveragerec* coverage)>;
void plSetObservationDataEditor(plObservationDataEditor editor);

// The kinds whose data are error statistics per time step.
bool IsTimeStepStatisticsPlot(const std::string& typeName);
// Whether the legend of the kind is shown, and at which location.
bool GetObservePlotLegendMode(const std::string& typeName, int* location);
// The eight observation type names get this class in the plot factory.
void plRegisterObservationPlots();
