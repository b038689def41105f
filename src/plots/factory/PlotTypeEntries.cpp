/*
 * Builds the wizard's list of plot types and writes into each entry why it cannot be made. Modules
 * add finders to a process-wide list; plMarkUnavailablePlotTypes runs them, merges their flags and
 * appends a reason for what is lacking. An entry is available while its reason is empty. The
 * marking addresses entries by position, so the order of the list and the index sets must change
 * together.
 */
#include "plots/factory/PlotTypeEntries.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "plots/factory/PlotFactory.h"

namespace {

constexpr int kObservationPage = 3358, kSensitivityPage = 4474, kFlowBudgetPage = 4492;

std::vector<plPlotSourceFinder>& finders() {
  static std::vector<plPlotSourceFinder> f;
  return f;
}

// Asks every finder again on each call and joins the answers with OR, so one finder can add a
// source but not withdraw what another reported. With no finders every flag stays false.
plPlotSources found() {
  plPlotSources all;
  for (const plPlotSourceFinder& finder : finders()) {
    const plPlotSources f = finder();
    all.observationCoverage |= f.observationCoverage;
    all.transientData |= f.transientData;
    all.modflowMeasurement |= f.modflowMeasurement;
    all.observedObjects |= f.observedObjects;
    all.solutions |= f.solutions;
    all.sensitivities |= f.sensitivities;
    all.modflowSimulation |= f.modflowSimulation;
  }
  return all;
}

void appendTo(std::vector<EPlotTypeEntry>& entries, std::initializer_list<std::size_t> which, const char* text) {
  // Positions beyond the end of the list are skipped, so a shorter list can be marked too.
  for (std::size_t i : which)
    if (i < entries.size()) {
      // One reason a line, so that they read apart in the wizard.
      std::string& reason = entries[i].reason;
      if (!reason.empty()) reason += '\n';
      reason += text;
    }
}

}  // namespace

void plAddPlotSourceFinder(plPlotSourceFinder finder) {
  // An empty finder is dropped here because found() calls each one without testing it.
  if (finder) finders().push_back(std::move(finder));
}
void plResetPlotSourceFinders() { finders().clear(); }

void plBuildPlotTypeEntries(std::vector<EPlotTypeEntry>& entries) {
  // Positions count from 0: "Plot Computed" is 0, "Plot Sensitivity" 4, "Plot Timeseries" 8 and
  // "Flow Budget" 11. Assigning the whole list also clears earlier reasons, which the marking that
  // follows relies on, since it appends.
  entries = {
      {"Shows how well the computed and observed values match. Values on the 45 degree line show perfect "
       "correspondence.",
       "Plot Computed", "", "Computed vs. Observed Data", kObservationPage},
      {"Shows how well the weighted computed and weighted observed values match. Values on the 45 degree line "
       "show perfect correspondence.",
       "Plot Computed_WT", "", "Computed vs. Observed Data (Weighted)", kObservationPage},
      {"Shows how well the residual (computed-observed) and observed values match. Values on the horizontal "
       "line show perfect correspondence.",
       "Plot Residual", "", "Residual vs. Observed Data", kObservationPage},
      {"Shows how well the weighted residual (computed-observed) and weighted observed values match. Values on "
       "the horizontal line show perfect correspondence.",
       "Plot Residual_WT", "", "Residual vs. Observed Data (Weighted)", kObservationPage},
      {"Shows the sensitivities of each parameter.", "Plot Sensitivity", "", "Parameter Sensitivities",
       kSensitivityPage},
      {"Displays the mean error, mean absolute error, and root mean squared error between successive solutions "
       "and the observed data.",
       "Plot Simulation", "", "Error vs. Simulation", kObservationPage},
      {"Displays the mean error, mean absolute error, and root mean squared between computed and observed data "
       "over time.",
       "Plot Timestep", "", "Error vs. Time Step", kObservationPage},
      {"Displays a text listing of the mean error, mean absolute error, and root mean squared error between "
       "computed and observed data at the output timesteps.",
       "Plot Summary", "", "Error Summary", kObservationPage},
      {"Shows how computed values change over time at an observation point..", "Plot Timeseries", "",
       "Time Series", kObservationPage},
      {"Shows how computed values change over time at a selected location for the active data set",
       "Data Set Time Series", "", "Active Data Set Time Series", -1},
      {"Shows how computed flows change over time at a selected feature object that is assinged a source/sink "
       "type",
       "Flow Timeseries", "", "S/S Flow vs. Time", -1},
      {"Shows how the MODFLOW flow budget changes over time either at the selected cells or by Zone Budget IDs",
       "Flow Budget", "", "Flow Budget vs. Time", kFlowBudgetPage},
      {"Shows ", "Data Set 1D Reach", "", "Active Data Set 1D Reach", -1},
  };
  plMarkUnavailablePlotTypes(entries);
}

// Needs entries with empty reasons: a second call on the same list repeats the appended lines.
// With no finders, entry 8 collects four lines: no coverage, no measurement types, no observed
// objects and no transient data. Entries 9, 10 and 12 are in none of the sets and so stay
// available.
void plMarkUnavailablePlotTypes(std::vector<EPlotTypeEntry>& entries) {
  const plPlotSources exists = found();
  const std::initializer_list<std::size_t> observation = {0, 1, 2, 3, 4, 5, 6, 7, 8};
  // One flag stands for both the coverage and its measurement types, so the two lines appear
  // together.
  if (!exists.observationCoverage) {
    appendTo(entries, observation, "No observation coverage exists.");
    appendTo(entries, observation, "No measurement types have been defined.");
  }
  if (!exists.solutions) appendTo(entries, {5}, "No solutions have been created or read in.");
  if (!exists.observedObjects) appendTo(entries, observation, "No feature objects are being observed.");
  if (!exists.transientData) appendTo(entries, {6, 8}, "No transient data exists.");
  if (!exists.sensitivities) appendTo(entries, {4}, "No Sensitivity data exists.");
  // These are the sensitivity plot and the two weighted ones, "Plot Computed_WT" at 1 and "Plot
  // Residual_WT" at 3.
  if (!exists.modflowMeasurement) appendTo(entries, {4, 1, 3}, "Measurment model is not MODFLOW.");
  // Entry 11 gets no other reason, so the text is assigned rather than appended and does not
  // double on a second call.
  if (!exists.modflowSimulation && entries.size() > 11) entries[11].reason = "MODFLOW not initialized.";
}

EPlot* NewPlotFromTypeEntry(const EPlotTypeEntry& entry) { return NewPlotWindowByType(entry.typeName, entry.title); }
