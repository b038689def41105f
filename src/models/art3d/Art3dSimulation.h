#pragma once
// The one ART3D transport simulation on the mesh-centred 3D grid: its run options, output control,
// the five global transport parameters and the species with their decay, source concentration and
// yield rows. State is module-global (UI thread only); artResetSimulation starts clean.
#include <memory>
#include <string>
#include <vector>

#include "data/RefTime.h"

struct EArt3dRunOpts {
  int simType = 0;  // 0 forward run, 1 parameter estimation, 2 stochastic
  double sourceYs = 50.0, sourceZs = 20.0;  // source dimensions (length units)
  int numRuns = 100;
  int maxIter = 250;
  int maxFunCalls = 300;
  double absTol = 0.001, relTol = 0.001;
  std::string obsCoverage;  // GUID text of the observation coverage; empty for none
  friend bool operator==(const EArt3dRunOpts&, const EArt3dRunOpts&) = default;
};

struct EArt3dOutputControl {
  double totalTime = 1000.0;  // time units
  int numSteps = 20;
  EDate refDate = fnDateFromRefTime(reftimerec{});  // 1900-01-01 00:00:00
  int useDates = 0;
  friend bool operator==(const EArt3dOutputControl& a, const EArt3dOutputControl& b) {
    return a.totalTime == b.totalTime && a.numSteps == b.numSteps && a.refDate.days == b.refDate.days &&
           a.refDate.valid == b.refDate.valid && a.useDates == b.useDates;
  }
};

struct EArt3dParam {
  double value = 0.0;  // start value (estimation), mean (stochastic) or the value (forward)
  double minValue = 0.0, maxValue = 0.0;
  bool vary = true;
  int distribution = 0;  // 0 "Normal", 1 "Linear"
  double stdDev = 1.0;   // with the Normal distribution
  friend bool operator==(const EArt3dParam&, const EArt3dParam&) = default;
};

struct EArt3dSpecies {
  std::string name = "New Species";
  int speciesId = 1;  // identifies the species in the species dialog; not stored in the file
  EArt3dParam decay;       // first-order decay rate k
  EArt3dParam sourceConc;  // source concentration c
  // With n species, the first n entries are this species' row: entry j is its yield from species j.
  std::vector<double> yields;
  friend bool operator==(const EArt3dSpecies&, const EArt3dSpecies&) = default;
};

enum Art3dGlobalParameter { ART_RETARD, ART_VELOCITY, ART_ALPHAX, ART_ALPHAYRATIO, ART_ALPHAZRATIO, ART_NUM_PARAMETERS };

struct artSimulationRecord {
  bool exists = false;
  std::string name;    // the ".art" file name without folder and extension
  std::string folder;  // ends with a separator, or empty
  std::unique_ptr<EArt3dRunOpts> runOpts;
  std::unique_ptr<EArt3dOutputControl> outputControl;
  std::vector<EArt3dParam> parameters;  // exactly five once created, in Art3dGlobalParameter order
  std::vector<EArt3dSpecies> species;
  std::string executable, arguments;  // of the next run
};

artSimulationRecord& artSimulation();

bool artSimulationExists();
// The species of the simulation, as many as ART3D writes values per output line.
int artGetNumSpecies();
void artSetSimulationExists(bool exists);
// Folder + name, plus ".art" when that is not empty.
std::string artGetSimulationPath();
void artSetSimulationPath(const std::string& path);
// Clears exists and frees the run options, the species, the output control and the parameters;
// name and folder stay.
void artDeleteSimulation();
// Back to the state at start, name and folder too; a new project and tests call it.
void artResetSimulation();

// The five global parameters with their defaults, in list order; their file names.
std::vector<EArt3dParam> artDefaultParameters();
const char* artParameterName(int index);

// A species with default values appended; every row is made n zeros longer so the matrix stays
// square. The new species' id is one above the highest id in use, so ids stay distinct.
EArt3dSpecies& artAppendSpecies(const std::string& name);
// Every species' yield row made exactly n entries long (n = number of species), new entries zero.
void artFitYieldRows();

// Services for the observation and time-series set-up.
// With no species the list is emptied; otherwise the names are appended, then current when it is
// none of them and not " ".
void artListSpeciesNames(std::vector<std::string>& names, const std::string& current);
// Appends 0, dt, ..., (numSteps - 1) dt with dt = totalTime / numSteps; the single 0 for numSteps
// of 0 or less; nothing without output control.
void artGetOutputTimes(std::vector<double>& times);
int artGetUseDates();
// The reference date; the no-date value -9999999 (valid) without output control.
EDate artGetReferenceDate();

// For every global parameter and each species' decay and source concentration with value v: a
// minimum at or above v becomes v - 0.05 v, a maximum at or below v becomes v + 0.05 v.
void artClampParameterRanges();

// Registers the simulation with the 3D grid (deleting or rebuilding the grid deletes it), with the
// project reset (which also forgets its file) and its output times with the simulator-time queries.
void artInstallSimulation();
