#pragma once
// The importers of "Transient point data", "Transient arc data" and "Transient polygon data": dated
// values of time-series attributes (such as "Flow rate TS") of the active coverage's features,
// found by name (points also by location), become one date/time series per feature and attribute.
// The series' id goes into the attribute and its constant counterpart (the name less " TS") to 0.
#include <string>

struct ETextImportMapping;

// One entry per feature that rows can reach; in the list of the series made, name holds the
// attribute.
struct transientfeaturerec {
  int id = -1;  // -1: no feature
  int table = 0;  // feature-kind code of the attribute table: 0 points, 2 arcs, 3 polygons
  unsigned char seriesCreated = 0;
  std::string name;
  double x = 0, y = 0;
};

// Each is true when the rows were read to their end, an empty line or the end of the file; false
// when the import did not start or stopped at a bad row (the values of earlier rows stay).
bool daiImportTransientPointData(const std::string& fileName, const ETextImportMapping& mapping);
bool daiImportTransientArcData(const std::string& fileName, const ETextImportMapping& mapping);
// Feature points and polygons by name; the pumping import hands its wells here.
bool daiImportTransientPolyData(const std::string& fileName, const ETextImportMapping& mapping);

// The names the text import driver and the database import call them by.
inline bool daImportTransientPointData(const std::string& fileName, const ETextImportMapping& mapping) {
  return daiImportTransientPointData(fileName, mapping);
}
inline bool daImportTransientArcData(const std::string& fileName, const ETextImportMapping& mapping) {
  return daiImportTransientArcData(fileName, mapping);
}
inline bool daImportTransientPolygonData(const std::string& fileName, const ETextImportMapping& mapping) {
  return daiImportTransientPolyData(fileName, mapping);
}
