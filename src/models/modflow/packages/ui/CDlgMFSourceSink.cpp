/*
 * Displays the cells of a working copy, m_edit, in a sheet and passes user changes back to it. The
 * constructor builds the widgets; OnInitDialog then sizes the sheet, fills it and sets m_ready,
 * before which period changes are ignored. After that a new period, a "Use previous" click or a
 * finished cell edit goes to m_edit first, and the display is redrawn from what m_edit then holds.
 * Sheet row r stands for cell r - 1, because row 0 is the header, and column m_firstValueColumn +
 * v shows value list v. OK commits the copy as a whole.
 */
#include "models/modflow/packages/ui/CDlgMFSourceSink.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/Messages.h"
#include "base/text/FormatReal.h"
#include "base/text/ScanNumber.h"
#include "models/modflow/packages/BcWriteFailure.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/ui/StressPeriodSpanLabels.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/SpinButtonCtrlZELT.h"

namespace {

QLabel* idLabel(int id, QWidget* parent) {
  auto* label = new QLabel(parent);
  setKitControlId(label, id);
  return label;
}

// Bulk fills go to the cells themselves; one refresh of the sheet follows.
void mFSourceSinkSetCellText(CSpreadSheetZELT* sheet, int row, int column, const std::string& text) {
  if (CGridCell* cell = sheet->GetCell(row, column)) cell->SetText(text);
}

// Ownership of the kind object passes to the sheet, so a new one is made for each column.
void mFSourceSinkSetColumnKind(CSpreadSheetZELT* sheet, int column, int kind) {
  auto k = std::make_unique<SpreadSheetCellKind>();
  k->column = column;
  k->kind = kind;
  sheet->SetColumnKind(std::move(k));
}

}  // namespace

// A null edit is replaced by one made from the type, so the other methods use m_edit without a
// test. An edit with no cells is reported but construction still completes; the caller learns of
// it through CellCount().
CDlgMFSourceSink::CDlgMFSourceSink(int type, int resource, std::unique_ptr<ESourceSinkEdit> edit, QWidget* parent)
    : CDialogZELT(resource, parent),
      m_edit(edit ? std::move(edit) : std::make_unique<ESourceSinkEdit>(type, nullptr)),
      m_type(type),
      m_timeReference(mfReferenceTime()),
      m_period(new CEditZELTInt(IDC_PERIOD, this)),
      m_spin(new CSpinButtonCtrlZELT(IDC_PERIOD_SPIN, this)),
      m_usePrevious(new CToggleBoxZELT("Use previous", IDC_USE_PREVIOUS, this)),
      m_sheet(new CSpreadSheetZELT(this)),
      m_showIds(new CRadioButtonZELT("Display cell IDs", IDC_SHOW_IDS, this)),
      m_showIjk(new CRadioButtonZELT("Display cell ijk", IDC_SHOW_IJK, this)),
      m_deleteAll(new QPushButton("Delete All", this)),
      m_top(new QGridLayout) {
  m_nFlags |= 0x1;
  if (m_edit->NumCells() == 0) {
    // A cell outside the grid would otherwise close the package to the user without a word.
    utMessage(MSG_ERROR, m_edit->HasCellsOutsideGrid()
                             ? std::string("The package holds cells outside the grid.")
                             : std::string("No data exists for this boundary condition. Unable to open") + " dialog.");
  }
  setKitControlId(m_sheet, IDC_SHEET);
  setKitControlId(m_deleteAll, IDC_DELETE_ALL);
  m_top->addWidget(new QLabel("Stress period:", this), 0, 0);
  m_top->addWidget(m_period, 0, 1);
  m_top->addWidget(m_spin, 0, 2);
  m_top->addWidget(m_usePrevious, 0, 3);
  m_top->addWidget(new QLabel("Start Time:", this), 1, 0);
  m_top->addWidget(idLabel(IDC_START_TIME, this), 1, 1, 1, 3);
  m_top->addWidget(new QLabel("End Time:", this), 2, 0);
  m_top->addWidget(idLabel(IDC_END_TIME, this), 2, 1, 1, 3);
  m_top->setColumnStretch(4, 1);
  auto* display = new QHBoxLayout;
  display->addWidget(m_deleteAll);
  display->addWidget(m_showIds);
  display->addWidget(m_showIjk);
  display->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  // m_top was created without a parent and joins the dialog's layout here, which then owns it.
  layout->addLayout(m_top);
  layout->addWidget(m_sheet, 1);
  layout->addLayout(display);
  layout->addLayout(kitHelpOkCancelRow(this));
  connect(m_deleteAll, &QPushButton::clicked, this, [this] { DeleteAll(); });
  connect(m_usePrevious, &QCheckBox::clicked, this, [this] { OnUsePrevious(); });
  connect(m_showIds, &QRadioButton::clicked, this, [this] { UpdateControls(); });
  connect(m_showIjk, &QRadioButton::clicked, this, [this] { UpdateControls(); });
  // textChanged fires for text set by code as well as for typing, so filling the box during set-up
  // can also get to OnPeriodChange, where m_ready stops it.
  connect(m_period, &QLineEdit::textChanged, this, [this] { OnPeriodChange(); });
  resize(640, 420);
}

void CDlgMFSourceSink::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  // m_displayMode is 0 for cell ids and 1 for i, j, k, the same values UpdateControls derives from
  // the buttons.
  dlgDDXRadio(dx, IDC_SHOW_IDS, m_displayMode);
}

bool CDlgMFSourceSink::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  // Columns 0 to 5 hold the row number, id, i, j, k and name, so the values start at column 6.
  SetupSheet(6);
  const int last = m_edit->LastPeriod();
  dlgPairControls(this, IDC_PERIOD, IDC_PERIOD_SPIN);
  m_period->SetIntRange(1, last);
  m_spin->SetRange(1, last);
  m_spin->SetPos(1);
  m_period->SetInt(m_edit->CurrentPeriod());
  UpdateControls();
  // setChecked does not emit clicked, so showing the period's flag does not run OnUsePrevious and
  // write it back.
  m_usePrevious->setChecked(m_edit->GetUseLast(m_edit->CurrentPeriod()));
  // The name column exists in the sheet for each package type but is shown only for wells;
  // ShowPeriodValues hides it otherwise.
  if (m_isWell) {
    m_sheet->SetItemText(0, COLUMN_NAME, "Name");
    for (int r = 1; r <= m_edit->NumCells(); ++r) mFSourceSinkSetCellText(m_sheet, r, COLUMN_NAME, m_edit->names[r - 1]);
    m_sheet->Refresh();
    m_sheet->setColumnHidden(COLUMN_NAME, false);
    m_sheet->resizeColumnToContents(COLUMN_NAME);
  }
  m_ready = true;
  return true;
}

void CDlgMFSourceSink::SetupSheet(int firstValueColumn) {
  // Kept because ShowPeriodValues and OnCellEndEdit use it to convert between sheet columns and
  // value indices.
  m_firstValueColumn = firstValueColumn;
  const int cells = m_edit->NumCells();
  // The kinds go on while the sheet has only its header row, so that each cell is made once.
  m_sheet->SetRowCount(1);
  // With two values and a first value column of 6 this gives 8 columns, the values being in
  // columns 6 and 7.
  m_sheet->SetColumnCount(m_edit->NumValues() + firstValueColumn);
  m_sheet->SetFixedRowCount(1);
  m_sheet->SetFixedColumnCount(1);
  for (int c = COLUMN_ID; c <= COLUMN_K; ++c) mFSourceSinkSetColumnKind(m_sheet, c, SHEET_INT);
  for (int v = 0; v < m_edit->NumValues(); ++v) mFSourceSinkSetColumnKind(m_sheet, firstValueColumn + v, SHEET_REAL);
  m_sheet->SetRowCount(cells + 1);
  m_sheet->SetItemText(0, COLUMN_ID, "cell ID");
  m_sheet->SetItemText(0, COLUMN_I, "i");
  m_sheet->SetItemText(0, COLUMN_J, "j");
  m_sheet->SetItemText(0, COLUMN_K, "k");
  std::vector<std::string> names;
  GetValueNames(names);
  for (int v = 0; v < static_cast<int>(names.size()); ++v) m_sheet->SetItemText(0, firstValueColumn + v, names[v]);
  for (int r = 1; r <= cells; ++r) {
    mFSourceSinkSetCellText(m_sheet, r, 0, std::to_string(r));
    ShowCellPosition(r);
  }
  // This has to precede ShowPeriodValues: its UpdateControls compares against the flag and locks
  // the new cells again if "Use previous" is in effect.
  m_readOnlyShown = 0;  // new cells are editable
  ShowPeriodValues();
}

// Takes the position from the working copy and not from the typed text, so an edited id also
// brings i, j and k up to date, and the reverse. It does not refresh the sheet; the caller does.
void CDlgMFSourceSink::ShowCellPosition(int row) {
  const ESourceSinkEdit& e = *m_edit;
  const size_t c = static_cast<size_t>(row - 1);
  mFSourceSinkSetCellText(m_sheet, row, COLUMN_ID, std::to_string(e.cellIds[c]));
  mFSourceSinkSetCellText(m_sheet, row, COLUMN_I, std::to_string(e.i[c]));
  mFSourceSinkSetCellText(m_sheet, row, COLUMN_J, std::to_string(e.j[c]));
  mFSourceSinkSetCellText(m_sheet, row, COLUMN_K, std::to_string(e.k[c]));
}

// The outer index of the values is the value list and the inner one the cell, so values[1][4] goes
// to row 5 of the second value column. UpdateControls does the refresh that the bulk fill needs.
void CDlgMFSourceSink::ShowPeriodValues() {
  const std::vector<std::vector<double>>& values = m_edit->values;
  for (int v = 0; v < static_cast<int>(values.size()); ++v)
    for (int c = 0; c < static_cast<int>(values[v].size()); ++c)
      mFSourceSinkSetCellText(m_sheet, c + 1, m_firstValueColumn + v, ouFormatReal(values[v][c], -1, 15, 0));
  m_sheet->resizeColumnsToContents();
  if (!m_isWell) m_sheet->setColumnHidden(COLUMN_NAME, true);
  UpdateControls();
  if (m_isWell) {
    m_sheet->setColumnHidden(COLUMN_NAME, false);
    m_sheet->resizeColumnToContents(COLUMN_NAME);
  }
}

void CDlgMFSourceSink::SetColumnsReadOnly(int first, int last, bool readOnly) {
  for (int r = 1; r < m_sheet->GetRowCount(); ++r)
    for (int c = first; c <= last && c < m_sheet->GetColumnCount(); ++c)
      if (CGridCell* cell = m_sheet->GetCell(r, c)) {
        // Only the read-only bit is set or cleared; the cell's other state bits stay as they are.
        const unsigned state = cell->GetState();
        cell->SetState(readOnly ? state | CELL_READONLY : state & ~unsigned(CELL_READONLY));
      }
}

// Brings buttons, locks, time labels and visible columns into line with m_edit and the radio
// buttons. It is called after each change of period, flag, display mode or cell count.
void CDlgMFSourceSink::UpdateControls() {
  m_displayMode = m_showIjk->isChecked() ? 1 : 0;
  const bool cells = m_edit->NumCells() > 0;
  m_period->setEnabled(cells);
  m_sheet->setEnabled(cells);
  m_deleteAll->setEnabled(cells);
  // Period 1 has no period before it to take values from.
  m_usePrevious->setEnabled(cells && m_edit->CurrentPeriod() != 1);
  // Every cell's state changes only when "Use previous" comes into or out of effect.
  const int readOnly = m_edit->UsePreviousInEffect() ? 1 : 0;
  if (readOnly != m_readOnlyShown) SetColumnsReadOnly(1, m_sheet->GetColumnCount() - 1, readOnly != 0);
  m_readOnlyShown = readOnly;
  mfShowStressPeriodSpan(this, IDC_START_TIME, IDC_END_TIME, m_timeReference, m_edit->CurrentPeriod(),
                         m_edit->PeriodLengths());
  // The id column and the i, j, k columns exclude each other: one of the two sets is hidden in
  // either mode.
  m_sheet->setColumnHidden(COLUMN_ID, m_displayMode != 0);
  for (int c = COLUMN_I; c <= COLUMN_K; ++c) m_sheet->setColumnHidden(c, m_displayMode != 1);
  for (int c = COLUMN_ID; c <= COLUMN_K; ++c)
    if (!m_sheet->isColumnHidden(c)) m_sheet->resizeColumnToContents(c);
  m_sheet->Refresh();
}

void CDlgMFSourceSink::OnPeriodChange() {
  if (!m_ready) return;
  // The text as it stands: the edit takes it as its value only once it is left.
  long long typed = 0;
  // An empty or half-typed number leaves the current period and its values on show.
  if (scanInteger(m_period->text().toStdString(), typed) != ScanResult::Converted) return;
  // The typed number is first narrowed to the int range; the period that ChangePeriod returns, not
  // the typed one, drives the spin button and the flag below.
  const int period = m_edit->ChangePeriod(clampInteger<int>(typed));
  m_spin->SetPos(period);
  m_usePrevious->setChecked(m_edit->GetUseLast(period));
  ShowPeriodValues();
  m_sheet->Refresh();
  UpdateControls();
}

void CDlgMFSourceSink::OnUsePrevious() {
  // The flag has to reach the working copy first, since ShowPeriodValues reads the values and the
  // lock state from there.
  m_edit->SetUsePrevious(m_usePrevious->isChecked());
  ShowPeriodValues();
}

int CDlgMFSourceSink::OnGridNotify(QWidget* grid, int code, int row, int column) {
  // Header edits and other notifications count as handled. A result of -1 tells the sheet that the
  // edit was refused; edits in a grid other than m_sheet go to the subclass hook and are not
  // refused here.
  if (code != GRID_END_EDIT || row < 1) return 0;
  bool accepted = true;
  if (grid == m_sheet)
    OnCellEndEdit(row, column, &accepted);
  else
    OnSegmentEndEdit(row, column);
  return accepted ? 0 : -1;
}

void CDlgMFSourceSink::OnCellEndEdit(int row, int column, bool* accepted) {
  if (row > m_edit->NumCells()) return;
  const int cell = row - 1;
  // The column selects the edit: columns 2 to 4 become axis 0 to 2, so an edit in column 3 changes
  // j, and with values starting at column 6, column 7 is value 1. Names are taken as typed, while
  // the other edits can be refused.
  const std::string text = m_sheet->GetItemText(row, column);
  if (column == COLUMN_ID) {
    *accepted = m_edit->EditCellId(cell, text);
  } else if (column >= COLUMN_I && column <= COLUMN_K) {
    *accepted = m_edit->EditIjk(cell, column - COLUMN_I, text);
  } else if (column == COLUMN_NAME) {
    m_edit->EditName(cell, text);
  } else if (column >= m_firstValueColumn) {
    *accepted = m_edit->EditValue(cell, column - m_firstValueColumn, text);
  }
  // The rejected text goes when this returns; the accepted position shows in every column now.
  if (*accepted && column <= COLUMN_K) ShowCellPosition(row);
  m_sheet->Refresh();
}

void CDlgMFSourceSink::DeleteAll() {
  m_edit->DeleteAll();
  // Only the header row remains; UpdateControls then disables the sheet and the period controls if
  // no cells are left.
  m_sheet->SetRowCount(1);
  UpdateControls();
}

// A failed write is reported and closes the dialog as cancelled: its working copy went with the
// write, and the caller must not mark the project changed.
void CDlgMFSourceSink::OnOK() {
  if (!m_edit->Commit()) {
    mfWarnBcsNotWritten();
    return CDialogZELT::OnCancel();
  }
  CDialogZELT::OnOK();
}
