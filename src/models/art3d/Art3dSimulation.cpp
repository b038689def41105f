/*
 * Keeps the single ART3D simulation and the operations that hold its parts consistent. Other code
 * reaches the record through artSimulation(), and a missing run options or output control object
 * means that part has not been created, which the time and date getters answer with fallbacks.
 * Adding a species also refits the yield rows to keep the matrix square. artInstallSimulation
 * connects the record to grid deletion, project reset and the time queries, and has to run before
 * those can affect or see it.
 */
#include "models/art3d/Art3dSimulation.h"

#include <algorithm>

#include "base/io/FileNames.h"
#include "base/text/PathParts.h"
#include "core/project/DeleteAllData.h"
#include "geom/grid/GridModels.h"
#include "models/times/SimulatorTimes.h"

namespace {

constexpr double kNoDate = -9999999.0;

constexpr const char* kParameterNames[ART_NUM_PARAMETERS] = {"retard", "velocity", "alphax", "alphayratio",
                                                              "alphazratio"};

EArt3dParam param(double value, double minValue, double maxValue, double stdDev) {
  EArt3dParam p;
  p.value = value, p.minValue = minValue, p.maxValue = maxValue, p.stdDev = stdDev;
  return p;
}

// Only a bound the value has reached or passed is moved: with value 10 and range 8 to 10, the
// minimum stays and the maximum becomes 10.5.
void widenRange(EArt3dParam& p) {
  const double v = p.value;
  if (p.minValue >= v) p.minValue = v - 0.05 * v;
  if (v >= p.maxValue) p.maxValue = v + 0.05 * v;
}

}  // namespace

artSimulationRecord& artSimulation() {
  // Being local, the record is built on first use, so callers do not depend on the initialization
  // order of globals.
  static artSimulationRecord simulation;
  return simulation;
}

bool artSimulationExists() { return artSimulation().exists; }
int artGetNumSpecies() { return static_cast<int>(artSimulation().species.size()); }
void artSetSimulationExists(bool exists) { artSimulation().exists = exists; }

std::string artGetSimulationPath() {
  const std::string path = artSimulation().folder + artSimulation().name;
  return path.empty() ? path : path + ".art";
}

// Splits the path into the two parts artGetSimulationPath joins again: "/a/run.art" is kept as
// "/a/" and "run". Another extension is lost, since ".art" is what gets added back.
void artSetSimulationPath(const std::string& path) {
  ouExtractFilePath(path, artSimulation().folder);
  std::string name = ouGetFileName(path);
  ioRemoveExtension(name);
  artSimulation().name = name;
}

void artDeleteSimulation() {
  artSimulationRecord& s = artSimulation();
  s.exists = false;
  s.runOpts.reset();
  s.outputControl.reset();
  s.parameters.clear();
  s.species.clear();
}

void artResetSimulation() { artSimulation() = artSimulationRecord{}; }

std::vector<EArt3dParam> artDefaultParameters() {
  return {param(2.8, 2.6, 3.0, 1.0), param(1.5, 1.0, 2.0, 0.15), param(16.4, 15.6, 17.2, 1.0),
          param(0.1, 0.095, 0.105, 1.0), param(0.01, 0.0095, 0.0105, 1.0)};
}

const char* artParameterName(int index) {
  return index >= 0 && index < ART_NUM_PARAMETERS ? kParameterNames[index] : "";
}

// The returned reference points into the species vector, so the next append may invalidate it.
EArt3dSpecies& artAppendSpecies(const std::string& name) {
  std::vector<EArt3dSpecies>& species = artSimulation().species;
  int id = 0;
  // The highest id is used rather than the count: after a deletion leaves ids 1 and 3, the new one
  // is 4, where count + 1 would repeat 3.
  for (const EArt3dSpecies& s : species) id = std::max(id, s.speciesId);
  EArt3dSpecies added;
  added.name = name;
  added.speciesId = id + 1;
  species.push_back(std::move(added));
  artFitYieldRows();
  return species.back();
}

void artFitYieldRows() {
  std::vector<EArt3dSpecies>& species = artSimulation().species;
  // resize adds or cuts at the end of a row only. Whoever removes a species from the middle must
  // first erase its entry from every row, or later yields would belong to the wrong parent.
  for (EArt3dSpecies& s : species) s.yields.resize(species.size(), 0.0);
}

void artListSpeciesNames(std::vector<std::string>& names, const std::string& current) {
  const std::vector<EArt3dSpecies>& species = artSimulation().species;
  if (species.empty()) {
    names.clear();
    return;
  }
  bool listed = false;
  for (const EArt3dSpecies& s : species) {
    names.push_back(s.name);
    listed = listed || s.name == current;
  }
  if (!listed && current != " ") names.push_back(current);
}

void artGetOutputTimes(std::vector<double>& times) {
  const EArt3dOutputControl* oc = artSimulation().outputControl.get();
  if (!oc) return;
  if (oc->numSteps <= 0) {
    times.push_back(0.0);
    return;
  }
  const double dt = oc->totalTime / oc->numSteps;
  // With the defaults, dt is 1000 / 20 = 50 and the times run from 0 to 950; the total time itself
  // is not among them. Multiplying instead of adding up dt avoids growing rounding errors.
  for (int i = 0; i < oc->numSteps; ++i) times.push_back(i * dt);
}

int artGetUseDates() {
  const EArt3dOutputControl* oc = artSimulation().outputControl.get();
  return oc ? oc->useDates : 0;
}

EDate artGetReferenceDate() {
  const EArt3dOutputControl* oc = artSimulation().outputControl.get();
  return oc ? oc->refDate : EDate{kNoDate, true};
}

void artClampParameterRanges() {
  artSimulationRecord& s = artSimulation();
  for (EArt3dParam& p : s.parameters) widenRange(p);
  for (EArt3dSpecies& species : s.species) {
    widenRange(species.decay);
    widenRange(species.sourceConc);
  }
}

void artInstallSimulation() {
  fdiSetGridModelHooks(GridModel::Art3d, {artSimulationExists, artDeleteSimulation});
  // A new project forgets the file too, so that its own simulation is not saved over the last one's.
  daRegisterDeletion(DeletionStep::Grids, [](int) {
    artDeleteSimulation();
    artSetSimulationPath("");
  });
  SimulatorTimeQueries queries;
  // The queries look at the record when they are called, so they stay valid after the simulation
  // is deleted or replaced.
  queries.hasTimeSteps = [] { return artSimulation().outputControl != nullptr; };
  queries.outputTimes = artGetOutputTimes;
  queries.referenceDate = [](EDate& date) {
    // With dates switched off the caller's date is left untouched and false says there is none.
    if (!artSimulation().outputControl || !artGetUseDates()) return false;
    date = artGetReferenceDate();
    return date.valid;
  };
  smSetSimulatorTimeQueries(TimedSimulator::Art3d, std::move(queries));
}
