/*
 * Builds a check-box grid with one row per candidate material and writes the outcome into the
 * shared T-PROGS record. FillCandidates decides the rows and FillGrid draws them, so the two run
 * as a pair whenever the materials may have changed. Clicks arrive through OnGridNotify and are
 * corrected on the spot, while most of the settings reach the record in OnOK after its checks.
 * Some edits do not wait for OK: a change in the selection column resets the three chains at once,
 * and the outside-boreholes toggle can delete the simulation.
 */
#include "geom/borehole/tprogs/ui/CDlgMarkovOptions.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/Messages.h"
#include "data/materials/MaterialList.h"
#include "data/materials/ui/CDlgMaterialsEditor.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/tprogs/GameasFiles.h"
#include "geom/borehole/tprogs/TprogsRecord.h"
#include "geom/borehole/tprogs/TprogsWizard.h"
#include "geom/borehole/tprogs/ui/TprogsGridCells.h"
#include "geom/grid/GridRecord.h"
#include "uikit/ControlHints.h"
#include "uikit/sheet/ButtonCells.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/EditZELTFloat.h"

namespace {

enum { IDD_MARKOV_OPTIONS = 3374, COLUMN_SELECTED = 1, COLUMN_BACKGROUND = 2 };

// Stops at the first borehole that lies outside; an empty list gives false.
bool anyBoreholeOutsideGrid() {
  for (const boreholerec* b = bhGetBoreholeList(); b; b = b->next)
    if (!tpBoreholeInGrid(b)) return true;
  return false;
}

}  // namespace

CDlgMarkovOptions::CDlgMarkovOptions(QWidget* parent) : CDialogZELT(IDD_MARKOV_OPTIONS, parent) {
  setWindowTitle("T-PROGS Options");
  m_nFlags |= 0x1;
  auto* group = new QGroupBox("Materials", this);
  m_grid = new CSpreadSheetZELT(group);
  auto* inGroup = new QVBoxLayout(group);
  inGroup->addWidget(m_grid);
  m_azimuth = new CEditZELTFloat(134, this);
  m_materialsEditor = new QPushButton("Materials Editor...", this);
  m_includeOutside = new QCheckBox("Include Boreholes Outside of Grid Boundary", this);
  // The kit's ids give OK and Cancel their status-bar hints; the dialog base binds them.
  auto* ok = new CButtonZELT("OK", IDC_KIT_OK, this);
  auto* cancel = new CButtonZELT("Cancel", IDC_KIT_CANCEL, this);
  // Within the wizard, accepting this dialog leads on to a further step, so the button says so.
  if (tpGetTprogs().wizardActive) ok->setText("Next >");
  auto* azimuth = new QHBoxLayout;
  azimuth->addWidget(new QLabel("Azimuth", this));
  azimuth->addWidget(m_azimuth);
  azimuth->addWidget(m_materialsEditor);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group, 1);
  layout->addLayout(azimuth);
  layout->addWidget(m_includeOutside);
  layout->addLayout(buttons);
  resize(360, 360);
  connect(m_materialsEditor, &QPushButton::clicked, this, [this] { OnMaterialsEditor(); });
  connect(m_includeOutside, &QCheckBox::clicked, this, [this] { OnIncludeOutside(); });
}

bool CDlgMarkovOptions::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  const tprogsrec& tp = tpGetTprogs();
  m_azimuth->SetDouble(tp.azimuth, -1);
  m_includeOutside->setChecked(tp.useAllBoreholes);
  FillCandidates();
  FillGrid();
  // The tests run from left to right, so the boreholes are compared with the grid only once both
  // exist. With every borehole inside, the toggle would change nothing and stays disabled.
  m_includeOutside->setEnabled(bhGetBoreholeList() && ge3DGrid().exists() && anyBoreholeOutsideGrid());
  return true;
}

// With boreholes, the candidates are the materials already in the record; without them, the whole
// project list is offered. The order matters afterwards: grid row r stands for m_candidates[r -
// 1], because row 0 is the header.
void CDlgMarkovOptions::FillCandidates() {
  m_candidates.clear();
  if (bhGetBoreholeList()) {
    m_candidates.assign(tpGetTprogs().materials.begin(), tpGetTprogs().materials.end());
    return;
  }
  for (int i = 0; i < mlGetNumMaterials(); ++i) m_candidates.push_back(mlGetMaterialId(i));
}

void CDlgMarkovOptions::FillGrid() {
  const tprogsrec& tp = tpGetTprogs();
  const bool boreholes = bhGetBoreholeList() != nullptr;
  m_grid->SetColumnCount(3);
  m_grid->SetRowCount(static_cast<int>(m_candidates.size()) + 1);
  m_grid->SetFixedRowCount(1);
  m_grid->SetFixedColumnCount(1);
  // The column kinds are set before any cell is ticked, since SetCheck acts only on cells that are
  // check boxes.
  for (int column : {COLUMN_SELECTED, COLUMN_BACKGROUND}) {
    auto box = std::make_unique<SpreadSheetCellKind>();
    box->column = column;
    box->kind = SHEET_CHECKBOX;
    m_grid->SetColumnKind(std::move(box));
  }
  m_grid->SetColumnWidth(0, 66);
  m_grid->SetItemText(0, 0, "Material");
  m_grid->SetItemText(0, COLUMN_SELECTED, boreholes ? "From Boreholes" : "Select Material");
  m_grid->SetItemText(0, COLUMN_BACKGROUND, "Background");
  for (std::size_t k = 0; k < m_candidates.size(); ++k) {
    const int row = static_cast<int>(k) + 1;
    m_grid->SetItemText(row, 0, tpMaterialName(m_candidates[k]));
    SetCheck(row, COLUMN_SELECTED, tp.materials.contains(m_candidates[k]));
    SetCheck(row, COLUMN_BACKGROUND, tp.background == m_candidates[k]);
    // The boreholes dictate which materials take part, so the user can choose only the background
    // among them. The materials editor is disabled for the same reason.
    if (boreholes) tpSetCellReadOnly(m_grid, row, COLUMN_SELECTED, true);
  }
  m_materialsEditor->setEnabled(!boreholes);
  UpdateBackgroundColumn();
}

// A material can be the background only if it takes part, so the background box is locked in every
// row that is not selected. Call this after any change to the selection column.
void CDlgMarkovOptions::UpdateBackgroundColumn() {
  for (int row = 1; row < m_grid->GetRowCount(); ++row)
    tpSetCellReadOnly(m_grid, row, COLUMN_BACKGROUND, !IsChecked(row, COLUMN_SELECTED));
  m_grid->Refresh();
}

// A cell that is not a check box is silently left alone, and IsChecked reads such a cell as
// unticked.
void CDlgMarkovOptions::SetCheck(int row, int column, bool checked) {
  if (auto* box = dynamic_cast<CGridCellCheckbox*>(m_grid->GetCell(row, column))) box->SetData(checked ? 1 : 0);
}

bool CDlgMarkovOptions::IsChecked(int row, int column) const {
  const auto* box = dynamic_cast<const CGridCellCheckbox*>(m_grid->GetCell(row, column));
  return box && box->GetData() != 0;
}

int CDlgMarkovOptions::countTicked(int column) const {
  int ticked = 0;
  for (int row = 1; row < m_grid->GetRowCount(); ++row) ticked += IsChecked(row, column) ? 1 : 0;
  return ticked;
}

int CDlgMarkovOptions::OnGridNotify(QWidget*, int code, int row, int column) {
  return code == GRID_CELL_CHANGED ? OnNotify(row, column) : 0;
}

int CDlgMarkovOptions::OnNotify(int row, int column) {
  tprogsrec& tp = tpGetTprogs();
  if (column == COLUMN_SELECTED) {
    // The box already holds its new state here, so the count includes the tick just made. With a
    // limit of 5, a sixth tick counts 6 and is taken back.
    if (IsChecked(row, COLUMN_SELECTED)) {
      if (countTicked(COLUMN_SELECTED) > kTpMaxMaterials) {
        utMessage(MSG_WARNING, "Selected materials cannot exceed 5");
        SetCheck(row, COLUMN_SELECTED, false);
      }
    } else if (IsChecked(row, COLUMN_BACKGROUND)) {
      // The background must stay among the selected materials, so the tick is restored until
      // another background is chosen or this one is cleared.
      utMessage(MSG_WARNING, "Can't unselect material selected as background material");
      SetCheck(row, COLUMN_SELECTED, true);
    }
    // New materials need fresh chains.
    tp.vertical.initialised = tp.strike.initialised = tp.dip.initialised = 0;
    UpdateBackgroundColumn();
  } else if (column == COLUMN_BACKGROUND) {
    // Clearing the background is stored at once as -1, meaning none. Ticking one only unticks the
    // other rows, so that at most one remains; its material id is stored by OnOK.
    if (!IsChecked(row, COLUMN_BACKGROUND)) {
      tp.background = -1;
    } else {
      for (int r = 1; r < m_grid->GetRowCount(); ++r)
        if (r != row) SetCheck(r, COLUMN_BACKGROUND, false);
    }
  }
  m_grid->Refresh();
  return 0;
}

// Both checks come before the first write, so a refused OK leaves the record as it was and the
// dialog open.
void CDlgMarkovOptions::OnOK() {
  if (m_candidates.empty() || countTicked(COLUMN_SELECTED) < 2) {
    utMessage(MSG_WARNING, "Must select more than one material");
    return;
  }
  tprogsrec& tp = tpGetTprogs();
  int background = -1;
  std::set<int> ticked;
  for (int row = 1; row < m_grid->GetRowCount(); ++row) {
    // Row 1 maps to m_candidates[0], row 2 to m_candidates[1], and so on.
    if (IsChecked(row, COLUMN_SELECTED)) ticked.insert(m_candidates[row - 1]);
    if (IsChecked(row, COLUMN_BACKGROUND)) background = m_candidates[row - 1];
  }
  if (background < 0) {
    utMessage(MSG_WARNING, "Select a background material");
    return;
  }
  // With boreholes the set came from the record and its boxes are locked, so there is nothing to
  // write back.
  if (!bhGetBoreholeList()) tp.materials = std::move(ticked);
  tp.background = background;
  tp.azimuth = m_azimuth->GetDouble();
  tp.useAllBoreholes = m_includeOutside->isChecked();
  m_result = 2;
  CDialogZELT::OnOK();
}

void CDlgMarkovOptions::OnMaterialsEditor() {
  // The editor may have added or removed materials, so the candidates are read again before the
  // rows are rebuilt. Ticks not yet accepted with OK are lost, because FillGrid takes them from
  // the record.
  mlEditMaterials(0);
  FillCandidates();
  FillGrid();
}

void CDlgMarkovOptions::OnIncludeOutside() {
  tprogsrec& tp = tpGetTprogs();
  if (tp.wizardActive) {
    // The choice is read before the simulation is deleted and stored afterwards, together with the
    // wizard flag, so both hold whatever the deletion does to the record. The materials are then
    // gathered anew and the grid refilled from them.
    const bool include = m_includeOutside->isChecked();
    tpDeleteSimulation();
    tp.wizardActive = 1;
    tp.useAllBoreholes = include;
    tpGatherMaterials();
    FillCandidates();
    FillGrid();
    return;
  }
  bool erase = false;
  utMessageOkCancel(MSG_WARNING,
                    std::string("By selecting this toggle, current transtion trends do not") +
                        " represent the boreholes" + " included in simulation.  Erase existing TPROGS simulation?",
                    &erase);
  if (!erase) {
    tp.useAllBoreholes = 0;
    // setChecked does not emit clicked, so restoring the box does not call this handler again.
    m_includeOutside->setChecked(false);
    return;
  }
  tpDeleteSimulation();
  tp.useAllBoreholes = 1;
  CDialogZELT::OnOK();
  tpNewSimulation();
}

int tpRunOptionsDialog() {
  CDlgMarkovOptions dialog;
  dialog.DoModal();
  return dialog.Result();
}
