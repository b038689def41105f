#pragma once
// The numbers behind a plot as the values table shows them: one x and one y column per subset
// after a point-number column, two header rows (the subset labels above the x columns, then the
// axis titles) and one row per point.
#include <string>
#include <vector>

struct plValuesTable {
  // Copies the lists; labels whose count is not the number of x lists become "Plot <n>"; with
  // negate every y value changes sign.
  plValuesTable(const std::vector<std::vector<double>>& x, const std::vector<std::vector<double>>& y,
                const std::vector<std::string>& labels, bool negate);

  int Subsets() const { return static_cast<int>(x.size()); }
  // The length of the first x list.
  int Points() const { return x.empty() ? 0 : static_cast<int>(x.front().size()); }
  // Rows of cell texts: 2 header rows, then one per point; 2 x subsets + 1 columns. A point whose
  // x is -9999.0 (or that a subset lacks) has empty cells.
  std::vector<std::vector<std::string>> Cells() const;

  std::vector<std::vector<double>> x, y;
  std::vector<std::string> labels;
  std::string xTitle = "x", yTitle = "y";
};

inline constexpr int PLOT_VALUES_HEADER_ROWS = 2;
