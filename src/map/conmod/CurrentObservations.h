#pragma once
// The measurement of a coverage whose computed values are current, and those values read again at
// the present locations of observation points that were moved. The observation results install both;
// the map cannot reach the solutions itself, and without them nothing is current.
#include <functional>
#include <string>
#include <vector>

class coveragerec;
struct fpointrec;

struct CurrentMeasurement {
  int index = -1;  // -1: none is current
  std::string name, model;
};
using CurrentMeasurementRoutine = std::function<CurrentMeasurement(const coveragerec* coverage)>;
// Writes the measurement's computed column of each point where a value is found.
using ComputedValuesRoutine = std::function<void(const coveragerec* coverage, const CurrentMeasurement& measurement,
                                                 const std::vector<fpointrec*>& points)>;
void fcSetCurrentObservationRoutines(CurrentMeasurementRoutine current, ComputedValuesRoutine reRead);

CurrentMeasurement fcGetCurrentMeasurement(const coveragerec* coverage);
void fcReReadComputedValues(const coveragerec* coverage, const CurrentMeasurement& measurement,
                            const std::vector<fpointrec*>& points);
