/*
 * Reads attribute columns through one set of fallbacks, so callers need not check whether a value
 * exists; the arc-end reader builds on the single-value readers.
 */
#include "models/wash123d/maptowash/WashFeatureValues.h"

#include "map/conmod/CovAtts.h"
#include "models/wash123d/WashBcStore.h"
#include "plots/series/XYSeries.h"

std::string fmiTextValue(const ECovAtts& atts, int kind, int id, const std::string& column) {
  std::string text;
  atts.GetStringValue(kind, id, column, text);
  return text;
}

double fmiDoubleValue(const ECovAtts& atts, int kind, int id, const std::string& column, double fallback) {
  double value = fallback;
  // The fallback is returned explicitly, so a failed read cannot leak a partly set value.
  return atts.GetDoubleValue(kind, id, column, value) ? value : fallback;
}

int fmiIntValue(const ECovAtts& atts, int kind, int id, const std::string& column, int fallback) {
  int value = fallback;
  return atts.GetIntValue(kind, id, column, value) ? value : fallback;
}

FmArcEnds fmiReadArcEnds(const ECovAtts& atts, int arcId, const std::string& valueName) {
  FmArcEnds ends;
  for (int end = 0; end < 2; ++end) {
    // For "Stage" the second end reads "Node2 Stage" and "Node2 Stage TS".
    const std::string column = (end == 0 ? "Node1 " : "Node2 ") + valueName;
    ends.value[end] = fmiDoubleValue(atts, FK_ARC, arcId, column);
    ends.series[end] = fmiIntValue(atts, FK_ARC, arcId, column + " TS");
  }
  return ends;
}

int fmiSharedCurve(int seriesId, const char* list) {
  // Passing true asks for reuse of an equal curve; -1 never reaches the copy.
  return seriesId == -1 ? -1 : xyCopySeriesToList(list, seriesId, true);
}
