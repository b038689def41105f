#pragma once
// Every open plot in one list: it gives plot ids, finds the plot behind a chart window, broadcasts
// selection and data changes to every plot, closes plots by type, and turns chart notifications
// into the plot's virtual operations. The list does not own the plots: a plot leaves it when it is
// destroyed, which its window's close hook does.
#include <string>
#include <vector>

#include "plots/widget/EPlot.h"

class EPlotList {
 public:
  // The plot of the chart window; with null, the chart of the active plot window. Null when none.
  EPlot* FindByWindow(EPlotChartWindow* window) const;
  void Add(EPlot* plot) { m_plots.push_back(plot); }
  // Removes every entry of that chart window.
  void Remove(EPlotChartWindow* window);
  // Removes the plot itself (a plot without a chart).
  void Remove(EPlot* plot);
  // Asks the window layer to close the window of every plot of that type ("Plots All": every plot).
  void CloseByType(const std::string& typeName);

  const std::vector<EPlot*>& Plots() const { return m_plots; }
  int counter = 0;  // the last plot id given

 private:
  std::vector<EPlot*> m_plots;
};

EPlotList& plPlotList();

// Closes the plots of a type; "Plots All" closes every plot and restarts the plot counter at 0.
void plCloseAllPlots(const std::string& typeName);
// Unless skip, the window layer's close of a chart window deletes its plot.
void plRegisterCloseHandler(bool skip);
// SelectPoint(index) on every plot in list order.
void plSelectPointAll(int index);
void NotifyPlotsSelectionChanged(int index);
// The flag set of a change code: 0-34 that bit; 35 bits 0-25 and 35; 37-41 the bit pairs 0-1 to
// 8-9. False for 36 and codes beyond 41 (and below 0), which are refused.
bool plChangeFlagsOf(int code, plChangeFlags* flags);
// OnDataChanged(flags, argument) on every plot in list order; false (nothing sent) for a refused code.
bool plNotifyChanged(int code, void* argument);
bool NotifyPlotsDataChanged(int code, void* argument);
// The plot's HandleChartEvent(code); 0 when no plot has that chart.
int plHandleChartEvent(int code, EPlotChartWindow* window);

// The drag and rubber-line state shared by every chart.
struct plInteraction {
  bool dragging = false;
  bool line = false;
  int subset = 0, point = 0;
  plPoint2 start, current;
  const EPlot* owner = nullptr;  // the plot the gesture began on
};
plInteraction& plInteractionState();
// Clears the shared state (a new project, and a plot that closes mid-gesture).
void plResetInteraction();
