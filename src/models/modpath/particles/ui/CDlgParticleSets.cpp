/*
 * Edits a private copy of a container's particle sets in a grid, and the container itself is not
 * touched here. Each change goes into m_sets first and the grid is then refilled from it, by
 * fillRow for one row or by buildGrid after a button. Grid notifications enter through
 * OnGridNotify, plain row clicks through the selection model, and both end in makeCurrent. Two
 * positions run side by side: m_activeRow counts sets from 0, while m_currentRow counts grid rows
 * from 1 because row 0 holds the titles.
 */
#include "models/modpath/particles/ui/CDlgParticleSets.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdlib>
#include <memory>
#include <optional>

#include "base/text/FormatReal.h"
#include "base/units/Units.h"
#include "models/modpath/particles/ui/PathlineReportView.h"
#include "uikit/sheet/ButtonCells.h"
#include "uikit/sheet/DateTimeText.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/KitControl.h"
#include "wingui/draw/Colors.h"

namespace {

const char* const kDirections[] = {"Forward", "Backward"};
const char* const kForwardTracking[] = {"To end", "Duration"};
const char* const kBackwardTracking[] = {"To beginning", "Duration"};
constexpr int kActiveRowStandardColor = 2;
constexpr GridColor kOtherColor = gridRgb(255, 255, 255);

// The active set's row is painted in a standard colour of the drawing layer.
GridColor activeRowColor() {
  drColor color;
  drGetStandardColor(kActiveRowStandardColor, &color);
  return drColorToRGB(color);
}

std::string real(double value) { return ouFormatReal(value, -1, 15, 0); }

// Ownership of the kind passes to the grid with the move, so k must not be used after the last
// line.
void setColumnKind(CSpreadSheetZELT* grid, int column, int kind, std::vector<std::string> options = {}) {
  auto k = std::make_unique<SpreadSheetCellKind>();
  k->column = column;
  k->kind = kind;
  k->options = std::move(options);
  grid->SetColumnKind(std::move(k));
}

// A missing cell or one that is not a checkbox counts as unchecked, because the cast then gives
// null.
bool checked(const CSpreadSheetZELT* grid, int row, int column) {
  const auto* box = dynamic_cast<const CGridCellCheckbox*>(grid->GetCell(row, column));
  return box && box->GetData() != 0;
}

void setChecked(CSpreadSheetZELT* grid, int row, int column, bool on) {
  if (auto* box = dynamic_cast<CGridCellCheckbox*>(grid->GetCell(row, column))) box->SetData(on ? 1 : 0);
}

// Only the read-only bit changes; the cell's other state bits are read first and written back.
void setReadOnly(CSpreadSheetZELT* grid, int row, int column, bool readOnly) {
  const unsigned state = grid->GetItemState(row, column);
  grid->SetItemState(row, column, readOnly ? state | CELL_READONLY : state & ~static_cast<unsigned>(CELL_READONLY));
}

}  // namespace

// With set 2 active, m_activeRow starts at 2 and m_currentRow at 3. An active set of -1 gives row
// 0, which the handlers treat as no current row.
CDlgParticleSets::CDlgParticleSets(const EParticles& container, const ParticleSetsDialogArgs& args, QWidget* parent)
    : CDialogZELT(IDD, parent),
      m_sets(container.EditingCopy()),
      m_args(args),
      m_activeRow(container.GetActiveSet()),
      m_currentRow(container.GetActiveSet() + 1),
      m_grid(new CSpreadSheetZELT(this)) {
  setWindowTitle("Particle Sets");
  m_nFlags |= 0x1;
  setKitControlId(m_grid, IDC_GRID);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_grid, 1);
  auto* buttons = new QHBoxLayout;
  // The order is fixed: the connections below and updateButtons reach the buttons by index, so a
  // button added in the middle shifts them all.
  m_buttons = {addButton("New", IDC_NEW),         addButton("Delete", IDC_DELETE),
               addButton("Copy", IDC_COPY),       addButton("Move Up", IDC_MOVE_UP),
               addButton("Move Down", IDC_MOVE_DOWN), addButton("Hide All", IDC_HIDE_ALL),
               addButton("Show All", IDC_SHOW_ALL), addButton("Pathline Report", IDC_PATHLINE_REPORT)};
  for (QPushButton* b : m_buttons) buttons->addWidget(b);
  layout->addLayout(buttons);
  layout->addLayout(kitHelpOkCancelRow(this));
  connect(m_buttons[0], &QPushButton::clicked, this, [this] { OnNew(); });
  connect(m_buttons[1], &QPushButton::clicked, this, [this] { OnDelete(); });
  connect(m_buttons[2], &QPushButton::clicked, this, [this] { OnCopy(); });
  connect(m_buttons[3], &QPushButton::clicked, this, [this] { OnMove(-1); });
  connect(m_buttons[4], &QPushButton::clicked, this, [this] { OnMove(1); });
  connect(m_buttons[5], &QPushButton::clicked, this, [this] { OnShowAll(false); });
  connect(m_buttons[6], &QPushButton::clicked, this, [this] { OnShowAll(true); });
  connect(m_buttons[7], &QPushButton::clicked, this, [this] { OnPathlineReport(); });
  // A row clicked without an edit sends no grid notification, yet it is the row the buttons act on.
  connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) { makeCurrent(current.row()); });
  resize(760, 320);
}

QPushButton* CDlgParticleSets::addButton(const char* text, int id) {
  auto* button = new QPushButton(text, this);
  setKitControlId(button, id);
  // Qt makes push buttons in a dialog auto-default, and Enter could then press New or Delete while
  // the user is working in the grid.
  button->setAutoDefault(false);
  return button;
}

bool CDlgParticleSets::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  // The current row is marked beside its number, on the grid's focus row.
  m_grid->ShowRowMarker(true);
  buildGrid();
  if (isModflow())
    for (QPushButton* b : m_buttons) b->hide();
  updateButtons();
  return true;
}

// Any value other than 1 falls back to index 0, so the lookup stays inside the two-entry arrays.
// Direction 1 with mode 0 gives "To beginning"; direction 0 with mode 1 gives "Duration".
std::string CDlgParticleSets::trackName(const EParticleSet& s) const {
  const char* const* names = s.direction == 1 ? kBackwardTracking : kForwardTracking;
  return names[s.trackingTimeMode == 1 ? 1 : 0];
}

void CDlgParticleSets::buildGrid() {
  // The rows go and come back while the grid is rebuilt: the current row is the dialog's meanwhile.
  m_building = true;
  // Dropping to the title row moves Qt's current index, and m_building makes makeCurrent ignore
  // those signals, so m_currentRow survives the rebuild.
  m_grid->SetRowCount(1);
  m_grid->SetColumnCount(NUM_COLUMNS);
  m_grid->SetFixedRowCount(1);
  m_grid->SetFixedColumnCount(1);
  setColumnKind(m_grid, COL_ACTIVE, SHEET_CHECKBOX);
  setColumnKind(m_grid, COL_DISPLAY, SHEET_CHECKBOX);
  setColumnKind(m_grid, COL_DIRECTION, SHEET_COMBO, {kDirections[0], kDirections[1]});
  setColumnKind(m_grid, COL_START_TIME, m_args.useDates ? SHEET_TIME : SHEET_REAL);
  // These forward choices are only the column's starting point; fillRow gives each row's cell the
  // choices of its own direction.
  setColumnKind(m_grid, COL_TRACK, SHEET_COMBO, {kForwardTracking[0], kForwardTracking[1]});
  setColumnKind(m_grid, COL_DURATION, SHEET_REAL);
  m_grid->SetRowCount(m_sets.GetNumSets() + 1);
  const char* titles[] = {"", "Active", "Display", "Name", "Num Points", "Direction", "Start Time", "Track",
                          "Duration"};
  for (int c = 0; c < NUM_COLUMNS; ++c) m_grid->SetItemText(0, c, titles[c]);
  for (int r = 1; r <= m_sets.GetNumSets(); ++r) fillRow(r);
  m_grid->Refresh();
  for (int c : {COL_ROW, COL_ACTIVE, COL_DISPLAY, COL_NUM_POINTS}) m_grid->resizeColumnToContents(c);
  m_grid->SetColumnWidth(COL_NAME, 100);
  m_grid->SetColumnWidth(COL_DIRECTION, 80);
  m_grid->SetColumnWidth(COL_START_TIME, m_args.useDates ? 140 : 100);
  m_grid->SetColumnWidth(COL_TRACK, 80);
  m_grid->SetColumnWidth(COL_DURATION, 100);
  // Unwanted columns are hidden, not left out, so the Column values stay valid as grid positions
  // in every mode.
  m_grid->setColumnHidden(COL_START_TIME, m_args.hideStartTime);
  m_grid->setColumnHidden(COL_ACTIVE, isModflow());
  m_grid->setColumnHidden(COL_DISPLAY, isModflow());
  // Puts the focus, and with it the row marker, back on the remembered row. With no sets
  // m_currentRow is 0 and no cell is focused.
  if (m_currentRow >= 1 && m_currentRow <= m_sets.GetNumSets()) m_grid->SetFocusCell(m_currentRow, COL_NAME);
  m_building = false;
}

// Rewrites the whole row from its set, so it also discards any cell text that was not stored. Grid
// row 1 shows set 0.
void CDlgParticleSets::fillRow(int row) {
  const EParticleSet& s = m_sets.GetSet(row - 1);
  m_grid->SetItemText(row, COL_ROW, std::to_string(row));
  setChecked(m_grid, row, COL_ACTIVE, row - 1 == m_activeRow);
  setChecked(m_grid, row, COL_DISPLAY, s.visible);
  m_grid->SetItemText(row, COL_NAME, s.GetName());
  m_grid->SetItemText(row, COL_NUM_POINTS, std::to_string(s.particles.size()));
  setReadOnly(m_grid, row, COL_NUM_POINTS, true);
  m_grid->SetItemText(row, COL_DIRECTION, kDirections[s.direction == 1 ? 1 : 0]);
  // The set keeps its start in model time, and only the display is a date. With days as the unit,
  // a start of 10 shows as ten days after the reference date. endEdit converts back with the same
  // reference date and units, and the two must stay matched.
  m_grid->SetItemText(row, COL_START_TIME,
                      m_args.useDates ? formatGridDateTime(fnDateFromTime(m_args.referenceDate, s.startTime,
                                                                          gnGetCurrentUnits(nullptr)).days,
                                                           true)
                                      : real(s.startTime));
  // The tracking choices follow the set's direction.
  SpreadSheetCellKind track;
  track.column = COL_TRACK;
  track.kind = SHEET_COMBO;
  const char* const* names = s.direction == 1 ? kBackwardTracking : kForwardTracking;
  track.options = {names[0], names[1]};
  m_grid->SetCellKind(row, COL_TRACK, track);
  m_grid->SetItemText(row, COL_TRACK, trackName(s));
  // The duration cell is blank and locked while tracking runs to the end, but s.duration is kept:
  // a set with 30 shows 30 again once its track returns to "Duration".
  const bool duration = s.trackingTimeMode == 1;
  m_grid->SetItemText(row, COL_DURATION, duration ? real(s.duration) : "");
  setReadOnly(m_grid, row, COL_DURATION, !duration);
  // Rows that are not active are painted too, since a row may have just lost the active colour.
  // The row-number column is left alone.
  for (int c = COL_ACTIVE; c < NUM_COLUMNS; ++c)
    if (CGridCell* cell = m_grid->GetCell(row, c)) cell->SetBackColor(row - 1 == m_activeRow ? activeRowColor() : kOtherColor);
}

// Moving needs a neighbour on that side: with three sets, row 1 can only go down and row 3 only
// up. Row 0, meaning no current row, disables both moves.
void CDlgParticleSets::updateButtons() {
  const int n = m_sets.GetNumSets();
  m_buttons[1]->setEnabled(n > 0);
  m_buttons[2]->setEnabled(n > 0);
  m_buttons[3]->setEnabled(m_currentRow > 1);
  m_buttons[4]->setEnabled(m_currentRow >= 1 && m_currentRow < n);
}

void CDlgParticleSets::afterButton() {
  buildGrid();
  updateButtons();
}

int CDlgParticleSets::OnGridNotify(QWidget* grid, int code, int row, int column) {
  // Title-row events and those of other widgets stop here, so the code below can use row - 1 as a
  // set index.
  if (grid != m_grid || row < 1 || row > m_sets.GetNumSets()) return 0;
  makeCurrent(row);
  if (code == GRID_CELL_CHANGED && column == COL_ACTIVE) {
    // The box's new value is not read: clicking the active row's own box leaves it active.
    // Refilling every row then checks this one, clears the others and moves the colour.
    m_activeRow = row - 1;
    for (int r = 1; r <= m_sets.GetNumSets(); ++r) fillRow(r);
  } else if (code == GRID_CELL_CHANGED && column == COL_DISPLAY) {
    m_sets.GetSet(row - 1).visible = checked(m_grid, row, COL_DISPLAY);
  } else if (code == GRID_END_EDIT) {
    endEdit(row, column);
  }
  m_grid->Refresh();
  return 0;
}

void CDlgParticleSets::makeCurrent(int row) {
  // An invalid Qt index has row -1 and is dropped here. One click can arrive both from the
  // selection model and from OnGridNotify; the second call finds the row already current and
  // returns.
  if (m_building || row < 1 || row > m_sets.GetNumSets() || row == m_currentRow) return;
  const int old = m_currentRow;
  m_currentRow = row;
  if (old >= 1 && old <= m_sets.GetNumSets()) fillRow(old);
  fillRow(row);
  updateButtons();
}

// The row is refilled at the end whatever the column, so text that was not accepted is replaced by
// the stored value.
void CDlgParticleSets::endEdit(int row, int column) {
  EParticleSet& s = m_sets.GetSet(row - 1);
  const std::string text = m_grid->GetItemText(row, column);
  switch (column) {
    case COL_NAME: s.SetName(text); break;
    case COL_DIRECTION:
      // Picking the direction already set must not flip it, as the next line toggles and does not
      // parse the text. The tracking mode is kept, so "To end" turns into "To beginning".
      if (text == kDirections[s.direction == 1 ? 1 : 0]) break;
      s.direction = s.direction == 1 ? 0 : 1;
      // A start at either end of the simulation moves to the end the new direction starts from.
      if (s.direction == 1 && s.startTime == 0.0) s.startTime = m_args.defaultBackwardStart;
      else if (s.direction == 0 && s.startTime == m_args.defaultBackwardStart) s.startTime = 0.0;
      break;
    case COL_START_TIME:
      if (m_args.useDates) {
        const std::optional<double> date = parseGridDateTime(text);
        // A date that cannot be parsed leaves the start time as it was, and fillRow below shows
        // the old one again.
        if (!date) break;
        EDate chosen;
        chosen.days = *date;
        fnTimeBetweenDates(m_args.referenceDate, chosen, s.startTime, gnGetCurrentUnits(nullptr));
      } else {
        s.startTime = std::atof(text.c_str());
      }
      break;
    case COL_TRACK:
      // With two choices per direction, any text other than the present name means the other mode.
      if (text != trackName(s)) s.trackingTimeMode = s.trackingTimeMode == 1 ? 0 : 1;
      break;
    case COL_DURATION: s.duration = std::atof(text.c_str()); break;
    default: break;
  }
  fillRow(row);
}

void CDlgParticleSets::OnNew() {
  m_sets.NewSet(false, true);
  // Relies on NewSet adding at the end: with three sets before, the new one is index 3 and row 4,
  // and becomes both active and current.
  m_activeRow = m_sets.GetNumSets() - 1;
  m_currentRow = m_activeRow + 1;
  afterButton();
}

void CDlgParticleSets::OnDelete() {
  const int n = m_sets.GetNumSets();
  if (m_currentRow < 1 || m_currentRow > n) return;
  const bool activeWasLast = m_activeRow == n - 1;
  m_sets.DeleteSet(m_currentRow - 1);
  // Deleting row 3 of 3 moves the current row to 2; deleting the only set leaves 0, and
  // updateButtons then disables Delete, Copy and both moves.
  if (m_currentRow > m_sets.GetNumSets()) m_currentRow = m_sets.GetNumSets();
  if (activeWasLast) m_activeRow = m_sets.GetNumSets() > 0 ? 0 : -1;
  afterButton();
}

void CDlgParticleSets::OnCopy() {
  if (m_currentRow < 1 || m_currentRow > m_sets.GetNumSets()) return;
  EParticleSet& source = m_sets.GetSet(m_currentRow - 1);
  m_sets.DuplicateSet(m_currentRow - 1, true);
  if (source.particles.empty()) source.pathlinesCurrent = true;
  else source.InvalidatePathlines();
  m_activeRow = m_sets.GetNumSets() - 1;
  m_currentRow = m_activeRow + 1;
  afterButton();
}

// The active mark belongs to the set, not to the position, so it follows whichever of the two
// swapped sets had it. With row 2 current and set 0 active, a step of -1 makes set 1 active and
// row 1 current.
void CDlgParticleSets::OnMove(int step) {
  const int from = m_currentRow - 1, to = from + step;
  if (from < 0 || to < 0 || to >= m_sets.GetNumSets()) return;
  m_sets.SwapSets(from, to);
  if (m_activeRow == from) m_activeRow = to;
  else if (m_activeRow == to) m_activeRow = from;
  m_currentRow = to + 1;
  afterButton();
}

// Only the flags in the dialog's copy change, so Cancel leaves the container's visibility as it
// was.
void CDlgParticleSets::OnShowAll(bool shown) {
  for (EParticleSet& s : m_sets.sets) s.visible = shown;
  afterButton();
}

// The list is made now, from the sets the dialog holds, so that it never reaches a deleted set.
void CDlgParticleSets::OnPathlineReport() {
  std::vector<const EParticleSet*> sets;
  // Hidden sets are included. The pointers lead into m_sets and stay valid because the report is
  // modal and closes before a button here can change the list.
  for (const EParticleSet& s : m_sets.sets) sets.push_back(&s);
  mpViewPathlineReport(sets);
  afterButton();
}
