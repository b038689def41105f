/*
 * Shows the shared conveyance pipe set as an editable grid and highlights pipes in the graphics
 * window. Row r of the freshly filled grid stands for linkages[r - 1], and the toggle and edit
 * handlers rely on that offset. New, Delete, Delete All and Auto Populate change grid rows only,
 * while OnEndEdit rebuilds the pipe set and OnOK replaces it from the rows. Grid and colour button
 * events arrive through OnGridNotify and OnColourPickerNotice. OK and Cancel both end in
 * closeWindow, which releases the single window tracked by openDialog.
 */
#include "models/wash123d/ui/CDlgMagicPipeLinkages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <set>
#include <utility>

#include "base/Messages.h"
#include "core/drawing/ui/DispAttExchange.h"
#include "core/project/ProjectState.h"
#include "models/wash123d/WashConveyancePipes.h"
#include "models/wash123d/WashPipeDisplay.h"
#include "models/wash123d/WashSimulation.h"
#include "uikit/sheet/ButtonCells.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/ColorButtonStyles.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/KitControl.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/os/ui/QtDesktop.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// The one open window, or null. It is set by wsShowPipeLinkageDialog and cleared in closeWindow or
// the destructor; the pointer itself does not own the window.
CDlgMagicPipeLinkages* openDialog = nullptr;

constexpr int kMainWindow = 0;

// An index outside the site list gives an empty name, so such a pipe end appears as a blank cell
// instead of reading past the vector.
std::string siteName(std::int32_t index) {
  const std::vector<EWsPumpSite>& sites = wsConveyancePipes().sites;
  return index >= 0 && static_cast<std::size_t>(index) < sites.size() ? sites[index].name : std::string();
}

// Returns 0 for an index outside the site list. The drawing calls take the same numbers that
// OnColourPickerNotice uses: 1, 2 and 3 for 1D, 2D and 3D.
int siteKind(std::int32_t index) {
  const std::vector<EWsPumpSite>& sites = wsConveyancePipes().sites;
  return index >= 0 && static_cast<std::size_t>(index) < sites.size() ? sites[index].kind : 0;
}

}  // namespace

CDlgMagicPipeLinkages::CDlgMagicPipeLinkages(QWidget* parent)
    : CDialogZELT(IDD_PIPE_LINKAGES, parent), m_grid(new CSpreadSheetZELT(this)) {
  setWindowTitle("Conveyance Pipe Linkages");
  setModal(false);
  setKitControlId(m_grid, IDC_GRID);
  const EWsConveyancePipes& pipes = wsConveyancePipes();
  // The choices are copied once here, so the site columns and Auto Populate work on the names as
  // they were when the window was built.
  m_siteNames.assign(pipes.siteNames.begin(), pipes.siteNames.end());

  auto* layout = new QVBoxLayout(this);
  auto* frame = new QGroupBox(this);
  setKitControlId(frame, IDC_FRAME);
  auto* inFrame = new QVBoxLayout(frame);
  auto* autoPopulate = new CButtonZELT("Auto Populate", IDC_AUTO_POPULATE, frame);
  inFrame->addWidget(autoPopulate, 0, Qt::AlignLeft);
  inFrame->addWidget(m_grid, 1);
  auto* rowButtons = new QHBoxLayout;
  auto* add = new CButtonZELT("New", IDC_NEW, frame);
  auto* remove = new CButtonZELT("Delete", IDC_DELETE, frame);
  auto* removeAll = new CButtonZELT("Delete All", IDC_DELETE_ALL, frame);
  for (QWidget* b : {static_cast<QWidget*>(add), static_cast<QWidget*>(remove), static_cast<QWidget*>(removeAll)})
    rowButtons->addWidget(b);
  inFrame->addLayout(rowButtons);
  layout->addWidget(frame, 1);

  auto* colors = new QGroupBox("Color Display", this);
  setKitControlId(colors, IDC_COLOR_FRAME);
  auto* inColors = new QGridLayout(colors);
  // Each pair holds a colour button and its label; entry i fills grid column i, with labels[i] in
  // row 0 and the button in row 1.
  const std::pair<int, int> buttons[] = {{IDC_COLOR_1D, IDC_LABEL_1D}, {IDC_COLOR_2D, IDC_LABEL_2D},
                                         {IDC_COLOR_3D, IDC_LABEL_3D}};
  const char* const labels[] = {"1D", "2D", "3D"};
  for (int i = 0; i < 3; ++i) {
    auto* label = new QLabel(labels[i], colors);
    setKitControlId(label, buttons[i].second);
    inColors->addWidget(label, 0, i);
    inColors->addWidget(new CColorButtonPoint(buttons[i].first, colors), 1, i);
  }
  auto* text = new QLabel(
      "To view the nodes of a certain conveyance pipe select the display toggle above.  The colors will be "
      "displayed according to the buttons below.",
      this);
  text->setWordWrap(true);
  setKitControlId(text, IDC_TEXT);
  layout->addWidget(text);
  layout->addWidget(colors);
  auto* refresh = new CButtonZELT("Refresh Display", IDC_REFRESH, this);
  layout->addWidget(refresh, 0, Qt::AlignLeft);
  layout->addLayout(kitHelpOkCancelRow(this));

  connect(autoPopulate, &QAbstractButton::clicked, this, [this] { OnAutoPopulate(); });
  connect(add, &QAbstractButton::clicked, this, [this] { OnNewRow(); });
  connect(remove, &QAbstractButton::clicked, this, [this] { OnDeleteRow(); });
  connect(removeAll, &QAbstractButton::clicked, this, [this] { OnDeleteAll(); });
  connect(refresh, &QAbstractButton::clicked, this, [this] { OnRefreshDisplay(); });
  resize(480, 420);
}

CDlgMagicPipeLinkages::~CDlgMagicPipeLinkages() {
  // Deletion is deferred by closeWindow, so a newer window may already be registered by now. The
  // comparison keeps this destructor from clearing the newer window's pointer.
  if (openDialog == this) openDialog = nullptr;
}

// The grid is set up before the rows are added because appendRow counts on the header row being
// there. Pipe 0 goes to row 1 with ID 1, pipe 1 to row 2 with ID 2, and so on.
bool CDlgMagicPipeLinkages::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  setUpGrid();
  const EWsConveyancePipes& pipes = wsConveyancePipes();
  for (std::size_t i = 0; i < pipes.linkages.size(); ++i)
    appendRow(std::to_string(i + 1), siteName(pipes.linkages[i].site1), siteName(pipes.linkages[i].site2));
  layOutGrid();
  return true;
}

// The colours are exchanged directly with the shared pipe set, not with a copy held by the dialog.
void CDlgMagicPipeLinkages::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  EWsConveyancePipes& pipes = wsConveyancePipes();
  DDX_DispAttPoint(dx, IDC_COLOR_1D, -1, pipes.display1D);
  DDX_DispAttPoint(dx, IDC_COLOR_2D, -1, pipes.display2D);
  DDX_DispAttPoint(dx, IDC_COLOR_3D, -1, pipes.display3D);
}

// Shrinking to one row leaves just the header, which is why OnDeleteAll can use this as its reset.
// The header order must match the COLUMN_ values, with column 0 as the fixed, untitled one.
void CDlgMagicPipeLinkages::setUpGrid() {
  m_grid->SetRowCount(1);
  m_grid->SetColumnCount(5);
  m_grid->SetFixedRowCount(1);
  m_grid->SetFixedColumnCount(1);
  const char* const headers[] = {"", "ID", "Display", "Pump Site #1", "Pump Site #2"};
  for (int c = 0; c < 5; ++c) m_grid->SetItemText(0, c, headers[c]);
  SpreadSheetCellKind display;
  display.column = COLUMN_DISPLAY;
  display.kind = SHEET_CHECKBOX;
  m_grid->SetColumnKind(std::make_unique<SpreadSheetCellKind>(display));
  for (int column : {COLUMN_SITE1, COLUMN_SITE2}) {
    SpreadSheetCellKind site;
    site.column = column;
    site.kind = SHEET_COMBO;
    site.options = m_siteNames;
    m_grid->SetColumnKind(std::make_unique<SpreadSheetCellKind>(site));
  }
}

void CDlgMagicPipeLinkages::appendRow(const std::string& id, const std::string& site1, const std::string& site2) {
  // The old row count is the index of the new last row: with only the header the count is 1, so
  // the first pipe lands in row 1 and the count becomes 2.
  const int row = m_grid->GetRowCount();
  m_grid->SetRowCount(row + 1);
  m_grid->SetItemText(row, COLUMN_ID, id);
  m_grid->SetItemText(row, COLUMN_SITE1, site1);
  m_grid->SetItemText(row, COLUMN_SITE2, site2);
}

void CDlgMagicPipeLinkages::layOutGrid() {
  m_grid->resizeColumnToContents(0);
  m_grid->SetColumnWidth(COLUMN_ID, 25);
  m_grid->resizeColumnToContents(COLUMN_DISPLAY);
  for (int column : {COLUMN_SITE1, COLUMN_SITE2}) {
    m_grid->resizeColumnToContents(column);
    // A site column never ends up narrower than 80: a content width of 60 is raised to 80, while
    // 120 stays.
    if (m_grid->columnWidth(column) < 80) m_grid->SetColumnWidth(column, 80);
  }
  m_grid->Refresh();
}

// Adds rows below those already in the grid, and the numbering starts at 1 again on each call. The
// pipe set is not touched until OK, where repeated pairs are dropped.
void CDlgMagicPipeLinkages::OnAutoPopulate() {
  const EWsNamedSitePairs pairs = wsPairSitesByName({m_siteNames.begin(), m_siteNames.end()});
  int counter = 0;
  for (const auto& [first, second] : pairs.byName) appendRow(std::to_string(++counter), first, second);
  // The rows to and from the outside carry no number.
  for (const auto& [first, second] : pairs.outside) appendRow("", first, second);
  layOutGrid();
}

void CDlgMagicPipeLinkages::OnNewRow() {
  appendRow("", "", "");
  layOutGrid();
}

// Removes the focused row by rebuilding the grid from the texts of the others. Row 0 is the
// header, so a focus there or outside the grid does nothing. IDs move with their rows: deleting
// row 2 of three leaves the IDs 1 and 3.
void CDlgMagicPipeLinkages::OnDeleteRow() {
  const int row = m_grid->GetFocusRow();
  if (row < 1 || row >= m_grid->GetRowCount()) return;
  std::vector<std::vector<std::string>> kept;
  for (int r = 1; r < m_grid->GetRowCount(); ++r) {
    if (r == row) continue;
    kept.push_back({m_grid->GetItemText(r, COLUMN_ID), m_grid->GetItemText(r, COLUMN_SITE1),
                    m_grid->GetItemText(r, COLUMN_SITE2)});
  }
  // The texts must already be in kept at this point, since shrinking the grid drops the data rows.
  m_grid->SetRowCount(1);
  for (const auto& k : kept) appendRow(k[0], k[1], k[2]);
  layOutGrid();
}

void CDlgMagicPipeLinkages::OnDeleteAll() {
  setUpGrid();
  layOutGrid();
}

// Draws from the stored pipes, not from the grid, so rows that have not reached the pipe set are
// not drawn.
void CDlgMagicPipeLinkages::OnRefreshDisplay() {
  const EWsConveyancePipes& pipes = wsConveyancePipes();
  for (const EWsPipeLinkage& l : pipes.linkages) wsDrawHighlightedPipes(siteKind(l.site1), siteKind(l.site2));
}

void CDlgMagicPipeLinkages::OnToggleDisplay(int row) {
  // Rows count from 1 below the header and highlight flags from 0, so row 3 toggles flag 2.
  if (row >= 1) wsToggleHighlightedPipe(static_cast<std::size_t>(row - 1));
}

// Rebuilds the whole pipe list by site name with the edited end replaced. Editing COLUMN_SITE2 in
// row 3 changes the second name of pipe 2 and re-adds the others under their current names. A row
// beyond the stored pipes matches no index, so its text stays in the grid until OnOK reads it.
void CDlgMagicPipeLinkages::OnEndEdit(int row, int column) {
  if (column != COLUMN_SITE1 && column != COLUMN_SITE2) return;
  EWsConveyancePipes& pipes = wsConveyancePipes();
  const std::vector<EWsPipeLinkage> before = std::move(pipes.linkages);
  // A moved-from vector is valid but its contents are unspecified, so it is cleared before being
  // filled again.
  pipes.linkages.clear();
  const std::string edited = m_grid->GetItemText(row, column);
  for (std::size_t i = 0; i < before.size(); ++i) {
    std::string first = siteName(before[i].site1), second = siteName(before[i].site2);
    if (static_cast<int>(i) == row - 1) (column == COLUMN_SITE1 ? first : second) = edited;
    pipes.AddLinkage(first, second);
  }
  // The highlight flags run parallel to the pipes, so they are refitted whenever the list is
  // rebuilt, before anything is drawn.
  wsFitPipeHighlightFlags(pipes.linkages.size());
  if (row >= 1 && static_cast<std::size_t>(row) <= pipes.linkages.size()) {
    const EWsPipeLinkage& l = pipes.linkages[row - 1];
    wsDrawHighlightedPipes(siteKind(l.site1), siteKind(l.site2));
  }
}

int CDlgMagicPipeLinkages::OnGridNotify(QWidget*, int code, int row, int column) {
  if (code == GRID_CELL_CHANGED && column == COLUMN_DISPLAY) OnToggleDisplay(row);
  if (code == GRID_END_EDIT) OnEndEdit(row, column);
  return 0;
}

void CDlgMagicPipeLinkages::OnColourPickerNotice(ColourPickerNotice notice, uint32_t, int controlId) {
  if (notice != CPN_SELCHANGE) return;
  // Maps the button to its dimension; 0 marks a notice from some other control, which is ignored.
  const int kind = controlId == IDC_COLOR_1D ? 1 : controlId == IDC_COLOR_2D ? 2 : controlId == IDC_COLOR_3D ? 3 : 0;
  if (!kind) return;
  // Pulls the newly picked colour into the pipe set first, so that the drawing below can use it.
  UpdateData(true);
  EWsConveyancePipes& pipes = wsConveyancePipes();
  if (pipes.highlightActive) {
    wsDrawHighlightedPipes(kind, kind);
    // Set again after drawing, so the highlight still counts as active whatever the call did to
    // the flag.
    pipes.highlightActive = true;
  }
  drFlush();
}

// The pointer is cleared at once so that the command can open a new window before this one is
// gone. deleteLater is used because this runs inside the window's own OK or Cancel handler, where
// an immediate delete would destroy the object still executing.
void CDlgMagicPipeLinkages::closeWindow() {
  if (openDialog == this) openDialog = nullptr;
  wsClearPipeHighlights();
  drRequestRedraw(kMainWindow);
  deleteLater();
}

void CDlgMagicPipeLinkages::OnOK() {
  EWsConveyancePipes& pipes = wsConveyancePipes();
  pipes.linkages.clear();
  // A pair of sites makes one pipe however often its rows repeat, so the pipe file never lists a
  // pipe twice.
  std::set<std::pair<std::string, std::string>> added;
  for (int r = 1; r < m_grid->GetRowCount(); ++r) {
    const std::string first = m_grid->GetItemText(r, COLUMN_SITE1), second = m_grid->GetItemText(r, COLUMN_SITE2);
    // Rows with a blank site are skipped, and the order within a pair counts. The rows (A, B), (A,
    // B), (B, A) and (A, blank) therefore give two pipes: A to B and B to A.
    if (first.empty() || second.empty() || !added.insert({first, second}).second) continue;
    pipes.AddLinkage(first, second);
  }
  wsFitPipeHighlightFlags(pipes.linkages.size());
  CDialogZELT::OnOK();
  closeWindow();
}

// Does not restore the pipe set, so cell edits already stored by OnEndEdit remain.
void CDlgMagicPipeLinkages::OnCancel() {
  CDialogZELT::OnCancel();
  closeWindow();
}

CDlgMagicPipeLinkages* wsPipeLinkageDialog() { return openDialog; }

// Without a simulation this returns silently, and with one site or none it warns. If the window is
// already open, a further call changes nothing.
void wsShowPipeLinkageDialog() {
  if (!wsSimulation) return;
  if (wsConveyancePipes().sites.size() <= 1) {
    utMessage(MSG_WARNING,
              std::string("No conveyance pipe sites have been defined. Conveyance pipes") +
                  "can be defined using a WASH conceptual model. Aborting.");
    return;
  }
  if (openDialog) return;
  // Owned by the main window, so that it stays above it while the user works in the graphics.
  openDialog = new CDlgMagicPipeLinkages(ouQtMainWindow());
  openDialog->show();
  // The project is marked as modified when the window opens, not when OK is pressed.
  setProjectModifiedFlags(1, 1);
}
