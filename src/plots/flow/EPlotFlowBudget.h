#pragma once
// "Flow Budget vs. Time": the cell-by-cell flow budget of the selected 3D grid cells, or of chosen
// zone budget zones, over the time steps of the current flow solution, ten categories In and Out.
#include <map>
#include <string>
#include <vector>

#include "plots/widget/EPlot.h"

inline constexpr int PL_BUDGET_CATEGORIES = 10;

struct plBudgetCategory {
  const char* pageText;
  int colour;  // standard colour
};
// The ten categories in term order: their page texts and colours (the legend texts are the terms').
const plBudgetCategory& plBudgetCategoryOf(int index);

// What the plot and its page hold.
struct plFlowBudgetChoice {
  std::vector<bool> flowIn = std::vector<bool>(PL_BUDGET_CATEGORIES, true);
  std::vector<bool> flowOut = std::vector<bool>(PL_BUDGET_CATEGORIES, true);
  int useZones = 0;           // 0: the selected cells; else the chosen zones
  std::map<int, bool> zones;  // zone number -> chosen
};

class EPlotFlowBudget : public EPlot {
 public:
  EPlotFlowBudget(int kind, const std::string& title);
  EPlotFlowBudget(int kind, const std::string& title, int plotId, void* parentWindow, int controlId);
  ~EPlotFlowBudget() override;

  void SelectPoint(int index) override;  // a cell selection change (-1) rebuilds a cell-mode plot
  std::string GetTypeName() const override { return "Flow Budget"; }
  void EditPlotData() override;
  bool InitChart() override;
  void SetFonts() override;  // the wizard's preview
  void OnDataChanged(const plChangeFlags& flags, void* argument) override;

  // Recomputes the budget and shows the subsets of the set flags.
  void Update();
  void ComputeBudget();
  // The subsets of the set flags: 2i for In, 2i+1 for Out, categories in order.
  std::vector<int> ShownSubsets() const;

  plFlowBudgetChoice choice;
};
