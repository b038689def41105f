/*
 * Shows labelled numbers as grid text and turns the text back into numbers on request. Fill sets
 * the row count that the other methods use as their limit, so a table that was never filled stores
 * nothing. Between Fill and Store the grid's text is the only copy of what was typed.
 */
#include "models/mt3d/ui/Seam3dValueTable.h"

#include <algorithm>

#include "base/text/FormatReal.h"
#include "base/text/ScanNumber.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"

namespace {

constexpr int kSeam3dValueTableValueWidth = 95;

}  // namespace

void Seam3dValueTable::Fill(const std::vector<std::string>& labels, const std::vector<double>& values,
                            const std::string& header) {
  m_rows = static_cast<int>(labels.size());
  m_grid->SetColumnCount(2);
  m_grid->SetRowCount(m_rows + 1);
  m_grid->SetFixedRowCount(1);
  m_grid->SetFixedColumnCount(1);
  m_grid->SetItemText(0, 0, "");
  m_grid->SetItemText(0, 1, header);
  for (int r = 1; r <= m_rows; ++r) {
    m_grid->SetItemText(r, 0, labels[static_cast<std::size_t>(r - 1)]);
    // Labels decide the number of rows: three labels with the single value 2.5 show 2.5, 0 and 0.
    const double v = static_cast<std::size_t>(r - 1) < values.size() ? values[static_cast<std::size_t>(r - 1)] : 0.0;
    m_grid->SetItemText(r, 1, ouFormatReal(v, -1, 15, 0));
  }
  m_grid->resizeColumnToContents(0);
  m_grid->SetColumnWidth(1, kSeam3dValueTableValueWidth);
  // A units title may be wider than the values.
  m_grid->WidenColumnsToTitles();
  m_grid->resizeRowsToContents();
  m_grid->Refresh();
}

void Seam3dValueTable::OnNotify(int code, int row, int column) {
  if (row < 1 || row > m_rows || column != 1) return;
  double value = 0.0;
  if (code == GRID_BEGIN_EDIT) {
    // Only one text is remembered, so a begin notice must come before the end notice of the same
    // cell.
    m_began = m_grid->GetItemText(row, column);
  } else if (code == GRID_END_EDIT && !Value(row, value)) {
    m_grid->SetItemText(row, column, m_began);
    m_grid->Refresh();
  }
}

bool Seam3dValueTable::Value(int row, double& value) const {
  return row >= 1 && row <= m_rows && scanDouble(m_grid->GetItemText(row, 1), value) == ScanResult::Converted;
}

void Seam3dValueTable::Store(std::vector<double>& values, const std::vector<int>& positions) const {
  for (int r = 1; r <= m_rows; ++r) {
    // With positions {0, 2, 5}, row 3 goes to values[5], or is skipped if the vector has only four
    // values. A non-empty position list needs an entry for every row. A cell without a number
    // leaves its slot unchanged.
    const int slot = positions.empty() ? r - 1 : positions[static_cast<std::size_t>(r - 1)];
    double value = 0.0;
    if (slot >= 0 && static_cast<std::size_t>(slot) < values.size() && Value(r, value))
      values[static_cast<std::size_t>(slot)] = value;
  }
}

void Seam3dValueTable::Store(double* values, int size, const std::vector<int>& positions) const {
  // Working on a copy lets the vector version check slots against size, which must not exceed the
  // real array length.
  std::vector<double> copy(values, values + size);
  Store(copy, positions);
  std::copy(copy.begin(), copy.end(), values);
}
