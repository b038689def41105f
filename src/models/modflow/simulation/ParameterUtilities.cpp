/*
 * Answers small questions from the current simulation, its flow package records and the grid, and
 * holds the lookup of array sets by name.
 */
#include "models/modflow/simulation/ParameterUtilities.h"

#include <algorithm>
#include <cctype>

#include "geom/grid/GridQueries.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

constexpr double kNoDryCellHead = -888.0;
constexpr int kStartingHeads = 11;

// Names of different length are never equal, as both ends are given to std::equal. The unsigned
// char parameters keep std::tolower within its valid range.
bool sameNameInAnyCase(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

}  // namespace

// Multiplies the top k factors, then divides by k!: for 5 and 2, 4 * 5 / 2 = 10. With k = 0
// neither loop runs and the result is 1.
double mfBinomial(int n, int k) {
  double value = 1.0;
  for (int i = n - k + 1; i <= n; ++i) value *= i;
  for (int i = 2; i <= k; ++i) value /= i;
  return value;
}

double mfGetDryCellHead() {
  const EMfSimulation* simulation = mfSimulation().get();
  if (!simulation || simulation->UsesLPF() || !simulation->UsesHUF())
    return mfBcfRecord() ? mfBcfRecord()->dryCellHead : kNoDryCellHead;
  const mfhufrec* huf = mfGetHUFData();
  return huf ? huf->dryCellHead : kNoDryCellHead;
}

void mfGetCellValuesOfKind(int kind, std::vector<double>& values) {
  if (!mfSimulation()) return;
  values.clear();
  if (kind == kStartingHeads) mfGetCellRealValues(kind, values);
}

void mfFillLayerTable(double value, mfmatrix& table) {
  int rows = 0, columns = 0, layers = 0;
  geGet3DGridDimensions(&rows, &columns, &layers);
  // Negative dimensions count as 0, which would otherwise become huge sizes in the cast.
  table.assign(static_cast<size_t>(std::max(rows, 0)), std::vector<double>(static_cast<size_t>(std::max(columns, 0)), value));
}

// Takes the first match; without one, set keeps its contents.
bool EMfSimulation::FindArraySet(const std::string& setName, mfarrayset& set) const {
  const auto found = std::find_if(arraySets.begin(), arraySets.end(),
                                  [&](const mfarrayset& s) { return sameNameInAnyCase(s.name, setName); });
  if (found == arraySets.end()) return false;
  set = *found;
  return true;
}
