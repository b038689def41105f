#pragma once
// The importer of "Observation data ": each row of the mapped table becomes an observation point of
// the active coverage, with its name, layer, observed head and the calibration targets of the
// coverage's measurements.
#include <string>

struct ETextImportMapping;

// True when the rows were read to the end; false when the import did not start or stopped at a bad
// row (the points of earlier rows stay, the bad row's point is removed).
bool daiImportObservationData(const std::string& fileName, const ETextImportMapping& mapping);
// The name the text import driver and the database import call it by.
inline bool daImportObservationData(const std::string& fileName, const ETextImportMapping& mapping) {
  return daiImportObservationData(fileName, mapping);
}
