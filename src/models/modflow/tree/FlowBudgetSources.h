#pragma once
// The flow plots' view of the MODFLOW side of the project: the 3D grid's current cell-by-cell flow
// record, its selected cells, the simulation's zone-budget ids and parameters, and the MODFLOW
// solutions under the 3D grid. The observation results derive from it to add the map's feature
// objects, so that one object answers every query of the flow plots.
#include "plots/flow/FlowPlotSources.h"

class ECcfRecord;

class EGridFlowBudget : public EFlowPlotSources {
 public:
  bool HasFlowSolution() const override;
  void LoadCCFData() override;
  int NumTimeSteps() const override;
  double TimeStepTime(int step) const override;
  int CurrentTimeStep() const override;
  void SetCurrentTimeStep(int step) override;
  std::string TermName(int term) const override;
  std::vector<int> SelectedCells() const override;
  // The record's budget of the selected cells at its current step: Out kept negative.
  plBudgetTerms CellBudget(const std::vector<int>& cells, int step) const override;
  // The record's budget of the zone at the step: Out as magnitudes.
  plBudgetTerms ZoneBudget(int zone, int step) const override;
  std::vector<int> ZoneBudgetIds() const override;
  // The type of the simulation's parameter of that name, names compared without regard to case.
  std::string ParameterType(const std::string& name) const override;
  // The file of the MODFLOW solution folder of that name under the 3D grid.
  std::string SolutionFile(const std::string& solution) const override;
  double SolutionReferenceTime() const override;

 private:
  static ECcfRecord* record();
};
