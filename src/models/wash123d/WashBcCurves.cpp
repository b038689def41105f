/*
 * Hands out curve numbers while the cards are written and afterwards writes the curves behind
 * them, so Settle has to see every condition before wsiWriteBcCurves runs.
 */
#include "models/wash123d/WashBcCurves.h"

#include "core/files/CardFiles.h"
#include "data/series/XYSeriesFiles.h"
#include "plots/series/XYSeries.h"

int EWsBcCurves::Settle(int curveId, double value) {
  if (curveId != -1) {
    seriesIds.insert(curveId);
    return curveId;
  }
  const auto [at, added] = constantCurves.try_emplace(value, 0);
  // The counter rises only for a new value: from 10500, 2.5 gets 10501, a second 2.5 the same, and
  // 3.0 then 10502.
  if (added) at->second = ++curveCounter;
  return at->second;
}

int wsFirstCurveCounter() { return xyGetLastSeriesId() + 10000; }

bool wsiWriteBcCurves(std::FILE* file, const EWsBcCurves& curves, double totalTime) {
  if (!file) return false;
  for (int id : curves.seriesIds) xyWriteSeriesById(file, id);
  const int points = totalTime > 0.0 ? 2 : 1;
  for (const auto& [value, id] : curves.constantCurves) {
    const std::string text = daFormatCardReal(value);
    std::fprintf(file, "XYS %d %d curve_%d\n", id, points, id);
    std::fprintf(file, "0.0 %s\n", text.c_str());
    if (points == 2) std::fprintf(file, "%s %s\n", daFormatCardReal(totalTime).c_str(), text.c_str());
  }
  return true;
}
