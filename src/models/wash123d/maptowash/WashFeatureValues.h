#pragma once
// Reading a feature's attribute values for the WASH123D kind mappers: a missing table, row or
// column leaves the default. Arc end values sit in the columns "Node1 <name>" (start node) and
// "Node2 <name>" (end node); a column named "<name> TS" holds a series id, -1 for none.
#include <string>

#include "models/wash123d/WashBcStore.h"

class ECovAtts;

std::string fmiTextValue(const ECovAtts& atts, int kind, int id, const std::string& column);
double fmiDoubleValue(const ECovAtts& atts, int kind, int id, const std::string& column, double fallback = 0.0);
int fmiIntValue(const ECovAtts& atts, int kind, int id, const std::string& column, int fallback = -1);

// The values of an arc's two ends: the constants and the series ids.
struct FmArcEnds {
  double value[2] = {0.0, 0.0};
  int series[2] = {-1, -1};
  // One end a constant, the other a series.
  bool Mixed() const { return (series[0] == -1) != (series[1] == -1); }
};
FmArcEnds fmiReadArcEnds(const ECovAtts& atts, int arcId, const std::string& valueName);

// The copy of the series in the curve list ("WASH123D BC Curve" unless named), an equal one already
// there reused; -1 for -1.
int fmiSharedCurve(int seriesId, const char* list = kWsBcCurveList);
