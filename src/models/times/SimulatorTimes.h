#pragma once
// What the simulators tell others about their time steps: whether they have any, their output
// times and their reference date. Each simulator module installs its queries; a simulator that
// installed none has no time steps, no output times and no reference date.
#include <functional>
#include <vector>

#include "data/RefTime.h"

enum class TimedSimulator { Modflow, Utchem, Femwater, Art3d, Count };

struct SimulatorTimeQueries {
  // MODFLOW: the simulation is transient; UTCHEM: it holds more than one time record; FEMWATER: its
  // data exist.
  std::function<bool()> hasTimeSteps;
  // The time of every output step, in the project's time units (MODFLOW: dates when it has a
  // reference time).
  std::function<void(std::vector<double>& times)> outputTimes;
  // False when no reference date is set.
  std::function<bool(EDate& date)> referenceDate;
  // FEMWATER: its data exist and its run is transient (the others tell that by hasTimeSteps).
  std::function<bool()> isTransient;
};

void smSetSimulatorTimeQueries(TimedSimulator simulator, SimulatorTimeQueries queries);
// Forgets every query; for tests.
void smResetSimulatorTimeQueries();

bool mfSimulationIsTransient();
void mfGetOutputTimes(std::vector<double>& times);
bool mfGetReferenceTime(EDate& date);
bool utchemHasTimeSteps();
void utchemGetOutputTimes(std::vector<double>& times);
bool utchemGetReferenceTime(EDate& date);
bool femwaterExists();
bool femwaterIsTransient();
void femwaterGetOutputTimes(std::vector<double>& times);
bool femwaterGetReferenceTime(EDate& date);
void art3dGetOutputTimes(std::vector<double>& times);
bool art3dGetReferenceDate(EDate& date);
