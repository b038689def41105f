#pragma once
// The thirteen plot types the plot wizard offers, with the reasons why a type cannot be made in the
// project as it is. What the project holds (observation coverages, measurements, solutions,
// MODFLOW) is asked of the modules that keep it; what no module reports does not exist.
#include <functional>
#include <string>
#include <vector>

class EPlot;

struct EPlotTypeEntry {
  std::string description;  // shown under the preview
  std::string typeName;     // the plot factory's key
  std::string reason;       // why the type cannot be made now; empty when it can
  std::string title;        // the list text and the title of the plot made
  int nextPage = -1;        // dialog id of the type's second page; -1 when it has none
};
using PlotTypeEntry = EPlotTypeEntry;

// What the unavailable reasons depend on, as the coverage walk finds it.
struct plPlotSources {
  bool observationCoverage = false;  // a coverage with measurements (and so measurement types)
  bool transientData = false;
  bool modflowMeasurement = false;
  bool observedObjects = false;  // a feature point whose "Type" is "obs. pt"
  bool solutions = false;
  bool sensitivities = false;
  bool modflowSimulation = false;
};
using plPlotSourceFinder = std::function<plPlotSources()>;
// Each module that holds some of it adds what it finds; a source exists when any finder finds it.
void plAddPlotSourceFinder(plPlotSourceFinder finder);
void plResetPlotSourceFinders();

// Replaces the entries with the thirteen types in display order, then marks the unavailable ones.
void plBuildPlotTypeEntries(std::vector<EPlotTypeEntry>& entries);
// Appends the reason texts of what the project lacks to the entries (13 of them, in display order).
void plMarkUnavailablePlotTypes(std::vector<EPlotTypeEntry>& entries);

// A new plot window of the entry's type, titled with the entry's title.
EPlot* NewPlotFromTypeEntry(const EPlotTypeEntry& entry);
inline EPlot* plCreatePlotFromEntry(const EPlotTypeEntry& entry) { return NewPlotFromTypeEntry(entry); }
