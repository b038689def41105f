/*
 * Owns the one simulation record and controls how it is replaced, dropped and described.
 * chNewSimulation completes a fresh record, has chDeleteSimulation remove the old one and only
 * then installs the new; a file-wide keep flag turns deletion into a no-op that reports success.
 * The callbacks registered by chInstallUtchem look the record up at each call, so they hold no
 * pointer that a replacement could leave dangling.
 */
#include "models/utchem/UtchemSimulation.h"

#include <charconv>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "base/Messages.h"
#include "base/io/FileNames.h"
#include "base/text/FormatReal.h"
#include "base/text/PathParts.h"
#include "core/project/ProjectState.h"
#include "data/RefTime.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "models/times/SimulatorTimes.h"
#include "models/utchem/UtchemArrays.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// The owner is handed out by reference so that callers can reset it or move into it. As a
// function-local static it is built on first use, whatever order other statics start in.
std::unique_ptr<chsimrec>& current() {
  static std::unique_ptr<chsimrec> simulation;
  return simulation;
}

bool keepSimulation = false;

// Whether the UTCHEM symbols of the record are on the screen, so that deleting it needs a redraw.
bool deletionShows(const chsimrec& sim) {
  // A display option alone is not enough: the record must also hold something that the option
  // draws.
  const bool wellsShown = gdUtchemDisp.wells.IsOn() != 0 || gdUtchemDisp.wellNames.IsOn() != 0;
  const bool boundaryShown = gdUtchemDisp.boundaries.IsOn() != 0;
  return (wellsShown && !sim.wells.empty()) || (boundaryShown && (sim.boundaries.IBL || sim.boundaries.IBR));
}

std::string realText(double value) { return ouFormatReal(value, -1, 15, FORMAT_MAX_DIGITS); }

// Six significant digits, as "%g" gives them, whatever the locale.
std::string shortestText(double value) {
  char buffer[64];
  // to_chars writes no terminating zero, so the string is built from the pointer range. 30.0 gives
  // "30" and 1234567.0 gives "1.23457e+06".
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6).ptr;
  return std::string(buffer, end);
}

}  // namespace

chsimrec* chGetSimulation() { return current().get(); }
bool chSimulationExists() { return current() != nullptr; }

bool chNewSimulation(bool initialize) {
  const gridrec& grid = ge3DGrid();
  // Only a grid that exists can be refused; with none, or without initialize, the creation goes
  // on.
  if (initialize && grid.exists() && grid.gridType != kCellCentred) {
    utMessage(MSG_WARNING,
              "You can not initialize UTCHEM with a mesh centered grid. "
              "Create a cell centered grid to be able to initialize UTCHEM.");
    return false;
  }
  // Asked before anything is built, so Cancel leaves the record and the modified flags as they
  // were.
  if (chSimulationExists()) {
    bool ok = false;
    utMessageOkCancel(MSG_WARNING, "Delete existing UTCHEM data?", &ok);
    if (!ok) return false;
  }
  // The new record is complete before the old one goes, so that running out of memory keeps it.
  std::unique_ptr<chsimrec> fresh;
  try {
    fresh = std::make_unique<chsimrec>();
    if (initialize) chFitSimulationArrays(*fresh);
  } catch (const std::bad_alloc&) {
    // The part-built record is released first, which leaves memory for the message.
    fresh.reset();
    utOutOfMemory("chNewSimulation");
    return false;
  }
  // The result is not needed: it is false when there was no record, and under the keep flag the
  // old record stays until the assignment below destroys it.
  chDeleteSimulation();
  current() = std::move(fresh);
  // Must follow the deletion, which sets the same flag to 0.
  setProjectModifiedFlags(PM_UTCHEM, 1);
  // Works on the current record, so the new one has to be installed by now.
  chSetSuperFilePath("");
  return true;
}

bool chDeleteSimulation() {
  if (keepSimulation) return true;
  if (!chSimulationExists()) return false;
  // Read before the reset, since the answer depends on the wells and boundaries of the record
  // about to go. The redraw is requested after it, when the symbols have lost their source.
  const bool redraw = deletionShows(*current());
  gdUtchemDisp.gdSetUtchemDisplayDirty(true);
  current().reset();
  if (redraw) drRequestRedraw(0);
  setProjectModifiedFlags(PM_UTCHEM, 0);
  return true;
}

bool chCheckOrDeleteSimulation(bool query) {
  // Under the keep flag the deletion does nothing, so the function then still returns true.
  if (!query && chSimulationExists()) chDeleteSimulation();
  return chSimulationExists();
}

void chSetKeepSimulation(bool keep) { keepSimulation = keep; }

std::string chGetSuperFilePath() {
  const chsimrec* sim = chGetSimulation();
  return sim ? sim->superFileFolder + sim->superFileName : std::string();
}

void chSetSuperFilePath(const std::string& path) {
  chsimrec* sim = chGetSimulation();
  if (!sim) return;
  ouExtractFilePath(path, sim->superFileFolder);
  std::string name = path;
  // For "runs\case1.dat" the folder becomes "runs\" and the name "case1.uts". An empty path leaves
  // the name empty instead of a bare ".uts".
  ouStripFilePath(name);
  ioRemoveExtension(name);
  if (!name.empty()) name += ".uts";
  sim->superFileName = name;
}

std::string chSuperFileText(chsimrec& sim) {
  const gridrec& grid = ge3DGrid();
  // The card text is made from the reference time alone, so its own flag has to be brought in line
  // with the run's first; this is why the record is not const here.
  sim.time.referenceTime.used = sim.time.useRefTime != 0;
  const reftimerec& t = sim.time.referenceTime;
  std::string text = "UTCHEM\n";
  text += "ORIGIN " + realText(grid.originX) + " " + realText(grid.originY) + " " + realText(grid.originZ) + "\n";
  text += "ROTZ  " + shortestText(grid.rotation) + "\n";
  return text + fnRefTimeCardText(t);
}

void chInstallUtchem() {
  fdiSetGridModelHooks(GridModel::Utchem, {chSimulationExists, [] { chDeleteSimulation(); }});
  // Each injection period is a time record of the run; the run writes its output where one ends.
  SimulatorTimeQueries queries;
  // A single period does not count as having time steps.
  queries.hasTimeSteps = [] { return chSimulationExists() && chGetSimulation()->time.periods.size() > 1; };
  queries.outputTimes = [](std::vector<double>& times) {
    if (!chSimulationExists()) return;
    double end = 0.0;
    // Durations are summed into end times: 10, 20 and 5 give 10, 30 and 35. They are appended to
    // whatever the vector already holds.
    for (const chinjperiodrec& period : chGetSimulation()->time.periods) times.push_back(end += period.duration);
  };
  // The run's own flag tells whether its reference time is in use; the record's copy follows it only
  // when the super file is written.
  queries.referenceDate = [](EDate& date) {
    const chsimrec* sim = chGetSimulation();
    if (!sim || !sim->time.useRefTime) return false;
    // A copy is marked as used, so that a query leaves the record untouched.
    reftimerec used = sim->time.referenceTime;
    used.used = true;
    date = fnDateFromRefTime(used);
    return date.valid;
  };
  smSetSimulatorTimeQueries(TimedSimulator::Utchem, std::move(queries));
}
