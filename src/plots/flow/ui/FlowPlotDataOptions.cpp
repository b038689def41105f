/*
 * Edits the data choice of an existing flow plot in a modal wizard sheet. The installed handler
 * picks the editor by the plot's dynamic type; the editor copies the plot's settings into the
 * page, runs the sheet and copies them back on OK. The result is true after OK, and false after a
 * cancel or for another kind of plot.
 */
#include "plots/flow/ui/FlowPlotDataOptions.h"

#include "plots/factory/ui/CPshPlotWiz.h"
#include "plots/flow/EPlotFlowBudget.h"
#include "plots/flow/EPlotFlowTimeseries.h"
#include "plots/flow/EPlotSensitivity.h"
#include "plots/flow/FlowPlotLook.h"
#include "plots/flow/ui/CDlgPlotWiz2bSensitivity.h"
#include "plots/flow/ui/CDlgPlotWiz2cFlowBudget.h"
#include "plots/flow/ui/CDlgPlotWiz2cFlowTimeseries.h"
#include "plots/observe/ObservationServices.h"
#include "platform/UserInterface.h"

namespace {

enum { kSensitivityMode = 2, kFlowTimeseriesMode = 3, kFlowBudgetMode = 4 };

bool editBudget(EPlotFlowBudget& plot) {
  CPshPlotWiz sheet("Data Options", 0, nullptr, kFlowBudgetMode);
  sheet.FlowBudgetPage()->choice = plot.choice;
  // Leaving here on a cancel keeps the plot untouched, since the edits were made to the page's own
  // fields.
  if (sheet.DoModal() != IDOK) return false;
  plot.choice = sheet.FlowBudgetPage()->choice;
  return true;
}

bool editTimeseries(EPlotFlowTimeseries& plot) {
  CPshPlotWiz sheet("Data Options", 0, nullptr, kFlowTimeseriesMode);
  sheet.FlowTimeseriesPage()->show = plot.show;
  if (sheet.DoModal() != IDOK) return false;
  plot.show = sheet.FlowTimeseriesPage()->show;
  return true;
}

bool editSensitivity(EPlotSensitivity& plot) {
  CPshPlotWiz sheet("Data Options", 0, nullptr, kSensitivityMode);
  // The page is reached through the sheet, so the reference is used only while the sheet exists.
  CDlgPlotWiz2bSensitivity& page = *sheet.SensitivityPage();
  page.solutions = plot.solutions;
  page.useCurrent = plot.useCurrentSolution;
  page.parameterType = plot.parameterType;
  if (sheet.DoModal() != IDOK) return false;
  plot.solutions = page.solutions;
  plot.useCurrentSolution = page.useCurrent;
  plot.parameterType = page.parameterType;
  // The coverage isn't passed in beforehand: the page looks it up when it becomes active, and the
  // plot takes over the name of the one found.
  plot.coverageName = obGetCoverageName(page.coverage);
  return true;
}

}  // namespace

void plInstallFlowDataOptions() {
  plSetFlowDataOptions([](EPlot& plot) {
    if (auto* budget = dynamic_cast<EPlotFlowBudget*>(&plot)) return editBudget(*budget);
    if (auto* series = dynamic_cast<EPlotFlowTimeseries*>(&plot)) return editTimeseries(*series);
    if (auto* bars = dynamic_cast<EPlotSensitivity*>(&plot)) return editSensitivity(*bars);
    return false;
  });
}
