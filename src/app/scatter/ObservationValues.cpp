/*
 * Looks up observation names, steady values and series numbers in a coverage's point attribute
 * table, by point id and column name. A failed lookup yields an empty name, 0.0 or -1, so callers
 * get no separate error.
 */
#include "app/scatter/ObservationValues.h"

// Measurement "Head" is read from the column "Obs. Head".
std::string obsMeasurementColumn(const std::string& measurement) { return "Obs. " + measurement; }

int obsPointSeries(const CoveragePoints& coverage, const CoverageFeature& point, const std::string& column) {
  int series = -1;
  if (!coverage.pointAttributes.GetIntValueById(point.id, column, series)) return -1;
  return series;
}

double obsPointValue(const CoveragePoints& coverage, const CoverageFeature& point, const std::string& column) {
  double value = 0.0;
  if (!coverage.pointAttributes.GetDoubleValueById(point.id, column, value)) return 0.0;
  return value;
}

std::string obsPointName(const CoveragePoints& coverage, const CoverageFeature& point) {
  std::string name;
  if (!coverage.pointAttributes.GetStringValueById(point.id, "Name", name)) return {};
  return name;
}
