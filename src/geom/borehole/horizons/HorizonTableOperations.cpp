// The editing, tidying and scoring operations that the Horizons editor and the optimiser share.
// Every operation leaves each column with exactly one cell per row, failed or not.
#include <algorithm>
#include <cmath>
#include <limits>

#include "geom/borehole/Borehole.h"
#include "geom/borehole/horizons/HorizonTable.h"

// Recomputes each row's status and agreed HGU from the cells, leaving out the last row. A row with
// two different HGUs becomes invalid and loses its HGU; one with no filled cell stays valid with
// HGU -1, which is how Tidy recognises a row to delete. Rows below the window are still marked but
// do not make the result false. rowHgus is only added to, so the caller passes it empty to get
// this table's HGUs alone.
bool EHorizonTable::Validate(std::vector<std::set<int>>* rowHgus, int window) {
  const int n = RowCount();
  if (window == -1) window = n - 1;
  bool result = true;
  for (int i = 0; i < n - 1; ++i) {
    if (rows[i].value != HT_ROW_BOTTOM) rows[i].value = HT_ROW_VALID;
    rows[i].hguId = -1;
  }
  for (const EHorizonColumn& column : columns) {
    for (int i = 0; i < n - 1; ++i) {
      const EHorizonCell& cell = column.cells[i];
      EHorizonCell& row = rows[i];
      if (rowHgus) {
        if (static_cast<int>(rowHgus->size()) <= i) rowHgus->resize(i + 1);
        if (!cell.IsEmpty()) (*rowHgus)[i].insert(cell.hguId);
      }
      if (row.horizonId == HT_BOTTOM_MARKER) {
        row.value = HT_ROW_BOTTOM;
      } else if (row.value != HT_ROW_INVALID && !cell.IsEmpty()) {
        if (row.hguId == -1) {
          row.hguId = cell.hguId;
        } else if (row.hguId != cell.hguId) {
          row.hguId = -1;
          row.value = HT_ROW_INVALID;
          if (i <= window) result = false;
        }
      }
    }
  }
  return result;
}

// Works from the row HGUs that the last Validate left. After a merge or deletion the index stays
// put, because another row has moved into its place: with HGUs 3, 3, 5 the first row is merged
// into the second, and the result is then compared with 5.
int EHorizonTable::Tidy() {
  for (int i = 0; i < RowCount() - 1;) {
    const int h = rows[i].hguId;
    bool changed = false;
    if (h == rows[i + 1].hguId && h != -1)
      changed = MergeRowDown(i);
    else if (h == -1 && rows[i].value == HT_ROW_VALID)
      changed = DeleteRows(i, 1);
    if (!changed) ++i;
  }
  const int n = RowCount();
  // All IDs are zeroed first, since SetRowId refuses an ID that another row still holds. With four
  // rows the IDs then become 3, 2, 1 from the top, and the bottom row keeps its own.
  for (int i = 0; i < n - 1; ++i) SetRowId(i, 0);
  for (int i = 0; i < n - 1; ++i) SetRowId(i, n - 1 - i);
  valid = 0;
  return n - 1;
}

// Zero may repeat but another ID must be new to the table, so setting a row's present nonzero ID
// also fails. Empty cells are left alone, as their ID is what marks them empty.
bool EHorizonTable::SetRowId(int row, int id) {
  if (row < 0 || row >= RowCount() || id == HT_EMPTY_ID) return false;
  if (id != 0 && std::any_of(rows.begin(), rows.end(), [id](const EHorizonCell& r) { return r.horizonId == id; }))
    return false;
  for (EHorizonColumn& column : columns)
    if (!column.cells[row].IsEmpty()) column.cells[row].horizonId = id;
  rows[row].horizonId = id;
  return true;
}

bool EHorizonTable::InsertRows(int index, int count) {
  if (index < 0 || count < 0 || index > RowCount()) return false;
  for (EHorizonColumn& column : columns) {
    // An empty cell carries the HGU of the cell above it.
    const int hgu = index > 0 ? column.cells[index - 1].hguId : -1;
    column.cells.insert(column.cells.begin() + index, count, EHorizonCell::Empty(hgu));
  }
  rows.insert(rows.begin() + index, count, EHorizonCell::NewRow());
  valid = 0;
  return true;
}

bool EHorizonTable::DeleteRows(int index, int count) {
  if (count < 0 || index < 0 || index + count > RowCount()) return false;
  // Every column is checked before anything is erased, so a refusal leaves the table whole.
  for (const EHorizonColumn& column : columns)
    for (int i = index; i < index + count; ++i)
      if (!column.cells[i].IsEmpty()) return false;
  for (EHorizonColumn& column : columns)
    column.cells.erase(column.cells.begin() + index, column.cells.begin() + index + count);
  rows.erase(rows.begin() + index, rows.begin() + index + count);
  valid = 0;
  return true;
}

std::vector<int> EHorizonTable::GroupColumns(int row, int first, int last) const {
  std::set<int> result;
  std::set<int> groupIds;
  const int columnCount = static_cast<int>(columns.size());
  if (row < 0 || row >= RowCount()) return {};
  // A last below first, such as the -1 the move methods pass, selects the first column alone; the
  // columns tied to it by a group are added afterwards.
  for (int j = std::max(first, 0); j <= std::max(first, last) && j < columnCount; ++j) {
    result.insert(j);
    if (columns[j].cells[row].group != -1) groupIds.insert(columns[j].cells[row].group);
  }
  if (!groupIds.empty())
    for (int j = 0; j < columnCount; ++j)
      if (groupIds.count(columns[j].cells[row].group)) result.insert(j);
  return {result.begin(), result.end()};
}

// Moves the cell up one row, pushing filled cells above it ahead and taking along the cells of its
// group. On return row is the row the cell left, renumbered if a row was inserted at the top. With
// noInsert, a cell in the top row or tied to another column is refused, but cells above may
// already have moved by then.
bool EHorizonTable::MoveCellUp(int& column, int& row, bool noInsert) {
  if (column < 0 || row < 0 || column >= static_cast<int>(columns.size()) || row >= RowCount()) return false;
  if (Cell(column, row).IsEmpty()) return false;
  if (row == 0) {
    if (noInsert) return false;
    InsertRows(0, 1);
    row = 1;
  }
  if (!Cell(column, row - 1).IsEmpty()) {
    int aboveColumn = column, aboveRow = row - 1;
    if (!MoveCellUp(aboveColumn, aboveRow, noInsert)) return false;
    // Inserting a row at the top shifts this cell too. For cells in rows 0 and 1, the upper one is
    // renumbered to 1 and moves to 0, so this one is now in row 2.
    row = aboveRow + 1;
  }
  std::vector<int> tied = GroupColumns(row, column, -1);
  if (noInsert && tied.size() >= 2) return false;
  EHorizonCell& cell = Cell(column, row);
  Cell(column, row - 1) = cell;
  cell = EHorizonCell::Empty(cell.hguId);
  for (std::size_t k = 0; k < tied.size();) {
    if (tied[k] == column) {
      ++k;
      continue;
    }
    int otherColumn = tied[k], otherRow = row;
    if (!MoveCellUp(otherColumn, otherRow, noInsert)) return false;
    row = otherRow;
    // The call above also moved the rest of the group, so the list is read again to avoid moving a
    // cell twice.
    tied = GroupColumns(row, column, -1);
    k = 0;
  }
  return true;
}

bool EHorizonTable::MoveCellDown(int column, int row, bool noInsert) {
  if (column < 0 || row < 0 || column >= static_cast<int>(columns.size()) || row >= RowCount()) return false;
  if (Cell(column, row).IsEmpty()) return false;
  // A new row goes in above the bottom row, so a contact is not pushed into it. Inserting below
  // the cell leaves its own row number unchanged, which is why row is passed by value here.
  if (row == RowCount() - 1 || rows[row + 1].value == HT_ROW_BOTTOM) {
    if (noInsert) return false;
    InsertRows(row + 1, 1);
  } else if (!Cell(column, row + 1).IsEmpty()) {
    if (!MoveCellDown(column, row + 1, noInsert)) return false;
  }
  std::vector<int> tied = GroupColumns(row, column, -1);
  if (noInsert && tied.size() >= 2) return false;
  EHorizonCell& cell = Cell(column, row);
  Cell(column, row + 1) = cell;
  // The vacated cell now lies above the contact that left, so it takes its HGU from the cell
  // above.
  cell = EHorizonCell::Empty(row > 0 ? Cell(column, row - 1).hguId : -1);
  for (std::size_t k = 0; k < tied.size();) {
    if (tied[k] == column) {
      ++k;
      continue;
    }
    if (!MoveCellDown(tied[k], row, noInsert)) return false;
    tied = GroupColumns(row, column, -1);
    k = 0;
  }
  return true;
}

bool EHorizonTable::MergeRowDown(int row) {
  if (row < 0 || row >= RowCount()) return false;
  bool moved = false;
  for (int j = 0; j < static_cast<int>(columns.size()); ++j)
    if (!Cell(j, row).IsEmpty() && MoveCellDown(j, row, false)) moved = true;
  if (moved) valid = 0;
  // DeleteRows refuses while a cell remains in the row, so a cell that could not move keeps the
  // row in place.
  const bool deleted = DeleteRows(row, 1);
  return moved && deleted;
}

bool EHorizonTable::MergeRowUp(int row) {
  if (row < 0 || row >= RowCount()) return false;
  bool moved = false;
  for (int j = 0; j < static_cast<int>(columns.size()); ++j) {
    if (Cell(j, row).IsEmpty()) continue;
    int column = j, at = row;
    if (MoveCellUp(column, at, true)) moved = true;
  }
  if (moved || DeleteRows(row, 1)) {
    valid = 0;
    return true;
  }
  valid = 1;
  return false;
}

bool EHorizonTable::Compact() {
  const int last = RowCount() - 2;
  // Goes from the row above the bottom one upwards, so deleting a row does not shift those still
  // to come. Cells rise without regard to HGU, which can leave rows mixed for the optimiser to
  // settle.
  for (int i = last; i >= 1; --i) MergeRowUp(i);
  // MergeRowUp does not delete a row it has just emptied; Validate gives such a row HGU -1 and
  // Tidy then removes it.
  Validate();
  Tidy();
  return true;
}

bool EHorizonTable::PushDownOtherHgus(int column, int row, bool useRowHgu) {
  if (row < 0 || row >= RowCount()) return false;
  int h;
  if (useRowHgu) {
    h = rows[row].hguId;
  } else {
    if (column < 0 || column >= static_cast<int>(columns.size()) || Cell(column, row).IsEmpty()) return false;
    h = Cell(column, row).hguId;
  }
  if (h == -1) return false;
  for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
    if (Cell(i, row).IsEmpty() || Cell(i, row).hguId == h) continue;
    MoveCellDown(i, row, false);
    valid = 0;
  }
  return true;
}

// Compares the HGUs of the rows alone, so tables that place their contacts differently can still
// match.
bool EHorizonTable::SameLayout(const EHorizonTable& other) const {
  if (boreholes.size() != other.boreholes.size() || columns.size() != other.columns.size() ||
      rows.size() != other.rows.size())
    return false;
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].hguId != other.rows[i].hguId) return false;
  return true;
}

void EHorizonTable::Evaluate(EAutoHorSettings& settings, int window) {
  const int n = RowCount();
  // With 4 columns and 6 rows this is 23; for a fixed set of boreholes it changes with the row
  // count alone.
  settings.gaps = static_cast<int>(columns.size()) * n - 1;
  settings.ComputeSlopes(columns);
  if (window == -1) window = n - 2;
  settings.evalValid = 1;
  error = settings.slopeWeight * settings.slopes + settings.gaps * settings.gapWeight;
  for (int i = 0; i < n; ++i) {
    if (rows[i].value != HT_ROW_INVALID) continue;
    settings.evalValid = 0;
    // An invalid row below the window clears evalValid but leaves the error finite, so partial
    // tables can be ranked before their lower rows are settled.
    if (i <= window) error = std::numeric_limits<double>::max();
  }
}

namespace {

// The borehole's column, looked at first where it was last found; the hint follows the column.
const EHorizonColumn* findColumn(const std::vector<EHorizonColumn>& columns, const boreholerec* hole, int& hint) {
  const int count = static_cast<int>(columns.size());
  if (hint >= 0 && hint < count && columns[hint].borehole == hole) return &columns[hint];
  for (int j = 0; j < count; ++j)
    if (columns[j].borehole == hole) return &columns[hint = j];
  return nullptr;
}

// The elevation of the cell, or of the first filled cell below it above the bottom row; false when
// there is none.
bool elevationAtOrBelow(const EHorizonColumn& column, int row, int lastRow, double& z) {
  for (int i = row; i <= lastRow; ++i) {
    if (column.cells[i].IsEmpty()) continue;
    z = column.cells[i].value;
    return true;
  }
  return false;
}

}  // namespace

void EAutoHorSettings::ComputeSlopes(const std::vector<EHorizonColumn>& columns) {
  // The slope is a divisor below, so it is kept above zero.
  if (averageSlope < 1e-6) averageSlope = 1e-6;
  slopes = 0.0;
  for (EAutoHorPair& pair : pairs) {
    const EHorizonColumn* a = findColumn(columns, pair.boreholeA, pair.columnA);
    const EHorizonColumn* b = findColumn(columns, pair.boreholeB, pair.columnB);
    if (!a || !b) continue;
    const int lastRow = static_cast<int>(a->cells.size()) - 2;
    double sum = 0.0;
    int k = 0;
    for (int i = 0; i <= lastRow; ++i) {
      if (a->cells[i].IsEmpty() && b->cells[i].IsEmpty()) continue;
      double zA, zB;
      // Where one column has no contact in the row, its next contact below stands in. If only the
      // bottom row is left, the row is skipped and does not count in the pair's mean.
      if (!elevationAtOrBelow(*a, i, lastRow, zA) || !elevationAtOrBelow(*b, i, lastRow, zB)) continue;
      double d = zA - zB;
      // Compares depths below the borehole tops instead of elevations: tops at 100 and 80 with
      // contacts at 90 and 72 give 10 - 8 = 2, where the elevations differ by 18.
      if (slopeFromTips) d = (pair.boreholeA->top.z - zA) - (pair.boreholeB->top.z - zB);
      // A difference of 2 over a distance of 100 with an average slope of 0.01 adds 2 to the sum.
      sum += std::fabs(d) / pair.distance / averageSlope;
      ++k;
    }
    if (k > 0) slopes += sum / k;
  }
}
