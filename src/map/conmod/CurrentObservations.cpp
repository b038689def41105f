/*
 * Keeps two installed callables and forwards to them, so that callers need not test whether
 * observation results are present.
 */
#include "map/conmod/CurrentObservations.h"

#include <utility>

namespace {

CurrentMeasurementRoutine& currentRoutine() {
  static CurrentMeasurementRoutine routine;
  return routine;
}

ComputedValuesRoutine& reReadRoutine() {
  static ComputedValuesRoutine routine;
  return routine;
}

}  // namespace

void fcSetCurrentObservationRoutines(CurrentMeasurementRoutine current, ComputedValuesRoutine reRead) {
  currentRoutine() = std::move(current);
  reReadRoutine() = std::move(reRead);
}

CurrentMeasurement fcGetCurrentMeasurement(const coveragerec* coverage) {
  // Calling an empty std::function throws, hence the test. The default measurement has index -1,
  // which in turn makes fcReReadComputedValues do nothing.
  return currentRoutine() ? currentRoutine()(coverage) : CurrentMeasurement{};
}

void fcReReadComputedValues(const coveragerec* coverage, const CurrentMeasurement& measurement,
                            const std::vector<fpointrec*>& points) {
  if (reReadRoutine() && measurement.index >= 0 && !points.empty()) reReadRoutine()(coverage, measurement, points);
}
