#pragma once
// "Plot Sensitivity": bars of the parameter sensitivities of chosen solutions, one bar per
// parameter of one parameter type and one group per solution.
#include <string>
#include <vector>

#include "plots/widget/EPlotBar.h"

class EPlotSensitivity : public EPlotBar {
 public:
  explicit EPlotSensitivity(const std::string& title);
  EPlotSensitivity(const std::string& title, int plotId, void* parentWindow, int controlId);
  ~EPlotSensitivity() override;

  std::string GetTypeName() const override { return "Plot Sensitivity"; }
  void EditPlotData() override;
  bool InitChart() override { return true; }  // the bar base's look stays
  void SetFonts() override;                   // the wizard's preview
  void OnDataChanged(const plChangeFlags& flags, void* argument) override;

  // Builds the bars from the members; the subtitle is the parameter type. Solutions whose
  // sensitivities cannot be read plot nothing and are named in one warning unless quiet, as when the
  // plot follows a change of data, which would repeat the warning at every change.
  void BuildBars(bool quiet = false);
  // A plot following the current solution takes its coverage's current one.
  void Update();

  bool useCurrentSolution = false;
  std::vector<std::string> solutions;
  std::string parameterType;
  std::string coverageName;
};

// The colours the solutions' subsets cycle through.
int plSensitivityColour(int subset);
// The current solution of the coverage's measurement 0, alone; empty when there is none.
std::vector<std::string> plCurrentSolution(const class coveragerec* coverage);
