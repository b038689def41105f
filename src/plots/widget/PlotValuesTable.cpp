/*
 * Turns a plot's number lists into a grid of cell texts. The constructor settles labels and signs
 * on its own copies, and Cells then lays the grid out from them.
 */
#include "plots/widget/PlotValuesTable.h"

#include "base/text/FormatReal.h"

namespace {
constexpr double kMissing = -9999.0;
}

plValuesTable::plValuesTable(const std::vector<std::vector<double>>& xs, const std::vector<std::vector<double>>& ys,
                             const std::vector<std::string>& names, bool negate)
    : x(xs), y(ys), labels(names) {
  if (labels.size() != x.size()) {
    labels.clear();
    for (std::size_t k = 0; k < x.size(); ++k) labels.push_back("Plot " + std::to_string(k + 1));
  }
  // Only the member y is changed, so the caller's lists keep their signs.
  if (!negate) return;
  for (std::vector<double>& list : y)
    for (double& v : list) v = -v;
}

std::vector<std::vector<std::string>> plValuesTable::Cells() const {
  const std::size_t columns = 2 * x.size() + 1;
  std::vector<std::vector<std::string>> rows(PLOT_VALUES_HEADER_ROWS + static_cast<std::size_t>(Points()),
                                             std::vector<std::string>(columns));
  for (std::size_t k = 0; k < x.size(); ++k) {
    // Subset k owns columns 2k+1 and 2k+2: the second subset (k = 1) fills 3 and 4. Its label
    // stands over the x column and the cell beside it stays blank.
    rows[0][2 * k + 1] = labels[k];
    rows[1][2 * k + 1] = xTitle;
    rows[1][2 * k + 2] = yTitle;
  }
  for (int p = 0; p < Points(); ++p) {
    std::vector<std::string>& row = rows[PLOT_VALUES_HEADER_ROWS + static_cast<std::size_t>(p)];
    row[0] = std::to_string(p + 1);
    for (std::size_t k = 0; k < x.size(); ++k) {
      const std::size_t j = static_cast<std::size_t>(p);
      if (j >= x[k].size() || x[k][j] == kMissing) continue;
      row[2 * k + 1] = ouFormatReal(x[k][j], -1, 15, 0);
      // A point without a y still shows its x.
      if (k < y.size() && j < y[k].size()) row[2 * k + 2] = ouFormatReal(y[k][j], -1, 15, 0);
    }
  }
  return rows;
}
