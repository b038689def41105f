/*
 * Replaces the starting heads of cells with a positive IBOUND by the last heads of a binary head
 * file. The cell array is written back in one call at the end, after every check has passed, so an
 * early return leaves it as it was.
 */
#include "models/modflow/runs/ForwardHeads.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "data/DataSet.h"
#include "models/modflow/HeadFileReader.h"
#include "models/modflow/simulation/CellArrays.h"

bool mfUseHeadsAsStartingHeads(const std::string& headFile) {
  // The file is closed on every return; fclose is not called for a null handle.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(headFile.c_str(), "rb"), &std::fclose);
  if (!file) return false;
  functionrec* heads = mfReadModflowScalarFile(file.get(), headFile, nullptr, DATASET_NONE, -1, nullptr);
  if (!heads) return false;
  std::vector<float> values;
  std::vector<unsigned char> active;
  if (!heads->GetScalarValues(heads->GetNumTimesteps() - 1, values, active)) return false;
  std::vector<int32_t> ibound;
  std::vector<double> starting;
  mfGetIboundVector(ibound);
  mfGetCellRealValues(11, starting);
  // The loop uses one index for all three arrays, so their lengths must agree.
  if (ibound.size() != values.size() || starting.size() != values.size()) return false;
  for (size_t cell = 0; cell < values.size(); ++cell)
    if (ibound[cell] >= 1) starting[cell] = values[cell];
  mfSetCellRealValues(11, starting);
  return true;
}
