/*
 * Small helpers that pass cell values to the current simulation's data and number items that share
 * a key.
 */
#include "models/modflow/simulation/SimulationDataHelpers.h"

#include <algorithm>

#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/Simulation.h"

int mfApplyIboundVector(const std::vector<int32_t>& ibound) {
  if (!mfSimulation()) return 0;
  mfSetCellIbounds(ibound);
  return 1;
}

bool mfHasSimulationDataset() { return mfSimulation() && mfSimulation()->HasZoneBudgetIds(); }

bool mfSetSimulationDatasetValue(int value, int cellIndex) {
  if (!mfHasSimulationDataset()) return false;
  const float stored = static_cast<float>(value);
  // Data are addressed from 1 here, so cell index 0 writes datum 1 of the first data set.
  return mfSimulation()->datasets->head()->SetScalarDatum(0, cellIndex + 1, &stored, 1, nullptr);
}

// The item gets one more than the largest number among the items listed under its key, or 0 when
// none are. With items 0 and 1 under one key and numbers 0 and -1, item 1 gets 1.
void mfNumberWithinKey(const std::multimap<int, int>& itemsByKey, const std::vector<int>& keys, int item,
                       std::vector<int>& numbers) {
  const int key = keys.at(static_cast<std::size_t>(item));
  numbers.at(static_cast<std::size_t>(item));
  int largest = -1;
  const auto [first, last] = itemsByKey.equal_range(key);
  for (auto it = first; it != last; ++it) largest = std::max(largest, numbers.at(static_cast<std::size_t>(it->second)));
  numbers[static_cast<std::size_t>(item)] = largest + 1;
}
