/*
 * Turns a type name into a plot, either in its own window or in a dialog control. A fixed table
 * gives the chart kind, and classOf then looks for constructors, first among the built-in classes
 * and then in a process-wide map that plRegisterPlotClass fills. When neither has a constructor
 * for the wanted place, a plain EPlot of the table's kind is made.
 */
#include "plots/factory/PlotFactory.h"

#include <map>

#include "plots/factory/EPlotDataSet1DReach.h"
#include "plots/factory/EPlotDataSetTimeseries.h"
#include "plots/widget/EPlotBar.h"
#include "plots/widget/EPlotRealtime.h"

namespace {

std::map<std::string, plPlotClass>& registered() {
  static std::map<std::string, plPlotClass> classes;
  return classes;
}

// The rows of the table, in the order they are compared; a name outside them is a plain plot of 304.
struct TypeRow {
  const char* name;
  int kind;
};
constexpr TypeRow kTypes[] = {
    {"Plot Timeseries", PLOT_KIND_XY},  {"Plot Computed", PLOT_KIND_XY},     {"Plot Residual", PLOT_KIND_XY},
    {"Plot Timestep", PLOT_KIND_XY},    {"Plot Computed_WT", PLOT_KIND_XY},  {"Plot Simulation", PLOT_KIND_XY},
    {"Plot Residual_WT", PLOT_KIND_XY}, {"Plot Summary", PLOT_KIND_BAR},     {"Plot Bar", PLOT_KIND_BAR},
    {"Plot Realtime", PLOT_KIND_XY},    {"Plot Sensitivity", PLOT_KIND_BAR}, {"Data Set Time Series", PLOT_KIND_XY},
    {"Flow Timeseries", PLOT_KIND_XY},  {"Flow Budget", PLOT_KIND_XY},       {"Data Set 1D Reach", PLOT_KIND_XY},
};

// Compares by exact text and returns a pointer into the static table, which stays valid for the
// whole run; null means the name has no row.
const TypeRow* rowOf(const std::string& typeName) {
  for (const TypeRow& row : kTypes)
    if (typeName == row.name) return &row;
  return nullptr;
}

// The classes this folder's base defines.
const plPlotClass* builtIn(const std::string& typeName) {
  static const plPlotClass bar{
      [](int, const std::string&, const std::string& title) -> EPlot* { return new EPlotBar(title); },
      [](int, const std::string&, const std::string& title, int controlId, void* host) -> std::unique_ptr<EPlot> {
        // The control id is passed twice, first as the plot's id and then as the control to draw
        // in; the other dialog constructors below do the same.
        return std::make_unique<EPlotBar>(title, controlId, host, controlId);
      }};
  static const plPlotClass live{
      [](int, const std::string&, const std::string& title) -> EPlot* { return new EPlotRealtime(title); },
      [](int, const std::string&, const std::string& title, int controlId, void* host) -> std::unique_ptr<EPlot> {
        return std::make_unique<EPlotRealtime>(title, controlId, host, controlId);
      }};
  static const plPlotClass timeseries{
      [](int kind, const std::string&, const std::string& title) -> EPlot* {
        return new EPlotDataSetTimeseries(kind, title);
      },
      [](int kind, const std::string&, const std::string& title, int controlId, void* host) -> std::unique_ptr<EPlot> {
        return std::make_unique<EPlotDataSetTimeseries>(kind, title, controlId, host, controlId);
      }};
  static const plPlotClass reach{
      [](int kind, const std::string&, const std::string& title) -> EPlot* {
        return new EPlotDataSet1DReach(kind, title);
      },
      [](int kind, const std::string&, const std::string& title, int controlId, void* host) -> std::unique_ptr<EPlot> {
        return std::make_unique<EPlotDataSet1DReach>(kind, title, controlId, host, controlId);
      }};
  if (typeName == "Plot Bar") return &bar;
  if (typeName == "Data Set 1D Reach") return &reach;
  if (typeName == "Data Set Time Series") return &timeseries;
  if (typeName == "Plot Realtime") return &live;
  return nullptr;
}

// Only names in kTypes get a class, so one registered under another name is stored but not found
// here. Built-in classes come before registered ones: registering "Plot Bar" does not replace
// EPlotBar. The pointer into the map holds only until that entry is erased.
const plPlotClass* classOf(const std::string& typeName) {
  if (!rowOf(typeName)) return nullptr;
  if (const plPlotClass* own = builtIn(typeName)) return own;
  const auto it = registered().find(typeName);
  return it == registered().end() ? nullptr : &it->second;
}

}  // namespace

void plRegisterPlotClass(const std::string& typeName, plPlotClass make) {
  // Only a pair with both constructors empty removes the entry. A class with just one is kept, and
  // the place it lacks falls back to a plain plot in the two functions below.
  if (!make.inWindow && !make.inDialog) {
    registered().erase(typeName);
    return;
  }
  registered()[typeName] = std::move(make);
}

int plPlotKindOf(const std::string& typeName) {
  const TypeRow* row = rowOf(typeName);
  return row ? row->kind : PLOT_KIND_XY;
}

EPlot* NewPlotWindowByType(const std::string& typeName, const std::string& title, void*, bool keepLayout) {
  const int kind = plPlotKindOf(typeName);
  const plPlotClass* make = classOf(typeName);
  // keepLayout reaches only the plain plot, as the class constructors take no such argument.
  EPlot* plot = make && make->inWindow ? make->inWindow(kind, typeName, title)
                                       : new EPlot(kind, title, nullptr, keepLayout);
  // Without a chart no window owns the plot, and nothing else would delete it.
  if (plot && !plot->ChartWindow()) {
    delete plot;
    return nullptr;
  }
  return plot;
}

std::unique_ptr<EPlot> NewPlotByType(const std::string& typeName, const std::string& title, int controlId, int,
                                     void* hostWindow) {
  const int kind = plPlotKindOf(typeName);
  const plPlotClass* make = classOf(typeName);
  // Unlike the window version, this returns what the constructor gives without checking for a
  // chart, so a registered class may hand back null and the caller has to test for it.
  if (make && make->inDialog) return make->inDialog(kind, typeName, title, controlId, hostWindow);
  return std::make_unique<EPlot>(kind, title, controlId, hostWindow, controlId);
}
