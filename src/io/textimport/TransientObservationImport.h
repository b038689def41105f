#pragma once
// The importer of "Transient observation data": dated measurements of the observation points of
// the active coverage, matched by "Point ID" or "Point Name", become one date/time series per point
// and measurement, its id held in the point's attribute named like the measurement.
#include <string>

struct ETextImportMapping;

// True when the rows were read to their end, an empty line or the end of the file; false when the
// import did not start or stopped at a bad row (the values of earlier rows stay).
bool daiImportTransientObsData(const std::string& fileName, const ETextImportMapping& mapping);
// The name the text import driver and the database import call it by.
inline bool daImportTransientObservationData(const std::string& fileName, const ETextImportMapping& mapping) {
  return daiImportTransientObsData(fileName, mapping);
}
