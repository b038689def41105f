/*
 * Sizes and zero-fills the whole output first, then copies values, so cells missing from short
 * rows keep 0 and values beyond the first row's length are dropped.
 */
#include "base/numerics/TransposeTable.h"

void gnTransposeTable(const std::vector<std::vector<double>>& rows, std::vector<std::vector<double>>& out) {
  if (rows.empty() || rows.front().empty() || &rows == &out) return;
  const std::size_t columns = rows.front().size();
  out.assign(columns, std::vector<double>(rows.size(), 0.0));
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t j = 0; j < columns && j < rows[i].size(); ++j) out[j][i] = rows[i][j];
}
