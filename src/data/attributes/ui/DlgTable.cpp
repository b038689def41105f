/*
 * Maps an attribute table onto a grid and back. At start-up the columns get their cell kinds, the
 * rows are filled, and sizes and cell states follow; afterwards grid notifications lead to
 * OnEndEdit for typed values and to OnCellControl for buttons, check boxes, colours and modes.
 * Grid rows and table rows differ by FirstDataRow(), and the edit handlers use IsAllEdit to choose
 * between one row and the ReceivingRows. XY series live outside the table, so two id lists track
 * the replaced and the made ones until OK or Cancel settles which are deleted.
 */
#include "data/attributes/ui/DlgTable.h"

#include <algorithm>
#include <memory>

#include "base/Messages.h"
#include "base/io/TokenReader.h"
#include "base/text/FormatReal.h"
#include "data/attributes/TinChooser.h"
#include "data/attributes/ui/AttSheet.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeNames.h"
#include "plots/series/XYSeries.h"
#include "data/series/ui/DlgXYSeries.h"
#include "uikit/ControlHints.h"
#include "uikit/sheet/ButtonCells.h"
#include "uikit/sheet/ComboCell.h"
#include "uikit/sheet/CurveCell.h"
#include "uikit/sheet/NumberCells.h"
#include "uikit/sheet/StyleCells.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

constexpr GridColor ALL_ROW_COLOR = gridRgb(255, 255, 160);
// FillRow compares a cell's mode list with these exact texts, so a subclass that supplies its own
// list must spell the modes the same way or their values are not loaded.
constexpr const char* MODE_CONSTANT = "<constant>";
constexpr const char* MODE_TRANSIENT = "<transient>";
constexpr const char* MODE_TIN = "<TIN>";
constexpr int MIN_NUMBER_WIDTH = 80;

// The table dialog's template: the grid over the buttons, Help on the left, OK and Cancel on the right.
constexpr int TEMPLATE_WIDTH = 200, TEMPLATE_HEIGHT = 300, MARGIN = 7, BUTTON_WIDTH = 58, BUTTON_HEIGHT = 24;

// A null cell or one that is no check box counts as unchecked, so callers can pass whatever
// GetCell returns.
int checkState(const CGridCell* cell) {
  const auto* box = dynamic_cast<const CGridCellCheckbox*>(cell);
  return box ? box->GetData() : 0;
}

}  // namespace

// m_table points at the dialog's own copy until SetWorkingTable redirects it to a table the dialog
// does not own. That pointer may be null, which is why the building, filling and edit entry points
// test it; the private edit helpers rely on those tests.
CDlgTable::CDlgTable(const EAttTable* table, int templateId, QWidget* parent)
    : CDialogZELT(templateId == -1 ? IDD_TABLE : templateId, parent),
      m_grid(new CAttSheet(this)),
      m_ok(new CButtonZELT("OK", IDC_KIT_OK, this)),
      m_cancel(new CButtonZELT("Cancel", IDC_KIT_CANCEL, this)),
      m_help(new CButtonZELT("Help...", IDC_KIT_HELP, this)),
      m_ownedTable(table ? *table : EAttTable()),
      m_table(&m_ownedTable) {
  setWindowTitle("Properties");
  setKitControlId(m_grid, IDC_TABLE_GRID);
  resize(TEMPLATE_WIDTH, TEMPLATE_HEIGHT);
  // With the template numbers the buttons start at 300 - 7 - 24 = 269, the grid is 186 by 255,
  // Cancel starts at x = 135 and OK at x = 70, which leaves Help the space from 7 to 65.
  const int buttonTop = TEMPLATE_HEIGHT - MARGIN - BUTTON_HEIGHT;
  m_grid->setGeometry(MARGIN, MARGIN, TEMPLATE_WIDTH - 2 * MARGIN, buttonTop - 2 * MARGIN);
  m_help->setGeometry(MARGIN, buttonTop, BUTTON_WIDTH, BUTTON_HEIGHT);
  m_cancel->setGeometry(TEMPLATE_WIDTH - MARGIN - BUTTON_WIDTH, buttonTop, BUTTON_WIDTH, BUTTON_HEIGHT);
  m_ok->setGeometry(m_cancel->x() - MARGIN - BUTTON_WIDTH, buttonTop, BUTTON_WIDTH, BUTTON_HEIGHT);
  m_ok->setDefault(true);
}

CSpreadSheetZELT* CDlgTable::Grid() const { return m_grid; }

bool CDlgTable::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  if (!m_title.empty()) setWindowTitle(QString::fromStdString(m_title));
  // The grid is built here and not in the constructor because building calls virtual operations,
  // and a base constructor would not reach the overrides of a subclass.
  BuildColumns();
  FillRows();
  // BuildColumns sized the columns before any values were in them, so they are sized again now.
  // FitToGrid adds up the resulting widths and has to come after this.
  AutoSizeColumns();
  FitToGrid(200, 600, 300, 600);
  UpdateCellStates();
  return true;
}

// The grid takes up all the growth, OK and Cancel follow the lower right corner, and Help only
// moves down, so it stays at the left edge.
void CDlgTable::OnResize(int dx, int dy) {
  MoveControl(m_grid, 0, 0, dx, dy);
  MoveControl(m_ok, dx, dy, 0, 0);
  MoveControl(m_cancel, dx, dy, 0, 0);
  MoveControl(m_help, 0, dy, 0, 0);
  update();
}

// A finished edit carries text still to be read and stored, while a changed cell has already taken
// its new state or wants its editor opened; the two codes therefore go to separate handlers.
int CDlgTable::OnGridNotify(QWidget*, int code, int row, int column) {
  if (code == GRID_END_EDIT) OnEndEdit(row, column);
  if (code == GRID_CELL_CHANGED) OnCellControl(row, column);
  return 0;
}

int CDlgTable::CellKind(int column) const { return m_grid->GetColumnKind(column); }

// ------------------------------------------------------------------------------------------------
// Building and filling the grid

void CDlgTable::ClearColumns() {
  // Kinds belong to column positions: a rebuilt column must not inherit the kind of its predecessor.
  for (int c = 0; c < m_grid->GetColumnCount(); ++c) {
    auto remove = std::make_unique<SpreadSheetCellKind>();
    remove->column = c;
    m_grid->SetColumnKind(std::move(remove));
  }
  // The count may drop only after the loop above, which needs it to reach the old columns. One row
  // remains for the header.
  m_grid->SetColumnCount(0);
  m_grid->SetRowCount(1);
}

// A column whose editor code has no case here gets no kind and keeps the grid's ordinary text
// cells. Options come from the virtual GetColumnOptions, so a subclass decides the choices.
void CDlgTable::SetCellKindOf(int column) {
  auto kind = std::make_unique<SpreadSheetCellKind>();
  kind->column = column;
  switch (m_table->GetColumnEditor(column)) {
    case ATT_EDIT_BUTTON:
      kind->kind = SHEET_BUTTON;
      kind->label = "...";
      break;
    case ATT_EDIT_TOGGLE:
      kind->kind = SHEET_CHECKBOX;
      break;
    case ATT_EDIT_COMBOBOX:
      kind->kind = SHEET_COMBO;
      GetColumnOptions(kind->options, column);
      break;
    case ATT_EDIT_COLOR:
      kind->kind = SHEET_COLOR_PICKER;
      break;
    case ATT_EDIT_INT:
      kind->kind = SHEET_INT;
      break;
    case ATT_EDIT_DOUBLE:
      kind->kind = SHEET_REAL;
      break;
    case ATT_EDIT_DOUBLEXY:
      kind->kind = SHEET_CURVE;
      GetColumnOptions(kind->options, column);
      // Without a list from the subclass a value column offers a constant or a series. The TIN
      // mode appears only when the subclass lists it.
      if (kind->options.empty()) kind->options = {MODE_CONSTANT, MODE_TRANSIENT};
      break;
    default:
      return;
  }
  m_grid->SetColumnKind(std::move(kind));
}

void CDlgTable::BuildColumns() {
  if (!m_table) return;
  ClearColumns();
  // The count first covers the header and the table rows; the All row and the new row are added
  // after OnColumnsBuilt. For 3 table rows with both extras it goes from 4 to 6, so an override of
  // OnColumnsBuilt still sees 4.
  m_grid->SetRowCount(m_table->GetNumRows() + 1);
  m_grid->SetColumnCount(m_table->GetNumColumns());
  m_grid->SetFixedRowCount(1);
  for (int c = 0; c < m_table->GetNumColumns(); ++c) {
    SetCellKindOf(c);
    std::string header;
    GetColumnHeader(header, c);
    m_grid->SetItemText(0, c, header);
  }
  OnColumnsBuilt();
  const int extraRows = (m_allRow ? 1 : 0) + (m_newRow ? 1 : 0);
  m_grid->SetRowCount(m_grid->GetRowCount() + extraRows);
  m_grid->resizeRowToContents(0);
  AutoSizeColumns();
}

void CDlgTable::FillRows() {
  if (!m_table) return;
  if (m_allRow) {
    // Column 0 may have a kind of its own, such as a check box, whose cell is no place for a
    // label; the plain cell replaces it in this row only.
    m_grid->MakePlainCell(1, 0);
    m_grid->SetItemText(1, 0, "All");
  }
  const int f = FirstDataRow();
  // A grid that no longer matches the table's shape is left unfilled, since row and column numbers
  // would not correspond. With an All row and 3 table rows at least 2 + 3 = 5 grid rows are
  // needed.
  if (m_grid->GetRowCount() < f + m_table->GetNumRows() || m_grid->GetColumnCount() != m_table->GetNumColumns())
    return;
  for (int r = 0; r < m_table->GetNumRows(); ++r) FillRow(*m_table, r, f);
  if (m_newRow) ResetNewRowCells();
  m_grid->Refresh();
}

// A number put into a curve cell also switches it to constant mode. Cells of other types get
// formatted text, and a missing cell is ignored.
void CDlgTable::SetDoubleCell(int row, int column, double value) {
  CGridCell* cell = m_grid->GetCell(row, column);
  if (auto* curve = dynamic_cast<CGridCellFltXYCrv*>(cell)) {
    curve->SetMode(CURVE_CONSTANT);
    curve->SetConstant(value);
  } else if (auto* real = dynamic_cast<CGridCellFltCtrl*>(cell)) {
    real->SetData(value);
  } else if (cell) {
    cell->SetText(ouFormatReal(value, -1, 15, 0));
  }
}

// The column's kind picks the way to load a value, but the cell itself may be of another type, for
// instance after MakePlainCell, so each control is reached through a checked cast. A getter that
// returns false leaves the cell as it was.
void CDlgTable::FillRow(const EAttTable& table, int row, int firstDataRow) {
  const int g = row + firstDataRow;
  for (int c = 0; c < table.GetNumColumns() && c < m_grid->GetColumnCount(); ++c) {
    CGridCell* cell = m_grid->GetCell(g, c);
    if (!cell) continue;
    int i = 0;
    double d = 0.0;
    std::string s;
    switch (CellKind(c)) {
      case SHEET_BUTTON:
        break;
      case SHEET_CHECKBOX:
        if (auto* box = dynamic_cast<CGridCellCheckbox*>(cell); box && table.GetIntValue(row, c, i)) box->SetData(i);
        break;
      case SHEET_COMBO:
        if (auto* combo = dynamic_cast<CGridCellCombo*>(cell)) {
          // The index is set first and the text second, so a column that yields a string shows
          // that string whatever the index selected.
          if (table.GetIntValue(row, c, i)) combo->SetData(i);
          if (table.GetStringValue(row, c, s)) combo->SetText(s);
        }
        break;
      case SHEET_COLOR_PICKER:
        if (auto* colour = dynamic_cast<CGridCellColorCtrl*>(cell); colour && table.GetIntValue(row, c, i))
          colour->SetData(GridColor(i));
        break;
      case SHEET_INT:
        if (table.GetIntValue(row, c, i)) cell->SetText(std::to_string(i));
        break;
      case SHEET_REAL:
        if (table.GetDoubleValue(row, c, d)) SetDoubleCell(g, c, d);
        break;
      case SHEET_CURVE:
        if (auto* curve = dynamic_cast<CGridCellFltXYCrv*>(cell)) {
          curve->SetMode(CURVE_CONSTANT);
          const std::vector<std::string> modes = curve->GetListOptions();
          // A later mode with a value wins over an earlier one.
          for (int j = 0; j < static_cast<int>(modes.size()); ++j) {
            // Mode j keeps its value in table column c + j. With the default list the constant is
            // in c and the series id in c + 1, where -1 means no series; a row with constant 2.5
            // and series id 7 therefore ends up in transient mode.
            if (modes[j] == MODE_CONSTANT && table.GetDoubleValue(row, c + j, d)) SetDoubleCell(g, c + j, d);
            if (modes[j] == MODE_TRANSIENT && table.GetIntValue(row, c + j, i) && i != -1) curve->SetMode(j);
            if (modes[j] == MODE_TIN && table.GetStringValue(row, c + j, s) && !s.empty()) curve->SetMode(j);
          }
        }
        break;
      default:
        // Text is tried first, then a number through the virtual FormatDoubleCell, then an
        // integer. A double column without a value gets the empty text that FormatDoubleCell
        // returns for it.
        if (table.GetStringValue(row, c, s)) {
          cell->SetText(s);
        } else if (table.GetColumnValueType(c) == ATT_DOUBLE) {
          FormatDoubleCell(table, row, c, s);
          cell->SetText(s);
        } else if (table.GetIntValue(row, c, i)) {
          cell->SetText(std::to_string(i));
        }
        break;
    }
  }
}

// Column 0 keeps its cell and the others become plain text. Only the cells change: CellKind still
// reports the column's kind for this row, so code must not infer the cell's type from it.
void CDlgTable::ResetNewRowCells() {
  const int last = m_grid->GetRowCount() - 1;
  for (int c = 1; c < m_grid->GetColumnCount(); ++c) m_grid->MakePlainCell(last, c);
}

void CDlgTable::AutoSizeColumns() {
  for (int c = 0; c < m_grid->GetColumnCount(); ++c)
    if (m_grid->columnWidth(c) > 0) m_grid->resizeColumnToContents(c);
  for (int c = 0; c < m_grid->GetColumnCount(); ++c) {
    const int kind = CellKind(c);
    // A hidden column (width 0) stays hidden: sizing it to its longest choice would show it again.
    if (kind == SHEET_COMBO && m_grid->GetRowCount() > 1 && m_grid->columnWidth(c) > 0) {
      std::vector<std::string> options;
      GetColumnOptions(options, c);
      // The first of equally long items.
      const auto longest = std::max_element(options.begin(), options.end(),
                                            [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
      // The longest choice is put into row 1 just long enough to measure the column, then the old
      // text returns. Without this the column would fit only the values now shown and could cut
      // off a longer choice.
      const std::string saved = m_grid->GetItemText(1, c);
      m_grid->SetItemText(1, c, longest == options.end() ? std::string() : *longest);
      m_grid->resizeColumnToContents(c);
      m_grid->SetItemText(1, c, saved);
    }
    const int width = m_grid->columnWidth(c);
    if ((kind == SHEET_REAL || kind == SHEET_CURVE) && width > 0 && width < MIN_NUMBER_WIDTH)
      m_grid->SetColumnWidth(c, MIN_NUMBER_WIDTH);
  }
}

// The space around the grid stays the same, because only the difference between the cells' total
// and the grid's present size is added. A 200 wide dialog with a 186 wide grid and columns
// totalling 400 becomes 200 + 400 - 186 = 414, then the limits apply.
void CDlgTable::FitToGrid(int minWidth, int maxWidth, int minHeight, int maxHeight) {
  if (!kitDialogItem(this, IDC_TABLE_GRID)) return;
  int columns = 0, rows = 0;
  for (int c = 0; c < m_grid->GetColumnCount(); ++c) columns += m_grid->columnWidth(c);
  for (int r = 0; r < m_grid->GetRowCount(); ++r) rows += m_grid->rowHeight(r);
  resize(std::clamp(width() + columns - m_grid->width(), minWidth, maxWidth),
         std::clamp(height() + rows - m_grid->height(), minHeight, maxHeight));
}

void CDlgTable::GetColumnHeader(std::string& header, int column) {
  header = m_table ? m_table->GetColumnName(column) : std::string();
}

void CDlgTable::GetColumnOptions(std::vector<std::string>&, int) {}

void CDlgTable::FormatDoubleCell(const EAttTable& table, int row, int column, std::string& text) {
  double value = 0.0;
  text = table.GetDoubleValue(row, column, value) ? ouFormatReal(value, -1, 15, 0) : std::string();
}

// ------------------------------------------------------------------------------------------------
// Cell states and the All row

void CDlgTable::UpdateCellStates() {
  if (m_allRow) {
    for (int c = 0; c < m_grid->GetColumnCount(); ++c) {
      if (CGridCell* cell = m_grid->GetCell(1, c)) cell->SetBackColor(ALL_ROW_COLOR);
      m_grid->SetItemState(1, c, m_grid->GetItemState(1, c) & ~CELL_DISABLED);
    }
  }
  UpdateDependentCells();
  if (m_newRow) {
    const int last = m_grid->GetRowCount() - 1;
    for (int c = 1; c < m_grid->GetColumnCount(); ++c)
      m_grid->SetItemState(last, c, m_grid->GetItemState(last, c) & ~CELL_DISABLED);
  }
  RefreshAllRow();
}

void CDlgTable::RefreshAllRow() {
  if (!m_allRow) return;
  for (int c = 0; c < m_grid->GetColumnCount(); ++c) {
    switch (CellKind(c)) {
      case SHEET_CHECKBOX:
      case SHEET_COMBO:
      case SHEET_INT:
      case SHEET_REAL:
      case SHEET_CURVE:
        UpdateAllRowCell(c);
        break;
      // Colours are not compared, so the All cell keeps the last colour picked.
      case SHEET_COLOR_PICKER:
        break;
      default:
        // Buttons and plain text columns take no common value, so their All cell is locked.
        m_grid->SetItemState(1, c, m_grid->GetItemState(1, c) | CELL_DISABLED);
        break;
    }
  }
  m_grid->Refresh();
}

// Compares cells as they are shown, skips hidden rows and stops at the first difference. It clears
// the All cell but never fills it: if each row is set to 5 by hand, an empty All cell stays empty.
void CDlgTable::UpdateAllRowCell(int column) {
  CGridCell* all = m_grid->GetCell(1, column);
  if (!all) return;
  const bool toggle = CellKind(column) == SHEET_CHECKBOX;
  for (int i = 2; i < m_grid->GetRowCount(); ++i) {
    if (m_grid->rowHeight(i) <= 0) continue;
    const CGridCell* cell = m_grid->GetCell(i, column);
    if (toggle && checkState(cell) != checkState(all)) {
      if (auto* box = dynamic_cast<CGridCellCheckbox*>(all)) box->SetData(0);
      return;
    }
    if (!toggle && cell->GetText() != all->GetText()) {
      all->SetText("");
      return;
    }
  }
}

// Meant for All edits, so it starts at 2, below the header and the All row. The new row is left
// out because it has no table row behind it. With 3 table rows and a new row the grid has 6 rows,
// and 2, 3 and 4 qualify, which are table rows 0, 1 and 2.
std::vector<int> CDlgTable::ReceivingRows(int column) const {
  std::vector<int> rows;
  const int end = m_newRow ? m_grid->GetRowCount() - 1 : m_grid->GetRowCount();
  for (int i = 2; i < end; ++i) {
    const CGridCell* cell = m_grid->GetCell(i, column);
    if (m_grid->rowHeight(i) > 0 && cell && !cell->IsDisabled()) rows.push_back(i);
  }
  return rows;
}

// ------------------------------------------------------------------------------------------------
// Edits

void CDlgTable::OnEndEdit(int row, int column) {
  if (!m_table) return;
  const int kind = CellKind(column);
  // Cleaning comes before anything reads the cell, so both the new row and EndTextEdit below take
  // the cleaned text from the grid.
  if (kind == SHEET_REMOVE_KIND) CleanNameCell(row, column);
  if (m_newRow && row == m_grid->GetRowCount() - 1) {
    // The text is read before AddRow, since a subclass inserts a data row at this position. It
    // then goes back into that row, and the empty row, now one further down, is cleared. With an
    // All row, typing in grid row 5 fills table row 5 - 2 = 3.
    const std::string text = m_grid->GetItemText(row, column);
    AddRow();
    if (kind != SHEET_BUTTON && kind != SHEET_CHECKBOX) m_grid->SetItemText(row, column, text);
    m_grid->SetItemText(row + 1, column, "");
  }
  switch (kind) {
    case SHEET_COMBO:
      EndComboEdit(row, column);
      break;
    // These two are stored by OnCellControl when they are pressed, so nothing is left to do at the
    // end of the edit.
    case SHEET_CHECKBOX:
    case SHEET_COLOR_PICKER:
      break;
    case SHEET_INT:
    case SHEET_REAL:
      if (IsAllEdit(row))
        EndAllNumberEdit(column, kind == SHEET_INT);
      else
        EndNumberEdit(row, column, kind == SHEET_INT);
      break;
    case SHEET_CURVE:
      EndCurveEdit(row, column);
      break;
    default:
      EndTextEdit(row, column);
      break;
  }
  // Other cells may depend on the choice, so their states are worked out again. OnCellChanged
  // follows as the last step and finds the table already updated.
  if (kind == SHEET_COMBO) UpdateCellStates();
  OnCellChanged(row, column);
}

void CDlgTable::CleanNameCell(int row, int column) {
  std::string text = m_grid->GetItemText(row, column);
  // The check gets a copy of its own, so whatever it does to its argument, the removal below
  // starts from the text as typed.
  std::string validated = text;
  if (!ptValidateItemName(validated)) {
    ptWarnNameAllInvalid();
    m_grid->SetItemText(row, column, "");
    return;
  }
  if (ptRemoveInvalidNameChars(text) > 0) {
    ptWarnInvalidCharacters();
    m_grid->SetItemText(row, column, text);
  }
}

// The column's value type decides what is stored: the index for an integer column, otherwise the
// text. An All edit stores the same choice in each receiving row and shows it there.
void CDlgTable::EndComboEdit(int row, int column) {
  const auto* combo = dynamic_cast<const CGridCellCombo*>(m_grid->GetCell(row, column));
  if (!combo) return;
  const std::string text = combo->GetText();
  const int index = combo->GetData();
  const int f = FirstDataRow();
  auto store = [&](int tableRow) {
    if (m_table->GetColumnValueType(column) == ATT_INT)
      m_table->SetIntValue(tableRow, column, index);
    else
      m_table->SetStringValue(tableRow, column, text);
  };
  if (!IsAllEdit(row)) {
    store(row - f);
    return;
  }
  for (int i : ReceivingRows(column)) {
    store(i - f);
    m_grid->SetItemText(i, column, text);
  }
}

// Text that does not read as a number never reaches the table; the stored value, if there is one,
// is shown again. The All row is refreshed afterwards because this row may no longer agree with
// it.
void CDlgTable::EndNumberEdit(int row, int column, bool integer) {
  const int t = row - FirstDataRow();
  std::string text = m_grid->GetItemText(row, column);
  if (integer) {
    long value = 0;
    int stored = 0;
    if (ioReadLong(text, value))
      m_table->SetIntValue(t, column, static_cast<int>(value));
    else if (m_table->GetIntValue(t, column, stored))
      m_grid->SetItemText(row, column, std::to_string(stored));
  } else {
    double value = 0.0;
    if (ioReadDouble(text, value))
      m_table->SetDoubleValue(t, column, value);
    else if (m_table->GetDoubleValue(t, column, value))
      SetDoubleCell(row, column, value);
  }
  RefreshAllRow();
}

void CDlgTable::EndAllNumberEdit(int column, bool integer) {
  std::string text = m_grid->GetItemText(1, column);
  long whole = 0;
  double real = 0.0;
  // The text is read once, before any row is touched, so a bad entry such as "abc" just empties
  // the All cell and leaves all rows as they were.
  const bool number = integer ? ioReadLong(text, whole) : ioReadDouble(text, real);
  if (!number) {
    m_grid->SetItemText(1, column, "");
    return;
  }
  const int f = FirstDataRow();
  for (int i : ReceivingRows(column)) {
    if (integer) {
      m_table->SetIntValue(i - f, column, static_cast<int>(whole));
      m_grid->SetItemText(i, column, std::to_string(whole));
    } else {
      m_table->SetDoubleValue(i - f, column, real);
      SetDoubleCell(i, column, real);
    }
  }
  m_grid->Refresh();
}

void CDlgTable::EndTextEdit(int row, int column) {
  const std::string text = m_grid->GetItemText(row, column);
  const int f = FirstDataRow();
  if (!IsAllEdit(row)) {
    m_table->SetStringValue(row - f, column, text);
    return;
  }
  for (int i : ReceivingRows(column)) {
    m_table->SetStringValue(i - f, column, text);
    m_grid->SetItemText(i, column, text);
  }
  m_grid->Refresh();
}

void CDlgTable::EndCurveEdit(int row, int column) {
  auto* curve = dynamic_cast<CGridCellFltXYCrv*>(m_grid->GetCell(row, column));
  if (!curve) return;
  const int f = FirstDataRow();
  const int mode = curve->GetMode();
  std::string text = curve->GetText();
  double value = 0.0;
  const bool number = mode == CURVE_CONSTANT && ioReadDouble(text, value);
  // For a single row only a constant is handled here. Choosing a series or a TIN changes nothing
  // in the table until OnCellControl is called for the cell.
  if (!IsAllEdit(row)) {
    if (number)
      m_table->SetDoubleValue(row - f, column, value);
    else if (mode == CURVE_CONSTANT && m_table->GetDoubleValue(row - f, column, value))
      curve->SetConstant(value);
    return;
  }
  if (mode == CURVE_CONSTANT && !number) {
    curve->SetConstant(0.0);
  } else if (mode == CURVE_CONSTANT) {
    for (int i : ReceivingRows(column)) {
      SetDoubleCell(i, column, value);
      m_table->SetDoubleValue(i - f, column, value);
    }
  } else {
    // The rows switch mode first; the single call to OnCellControl then asks once and hands the
    // result to the same rows.
    for (int i : ReceivingRows(column))
      if (auto* target = dynamic_cast<CGridCellFltXYCrv*>(m_grid->GetCell(i, column))) target->SetMode(mode);
    // One series or TIN choice for all of them.
    OnCellControl(row, column);
  }
  m_grid->Refresh();
}

// ------------------------------------------------------------------------------------------------
// Buttons, check boxes, colours and mode buttons

void CDlgTable::OnCellControl(int row, int column) {
  if (!m_table) return;
  switch (CellKind(column)) {
    case SHEET_CHECKBOX:
      ToggleOrColourControl(row, column, true);
      // A check box may govern other cells of its row, so the states are updated after the new
      // value is in the table.
      UpdateCellStates();
      break;
    case SHEET_COLOR_PICKER:
      ToggleOrColourControl(row, column, false);
      break;
    case SHEET_BUTTON:
      if (m_table->GetColumnXYSeriesFlag(column))
        EditSeriesControl(row, column, column);
      else
        TinControl(row, column, column);
      break;
    case SHEET_CURVE:
      if (const auto* curve = dynamic_cast<const CGridCellFltXYCrv*>(m_grid->GetCell(row, column))) {
        // The series id sits one column and the TIN's GUID two columns to the right of the value
        // column, while the title and the receiving rows still come from the value column.
        if (curve->GetMode() == CURVE_TRANSIENT) EditSeriesControl(row, column + 1, column);
        if (curve->GetMode() == CURVE_DATASET) TinControl(row, column, column + 2);
      }
      break;
    default:
      break;
  }
}

void CDlgTable::ToggleOrColourControl(int row, int column, bool toggle) {
  const CGridCell* cell = m_grid->GetCell(row, column);
  const auto* colour = dynamic_cast<const CGridCellColorCtrl*>(cell);
  const int value = toggle ? checkState(cell) : colour ? static_cast<int>(colour->GetData()) : 0;
  const int f = FirstDataRow();
  if (!IsAllEdit(row)) {
    m_table->SetIntValue(row - f, column, value);
    return;
  }
  for (int i : ReceivingRows(column)) {
    m_table->SetIntValue(i - f, column, value);
    CGridCell* target = m_grid->GetCell(i, column);
    if (auto* box = dynamic_cast<CGridCellCheckbox*>(target)) box->SetData(value);
    if (auto* swatch = dynamic_cast<CGridCellColorCtrl*>(target)) swatch->SetData(GridColor(value));
  }
  m_grid->Refresh();
}

// seriesColumn holds the ids, while titleColumn names the editor and decides which rows receive.
// For the All row the editor starts with id -1, and EditXYSeries gets 1 - 2 = -1 as its table row,
// so an override must not use that number as an index unchecked.
void CDlgTable::EditSeriesControl(int row, int seriesColumn, int titleColumn) {
  const int f = FirstDataRow();
  const bool all = IsAllEdit(row);
  int id = -1;
  if (!all) m_table->GetIntValue(row - f, seriesColumn, id);
  const int before = id;
  if (!EditXYSeries(id, titleColumn, row - f)) return;
  if (!all) {
    // The same id coming back means the series was edited in place, so it belongs in neither list.
    if (id != before) {
      if (before != -1) ScheduleSeriesDeletion(before);
      if (id != -1) NoteSeriesMade(id);
    }
    m_table->SetIntValue(row - f, seriesColumn, id);
  } else {
    const std::vector<int> rows = ReceivingRows(titleColumn);
    // No row to take it: the series made for the All row would belong to nobody.
    if (rows.empty() && id != -1) xyDeleteSeries(id);
    for (std::size_t k = 0; k < rows.size(); ++k) {
      int previous = -1;
      if (m_table->GetIntValue(rows[k] - f, seriesColumn, previous) && previous != -1) ScheduleSeriesDeletion(previous);
      // Rows never share a series: the first takes the edited one, the others copies.
      const int given = k == 0 ? id : xyCopySeries(id);
      if (given != -1) NoteSeriesMade(given);
      m_table->SetIntValue(rows[k] - f, seriesColumn, given);
    }
  }
  m_grid->Refresh();
}

void CDlgTable::TinControl(int row, int pressedColumn, int tinColumn) {
  // Asked before the chooser opens, since its empty answer would otherwise clear the reference
  // already stored.
  if (!tnProjectHasTins()) {
    utMessage(MSG_ERROR, "Currently, there are no TINs in KVX.");
    return;
  }
  const int f = FirstDataRow();
  const bool all = IsAllEdit(row);
  std::string current;
  if (!all) m_table->GetStringValue(row - f, tinColumn, current);
  // A cancelled chooser clears the reference.
  const std::string chosen = tnSelectTin(current).value_or(std::string());
  if (!all) {
    m_table->SetStringValue(row - f, tinColumn, chosen);
  } else {
    for (int i : ReceivingRows(pressedColumn)) m_table->SetStringValue(i - f, tinColumn, chosen);
  }
  m_grid->Refresh();
}

// A header may span lines, but the title should be one line: each line feed becomes a space and
// carriage returns are dropped, so "Head\r\nloss" gives "Head loss".
bool CDlgTable::EditXYSeries(int& id, int column, int) {
  std::string title;
  GetColumnHeader(title, column);
  std::replace(title.begin(), title.end(), '\n', ' ');
  title.erase(std::remove(title.begin(), title.end(), '\r'), title.end());
  return xyEditSeries(XY_NO_LIST, &id, 0, "Time", title, -1, nullptr, nullptr) == 1;
}

// Deletion waits for OK, because after Cancel the caller's table still refers to the old series.
// Each id is listed once, so it is not deleted twice.
void CDlgTable::ScheduleSeriesDeletion(int id) {
  if (std::find(m_replacedSeries.begin(), m_replacedSeries.end(), id) == m_replacedSeries.end())
    m_replacedSeries.push_back(id);
}

void CDlgTable::NoteSeriesMade(int id) {
  if (std::find(m_madeSeries.begin(), m_madeSeries.end(), id) == m_madeSeries.end()) m_madeSeries.push_back(id);
}

// A series that was made and later replaced is in both lists. If a row goes from series 5 to 9 and
// then to 12, the replaced ones are 5 and 9 and the made ones 9 and 12: OK leaves 12, Cancel
// leaves 5.
void CDlgTable::OnOK() {
  for (int id : m_replacedSeries) xyDeleteSeries(id);
  m_replacedSeries.clear();
  m_madeSeries.clear();
  CDialogZELT::OnOK();
}

void CDlgTable::OnCancel() {
  for (int id : m_madeSeries) xyDeleteSeries(id);
  m_replacedSeries.clear();
  m_madeSeries.clear();
  CDialogZELT::OnCancel();
}
