/*
 * Holds a table of callbacks, one entry per simulator, and answers questions about time steps and
 * dates by calling them. Simulator modules fill their entry through smSetSimulatorTimeQueries, so
 * those who ask need not depend on the modules. The public functions only choose the entry; three
 * helpers deal with a query that is not installed.
 */
#include "models/times/SimulatorTimes.h"

#include <array>
#include <utility>

namespace {

// The table is created on first use, so a module can install its queries during static
// initialization whatever the order of the files. Count sizes it, so new simulators go before
// Count.
std::array<SimulatorTimeQueries, static_cast<std::size_t>(TimedSimulator::Count)>& installed() {
  static std::array<SimulatorTimeQueries, static_cast<std::size_t>(TimedSimulator::Count)> queries;
  return queries;
}

// Count is not a valid argument: with four simulators the indexes run from 0 to 3.
const SimulatorTimeQueries& queriesOf(TimedSimulator simulator) {
  return installed()[static_cast<std::size_t>(simulator)];
}

// Calling an empty std::function throws, so it is tested first and counts as false.
bool askSimulatorFlag(const std::function<bool()>& query) { return query && query(); }

bool hasTimeSteps(TimedSimulator simulator) { return askSimulatorFlag(queriesOf(simulator).hasTimeSteps); }

void outputTimes(TimedSimulator simulator, std::vector<double>& times) {
  // Cleared first, so that without a query the caller gets an empty list and not its old contents.
  times.clear();
  if (const auto& query = queriesOf(simulator).outputTimes) query(times);
}

bool referenceDate(TimedSimulator simulator, EDate& date) {
  const auto& query = queriesOf(simulator).referenceDate;
  // Without a query the date is not written, so callers must look at the result before using it.
  return query && query(date);
}

}  // namespace

// Replaces the whole entry: a query left empty in the new set removes the one installed before.
void smSetSimulatorTimeQueries(TimedSimulator simulator, SimulatorTimeQueries queries) {
  installed()[static_cast<std::size_t>(simulator)] = std::move(queries);
}

void smResetSimulatorTimeQueries() { installed() = {}; }

bool mfSimulationIsTransient() { return hasTimeSteps(TimedSimulator::Modflow); }
void mfGetOutputTimes(std::vector<double>& times) { outputTimes(TimedSimulator::Modflow, times); }
bool mfGetReferenceTime(EDate& date) { return referenceDate(TimedSimulator::Modflow, date); }
bool utchemHasTimeSteps() { return hasTimeSteps(TimedSimulator::Utchem); }
void utchemGetOutputTimes(std::vector<double>& times) { outputTimes(TimedSimulator::Utchem, times); }
bool utchemGetReferenceTime(EDate& date) { return referenceDate(TimedSimulator::Utchem, date); }
bool femwaterExists() { return hasTimeSteps(TimedSimulator::Femwater); }
bool femwaterIsTransient() { return askSimulatorFlag(queriesOf(TimedSimulator::Femwater).isTransient); }
void femwaterGetOutputTimes(std::vector<double>& times) { outputTimes(TimedSimulator::Femwater, times); }
bool femwaterGetReferenceTime(EDate& date) { return referenceDate(TimedSimulator::Femwater, date); }
void art3dGetOutputTimes(std::vector<double>& times) { outputTimes(TimedSimulator::Art3d, times); }
bool art3dGetReferenceDate(EDate& date) { return referenceDate(TimedSimulator::Art3d, date); }
