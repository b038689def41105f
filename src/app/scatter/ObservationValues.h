#pragma once
// The observed values of a coverage's points as the observation conversion and its dialog read
// them. A point without a row in the point attribute table, or whose cell cannot be read, has no
// observation: no series (-1), a value of 0 and no name.
#include <string>

#include "app/scatter/CoveragePoints.h"

// The column of the measurement's values: "Obs. " and the name.
std::string obsMeasurementColumn(const std::string& measurement);
// The id of the point's XY series in the column, or -1.
int obsPointSeries(const CoveragePoints& coverage, const CoverageFeature& point, const std::string& column);
// The point's observed value in the column, or 0.
double obsPointValue(const CoveragePoints& coverage, const CoverageFeature& point, const std::string& column);
// The point's "Name", or the empty text.
std::string obsPointName(const CoveragePoints& coverage, const CoverageFeature& point);
