/*
 * Lets the user edit the six observation group weights and choose which head-observation coverages
 * MODFLOW uses. The dialog works on copies: the constructor takes the weights, FillList reads the
 * coverages' marks, and data exchange and grid notifications keep the copies current. GetResults
 * writes them back after OK, so cancelling changes nothing. The installer ties the dialog to its
 * menu command and also installs the observation file writers.
 */
#include "models/modflow/observations/ui/CDlgMf2kObsDlog.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/project/ProjectState.h"
#include "map/conmod/CovAtts.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "map/conmod/CovAttsRegistry.h"
#include "models/modflow/observations/ObservationFiles.h"
#include "models/modflow/observations/ObservationText.h"
#include "models/modflow/simulation/Simulation.h"
#include "uikit/ControlHints.h"
#include "uikit/sheet/ButtonCells.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"

namespace {

constexpr int kObservationsCommand = 37486;
// Ties one edit control to its label and its weight, so the order on screen is free of the order
// in which weights are stored.
struct weightedit {
  int id;
  const char* label;
  int weight;  // index into the simulation's group weights
};
// Rows appear in this order, which is not that of the weights: constant head is shown second but
// stored at index 5. The constructor's loop counts six rows and must change with this table.
constexpr weightedit kEdits[] = {
    {IDC_OBS_HEAD_WEIGHT, "Head observations:", 0},
    {IDC_OBS_CHD_WEIGHT, "Constant head flow observations:", 5},
    {IDC_OBS_RIVER_WEIGHT, "River flow observations:", 1},
    {IDC_OBS_GHB_WEIGHT, "General head flow observations:", 2},
    {IDC_OBS_DRAIN_WEIGHT, "Drain flow observations:", 3},
    {IDC_OBS_STREAM_WEIGHT, "Stream flow observations:", 4},
};

}  // namespace

// m_weights takes the arguments in the order of the simulation's group weights: head 0, river 1,
// general head 2, drain 3, stream 4, specified head 5. The widgets have the dialog as parent, and
// Qt deletes them with it.
CDlgMf2kObsDlog::CDlgMf2kObsDlog(double head, double river, double generalHead, double drain, double stream,
                                 double specifiedHead, QWidget* parent)
    : CDialogZELT(IDD_MF2K_OBSERVATIONS, parent),
      m_weights{head, river, generalHead, drain, stream, specifiedHead},
      m_grid(new CSpreadSheetZELT(this)),
      m_none(new QLabel("No observation coverages defined.", this)),
      m_box(new QGroupBox("Coverages (head observations)", this)),
      m_help(new CButtonZELT("Help...", IDC_KIT_HELP, this)),
      m_ok(new CButtonZELT("OK", IDC_KIT_OK, this)),
      m_cancel(new CButtonZELT("Cancel", IDC_KIT_CANCEL, this)) {
  setWindowTitle("Observations");
  m_nFlags |= 0x1;
  auto* weights = new QGroupBox("Group Weights", this);
  auto* weightRows = new QGridLayout(weights);
  for (int n = 0; n < 6; ++n) {
    weightRows->addWidget(new QLabel(kEdits[n].label, weights), n, 0);
    // The control gets the id by which DoDataExchange later finds it, so both must read the same
    // table.
    weightRows->addWidget(new CEditZELTFloat(kEdits[n].id, weights), n, 1);
  }
  auto* note = new QLabel(
      "Note: Head and flow observations are defined using observation and source/sink coverages in the Map module.",
      this);
  note->setWordWrap(true);
  auto* left = new QVBoxLayout;
  left->addWidget(weights);
  left->addWidget(note);
  left->addStretch();

  setKitControlId(m_box, IDC_OBS_COVERAGES_BOX);
  setKitControlId(m_grid, IDC_OBS_COVERAGES);
  setKitControlId(m_none, IDC_OBS_NO_COVERAGES);
  m_none->setAlignment(Qt::AlignCenter);
  auto* coverages = new QVBoxLayout(m_box);
  // Grid and label share the box; FillList hides one of them.
  coverages->addWidget(m_grid, 1);
  coverages->addWidget(m_none, 1);

  auto* columns = new QHBoxLayout;
  columns->addLayout(left);
  columns->addWidget(m_box, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(m_help);
  buttons->addStretch();
  buttons->addWidget(m_ok);
  buttons->addWidget(m_cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns, 1);
  layout->addLayout(buttons);
  m_ok->setDefault(true);
}

bool CDlgMf2kObsDlog::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  // FillList appends to the member lists, so a second call on the same dialog would double the
  // coverages.
  FillList();
  return true;
}

void CDlgMf2kObsDlog::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  // The weight index, not the row number, picks the value, so the second row exchanges
  // m_weights[5].
  for (const weightedit& e : kEdits) dlgDDXDouble(dx, e.id, m_weights[e.weight], -1);
}

// Fills four parallel lists, in which one index stands for one coverage, and then the sheet. List
// index r is sheet row r + 1, because row 0 holds the titles.
void CDlgMf2kObsDlog::FillList() {
  mfForEachModflowCoverage([this](coveragerec& coverage, ECovAtts& atts) {
    const std::set<std::string>& types = atts.GetObsTypes();
    // A coverage that measures both kinds gets one row, shown as "Head". One that measures neither
    // is left out, and its mark is not touched by the dialog.
    const bool head = types.count("Head") != 0;
    if (!head && !types.count("Trans. Head")) return;
    m_names.push_back(coverage.GetName());
    m_measurements.push_back(head ? "Head" : "Trans. Head");
    // The number is kept rather than a pointer, and GetResults looks the coverage up again by it.
    m_coverageIds.push_back(coverage.number);
    m_checks.push_back(atts.m_useForModflow ? 1 : 0);
  });
  if (m_names.empty()) {
    m_grid->hide();
    m_none->show();
    // The lists stay empty here, so GetResults changes no marks.
    return;
  }
  m_none->hide();
  const int rows = static_cast<int>(m_names.size());
  // One row more than there are coverages, for the fixed title row.
  m_grid->SetRowCount(rows + 1);
  m_grid->SetFixedRowCount(1);
  m_grid->SetColumnCount(3);
  m_grid->SetItemText(0, 0, "Use");
  m_grid->SetItemText(0, 1, "Coverage");
  m_grid->SetItemText(0, 2, "Measurement");
  for (int r = 0; r < rows; ++r) {
    SpreadSheetCellKind kind;
    kind.column = 0;
    kind.kind = SHEET_CHECKBOX;
    kind.checked = m_checks[static_cast<std::size_t>(r)] != 0;
    m_grid->SetCellKind(r + 1, 0, kind);
    // OnGridNotify reads the state back with GetData, so the box is given the mark as its data
    // too. The cast passes over a cell that is not a checkbox.
    if (auto* box = dynamic_cast<CGridCellCheckbox*>(m_grid->GetCell(r + 1, 0)))
      box->SetData(m_checks[static_cast<std::size_t>(r)]);
    m_grid->SetItemText(r + 1, 1, m_names[static_cast<std::size_t>(r)]);
    m_grid->SetItemText(r + 1, 2, m_measurements[static_cast<std::size_t>(r)]);
    // The flag is added to the present state so that other state bits survive. The checkbox column
    // stays editable.
    for (int c : {1, 2}) m_grid->SetItemState(r + 1, c, m_grid->GetItemState(r + 1, c) | CELL_READONLY);
  }
  for (int c = 0; c < 3; ++c) m_grid->resizeColumnToContents(c);
  m_grid->Refresh();
}

// Copies a changed checkbox into m_checks. Other grids, other columns and the title row are
// ignored; sheet row 3 updates m_checks[2].
int CDlgMf2kObsDlog::OnGridNotify(QWidget* grid, int, int row, int column) {
  if (grid != m_grid || column != 0 || row < 1 || row > static_cast<int>(m_checks.size())) return 0;
  const auto* box = dynamic_cast<const CGridCellCheckbox*>(m_grid->GetCell(row, 0));
  if (box) m_checks[static_cast<std::size_t>(row - 1)] = box->GetData();
  return 0;
}

// Although const, this changes data outside the dialog: it sets the use marks in the coverages'
// attributes. It is meant to follow an accepted dialog.
void CDlgMf2kObsDlog::GetResults(double& head, double& river, double& generalHead, double& drain, double& stream,
                                 double& specifiedHead) const {
  head = m_weights[0], river = m_weights[1], generalHead = m_weights[2];
  drain = m_weights[3], stream = m_weights[4], specifiedHead = m_weights[5];
  // Coverages whose attributes cannot be found are skipped, while the others still get their
  // marks.
  for (std::size_t r = 0; r < m_coverageIds.size(); ++r)
    if (ECovAtts* atts = fcGetCoverageAtts(feFindCoverageByNumber(m_coverageIds[r], &feCoverageList)))
      atts->m_useForModflow = m_checks[r] != 0;
}

void mfEditObservations() {
  EMfSimulation* s = mfSimulation().get();
  if (!s) return;
  // Points into the simulation itself, so GetResults stores the weights there directly. Both calls
  // below must list them in the same order.
  double* w = s->groupWeights;
  CDlgMf2kObsDlog dialog(w[0], w[1], w[2], w[3], w[4], w[5], QApplication::activeWindow());
  // Results other than 1 leave before anything is stored or the project is flagged as modified. An
  // accepted dialog sets the flag even if no value changed.
  if (dialog.DoModal() != 1) return;
  dialog.GetResults(w[0], w[1], w[2], w[3], w[4], w[5]);
  setProjectModifiedFlags(PM_MODFLOW, 1);
}

void mfInstallObservationCommands() {
  mfInstallObservationWriters();
  cmSetCommandHandler(kObservationsCommand, mfEditObservations);
  // The rule looks the simulation up whenever it is evaluated, so the command follows its creation
  // and removal.
  cmSetEnableRule(kObservationsCommand, [] { return mfSimulation() != nullptr; });
}
