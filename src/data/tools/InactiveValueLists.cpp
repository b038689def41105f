/*
 * Collects the distinct values of flagged-off entries into two lists at construction, one for the
 * current step and one for the whole dataset. The row edits then change whichever list is shown
 * and leave the other as it was. Rows count from 1, and a single current row serves both lists.
 */
#include "data/tools/InactiveValueLists.h"

#include <algorithm>
#include <set>

#include "data/DataSet.h"

std::vector<float> fnCollectInactiveValues(functionrec& dataset, int numValues, bool allSteps) {
  std::set<float> found;
  std::vector<float> values;
  std::vector<unsigned char> flags;
  const int current = std::max(dataset.GetCurrentTimestep(), 0);
  const int first = allSteps ? 0 : current;
  const int last = allSteps ? dataset.GetNumTimesteps() - 1 : current;
  for (int step = first; step <= last; ++step) {
    if (!dataset.GetScalarValues(step, values, flags) || flags.empty()) continue;
    // The shortest of values, flags and requested count bounds the scan; a negative count scans
    // nothing.
    const std::size_t n = std::min({values.size(), flags.size(), static_cast<std::size_t>(std::max(numValues, 0))});
    for (std::size_t i = 0; i < n; ++i)
      if (flags[i] == 0) found.insert(values[i]);
  }
  return {found.begin(), found.end()};
}

EInactiveValueLists::EInactiveValueLists(functionrec& dataset, int numValues)
    : m_current(fnCollectInactiveValues(dataset, numValues, false)),
      m_all(fnCollectInactiveValues(dataset, numValues, true)) {}

void EInactiveValueLists::Insert() {
  std::vector<float>& list = shown();
  if (m_currentRow < 1) m_currentRow = 1;
  // A row past the end appends: row 9 in a list of 3 inserts at index 3.
  const std::size_t at = std::min(static_cast<std::size_t>(m_currentRow - 1), list.size());
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), 0.0f);
}

void EInactiveValueLists::Delete() {
  std::vector<float>& list = shown();
  if (m_currentRow < 1 || m_currentRow > static_cast<int>(list.size())) return;
  list.erase(list.begin() + (m_currentRow - 1));
  --m_currentRow;
  // Deleting row 1 of 3 gives row 0, which is put back to 1.
  if (m_currentRow == 0 && !list.empty()) m_currentRow = 1;
}

void EInactiveValueLists::SetValue(int row, float value) {
  std::vector<float>& list = shown();
  if (row >= 1 && row <= static_cast<int>(list.size())) list[row - 1] = value;
}
