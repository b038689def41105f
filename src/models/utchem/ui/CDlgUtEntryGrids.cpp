/*
 * Keeps a left grid of items and a right grid of the current item's entries in step with lists
 * owned by a derived class, which it reaches only through virtual methods. The grids are filled in
 * OnInitDialog, since those methods belong to the derived class and can't be used while this
 * constructor runs. Clicks and grid notices lead to MakeCurrent, which changes m_current and has
 * RebuildRight write the right grid afresh. m_current and m_selected are 0-based with -1 for none,
 * while grid rows are 1-based below a header row.
 */
#include "models/utchem/ui/CDlgUtEntryGrids.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QVBoxLayout>
#include <memory>

#include "models/utchem/ui/UtchemSheetNumbers.h"
#include "models/utchem/ui/UtchemSpeciesPicker.h"
#include "models/utchem/ui/UtchemSpeciesTable.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/KitControl.h"

namespace {

constexpr int IDD_CHEMICAL_SPECIES = 1429;
constexpr int kNumberWidth = 28, kMinimumWidth = 80;

void setRealColumn(CSpreadSheetZELT* grid, int column) {
  auto kind = std::make_unique<SpreadSheetCellKind>();
  kind->column = column;
  kind->kind = SHEET_REAL;
  grid->SetColumnKind(std::move(kind));
}

// Row 0 holds the headers and column 0 the row numbers; both are fixed, so data starts at row 1,
// column 1.
void newGrid(CSpreadSheetZELT* grid, int columns) {
  grid->SetColumnCount(columns);
  grid->SetRowCount(1);
  grid->SetFixedRowCount(1);
  grid->SetFixedColumnCount(1);
}

// The number column has a set width. The others fit their text but stay at least kMinimumWidth
// wide, so an empty column can still be used.
void fitColumns(CSpreadSheetZELT* grid) {
  grid->SetColumnWidth(0, kNumberWidth);
  for (int c = 1; c < grid->GetColumnCount(); ++c) {
    grid->resizeColumnToContents(c);
    if (grid->columnWidth(c) < kMinimumWidth) grid->SetColumnWidth(c, kMinimumWidth);
  }
}

// Tests a 1-based grid row against a list length. With count 3, rows 1 to 3 pass; the header row 0
// and the row -1 of an invalid model index fail, as does any row when the list is empty.
bool inside(int row, int count) { return row >= 1 && row <= count; }

}  // namespace

// leftHeaders leaves out the number column, so one header gives two left columns and no real
// column, and three headers give four with columns 2 and 3 real.
CDlgUtEntryGrids::CDlgUtEntryGrids(const std::string& title, const std::vector<std::string>& leftHeaders,
                                   int rightNumbers, QWidget* parent)
    : CDialogZELT(IDD_CHEMICAL_SPECIES, parent),
      m_left(new CSpreadSheetZELT(this)),
      m_right(new CSpreadSheetZELT(this)),
      m_delete(new CButtonZELT("Delete", IDC_DELETE, this)),
      m_leftColumns(static_cast<int>(leftHeaders.size()) + 1),
      m_rightNumbers(rightNumbers) {
  setWindowTitle(QString::fromStdString(title));
  m_nFlags |= 0x1;
  setKitControlId(m_left, IDC_LEFT_GRID);
  setKitControlId(m_right, IDC_RIGHT_GRID);
  newGrid(m_left, m_leftColumns);
  for (int c = 1; c < m_leftColumns; ++c) {
    m_left->SetItemText(0, c, leftHeaders[c - 1]);
    if (c >= 2) setRealColumn(m_left, c);
  }
  newGrid(m_right, 2 + m_rightNumbers);
  for (int c = 2; c < 2 + m_rightNumbers; ++c) setRealColumn(m_right, c);
  auto* add = new CButtonZELT("Add", IDC_ADD, this);
  connect(add, &QPushButton::clicked, this, [this] { OnAdd(); });
  connect(m_delete, &QPushButton::clicked, this, [this] { OnDelete(); });
  // A click or a move to another row names that row, as the grid's notices do.
  connect(m_left->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& index) { MakeCurrent(index.row()); });
  // Only the selection is remembered here. A header row or an invalid index leaves the old one, so
  // the entry last picked stays the target of Add and Delete.
  connect(m_right->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& index) {
    if (inside(index.row(), EntryCount())) m_selected = index.row() - 1;
  });
  auto* grids = new QHBoxLayout;
  grids->addWidget(m_left);
  grids->addWidget(m_right, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(add);
  buttons->addWidget(m_delete);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grids, 1);
  layout->addLayout(buttons);
  layout->addLayout(kitHelpOkCancelRow(this));
}

bool CDlgUtEntryGrids::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  FillLeft();
  // Cleared so that MakeCurrent(1) can't return early as "already current". With no items it still
  // returns, m_current stays -1, and the next line then empties and disables the right side.
  m_current = -1;
  MakeCurrent(1);
  if (m_current < 0) RebuildRight();
  return result;
}

void CDlgUtEntryGrids::FillLeft() {
  const int n = ItemCount();
  m_left->SetRowCount(n + 1);
  for (int item = 0; item < n; ++item) {
    m_left->SetItemText(item + 1, 0, std::to_string(item + 1));
    const std::vector<std::string> cells = ItemCells(item);
    // An item may supply fewer cells than there are columns; the remaining cells are not written.
    for (int c = 1; c < m_leftColumns && c - 1 < static_cast<int>(cells.size()); ++c)
      m_left->SetItemText(item + 1, c, cells[c - 1]);
    // The name cell is read-only; the flag is added to the cell's other state bits.
    m_left->SetItemState(item + 1, 1, m_left->GetItemState(item + 1, 1) | CELL_READONLY);
  }
  fitColumns(m_left);
  chMarkCurrentRow(m_left, 0, m_current + 1);
}

void CDlgUtEntryGrids::MakeCurrent(int row) {
  if (!inside(row, ItemCount()) || row - 1 == m_current) return;
  m_current = row - 1;
  chMarkCurrentRow(m_left, 0, m_current + 1);
  RebuildRight();
}

// Safe to call with no current item: n is then 0 and neither EntryCount nor EntryHeader is asked.
// Number k of an entry goes to column k + 2, after the row number and the name, so the second
// number of the first entry lands in row 1, column 3.
void CDlgUtEntryGrids::RebuildRight() {
  const int n = m_current < 0 ? 0 : EntryCount();
  m_right->SetRowCount(n + 1);
  m_right->SetItemText(0, 1, m_current < 0 ? std::string() : EntryHeader());
  const std::vector<std::string> headers = NumberHeaders();
  for (int c = 0; c < m_rightNumbers && c < static_cast<int>(headers.size()); ++c)
    m_right->SetItemText(0, c + 2, headers[c]);
  for (int entry = 0; entry < n; ++entry) {
    m_right->SetItemText(entry + 1, 0, std::to_string(entry + 1));
    m_right->SetItemText(entry + 1, 1, EntryName(entry));
    m_right->SetItemState(entry + 1, 1, m_right->GetItemState(entry + 1, 1) | CELL_READONLY);
    const std::vector<double> numbers = EntryNumbers(entry);
    for (int k = 0; k < m_rightNumbers && k < static_cast<int>(numbers.size()); ++k)
      m_right->SetItemText(entry + 1, k + 2, chSheetReal(numbers[k]));
  }
  fitColumns(m_right);
  m_right->setEnabled(n > 0);
  m_delete->setEnabled(n > 0);
  m_right->Refresh();
}

int CDlgUtEntryGrids::OnGridNotify(QWidget* grid, int code, int row, int column) {
  if (grid == m_left && inside(row, ItemCount())) {
    // EndItemEdit runs only for a finished edit, and before MakeCurrent, so the right grid is
    // rebuilt from the value just stored when the row changes. A refused edit still makes its row
    // current, then returns -1.
    const bool kept = code != GRID_END_EDIT || EndItemEdit(row - 1, column, m_left->GetItemText(row, column));
    MakeCurrent(row);
    if (!kept) return -1;
  } else if (grid == m_right && m_current >= 0 && inside(row, EntryCount())) {
    m_selected = row - 1;
    if (code == GRID_END_EDIT) return endRightEdit(row, column) ? 0 : -1;
  }
  return 0;
}

bool CDlgUtEntryGrids::endRightEdit(int row, int column) {
  // The inverse of the k + 2 in RebuildRight: column 3 gives n = 1. Columns 0 and 1 give a
  // negative n and are accepted without storing anything.
  const int n = column - 2;
  if (n < 0 || n >= m_rightNumbers) return true;
  double value = 0.0;
  if (!chReadSheetReal(m_right->GetItemText(row, column), value)) return false;
  SetEntryNumber(row - 1, n, value);
  return true;
}

void CDlgUtEntryGrids::OnAdd() {
  if (m_current < 0) return;
  // With nothing selected the new entry goes to position 0, which also works for an empty list.
  if (m_selected < 0) m_selected = 0;
  chspeciesref species;
  if (chSelectSpecies(species)) InsertEntry(m_selected, species);
  RebuildRight();
}

void CDlgUtEntryGrids::OnDelete() {
  // The selection is checked against the present count, because it outlives a change of item and
  // the new item may have fewer entries.
  if (m_current >= 0 && m_selected >= 0 && m_selected < EntryCount()) EraseEntry(m_selected);
  RebuildRight();
}
