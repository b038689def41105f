/*
 * Lets the user switch the two transport observation outputs and tick the coverages that take
 * part. mtTransportObservationDialog opens the dialog on the simulation's record and copies the
 * two switches back after OK, while OnOK writes the ticks straight to the coverages' attributes.
 * FillList gathers the coverages once, at start, into three parallel vectors (name, number, tick),
 * and grid row r + 1 stands for entry r of them. OnGridNotify keeps the ticks current as boxes
 * change, so OnOK reads the vectors and not the grid.
 */
#include "models/mt3d/ui/CDlgMtTobsPackage.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "core/project/ProjectState.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "models/modflow/observations/ObservationText.h"
#include "models/mt3d/TransportSimulation.h"
#include "uikit/sheet/ButtonCells.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDD_TOBS = 4502, IDC_CONCENTRATIONS = 2874, IDC_COVERAGE_BOX = 2404, IDC_COVERAGES = 2086, IDC_NO_COVERAGES = 2087,
  IDC_MASS_FLUX = 2875,
};

// Some species of the coverage's conceptual model is one of its observed measurements.
bool observesSpecies(const ECovAtts& atts, const EConModKVX& model) {
  std::vector<std::string> species;
  model.GetSpeciesNames(species);
  // One species name found among the coverage's observed types is enough; a model without species
  // gives false.
  for (const std::string& s : species)
    if (atts.GetObsTypes().count(s)) return true;
  return false;
}

}  // namespace

// The switches are copied out of the record, so it stays unchanged until the caller copies them
// back after OK.
CDlgMtTobsPackage::CDlgMtTobsPackage(const mttransportobsrec& record, QWidget* parent)
    : CDialogZELT(IDD_TOBS, parent),
      concAtObsPoints(record.concAtObsPoints),
      massFluxAtSourceSinks(record.massFluxAtSourceSinks),
      m_grid(new CSpreadSheetZELT(this)),
      m_none(new QLabel("No observation coverages defined.", this)),
      m_box(new QGroupBox("Coverages (Concentration observations)", this)) {
  setWindowTitle("Transport Observation Package");
  m_nFlags |= 0x1;
  setKitControlId(m_grid, IDC_COVERAGES);
  setKitControlId(m_none, IDC_NO_COVERAGES);
  setKitControlId(m_box, IDC_COVERAGE_BOX);
  auto* inside = new QVBoxLayout(m_box);
  inside->addWidget(m_grid);
  inside->addWidget(m_none);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new CToggleBoxZELT("Compute concentrations at observation points", IDC_CONCENTRATIONS, this));
  layout->addWidget(m_box, 1);
  layout->addWidget(new CToggleBoxZELT("Compute mass flux at source/sinks", IDC_MASS_FLUX, this));
  layout->addLayout(kitHelpOkCancelRow(this));
}

bool CDlgMtTobsPackage::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  FillList();
  return result;
}

void CDlgMtTobsPackage::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  // Ties the check boxes to the member bytes that mtTransportObservationDialog reads once DoModal
  // has returned.
  dlgDDXCheckByte(dx, IDC_CONCENTRATIONS, concAtObsPoints);
  dlgDDXCheckByte(dx, IDC_MASS_FLUX, massFluxAtSourceSinks);
}

void CDlgMtTobsPackage::FillList() {
  mfForEachModflowCoverageOfModel([this](coveragerec& coverage, ECovAtts& atts, const EConModKVX& model) {
    if (!observesSpecies(atts, model)) return;
    // A coverage number already listed is skipped. Listed twice, it would have two ticks that
    // could disagree, and OnOK would keep the later one.
    for (int id : m_coverageIds)
      if (id == coverage.number) return;
    m_names.push_back(coverage.GetName());
    m_coverageIds.push_back(coverage.number);
    m_use.push_back(atts.m_useForMt3d ? 1 : 0);
  });
  // With nothing to list the label takes the grid's place, and the loop in OnOK has no entries to
  // write.
  if (m_names.empty()) {
    m_grid->hide();
    m_none->show();
    return;
  }
  m_none->hide();
  const int rows = static_cast<int>(m_names.size());
  // One row more than there are coverages, for the titles: 3 coverages make 4 rows.
  m_grid->SetRowCount(rows + 1);
  m_grid->SetFixedRowCount(1);
  m_grid->SetColumnCount(2);
  m_grid->SetItemText(0, 0, "Use");
  m_grid->SetItemText(0, 1, "Coverage");
  for (int r = 0; r < rows; ++r) {
    SpreadSheetCellKind kind;
    kind.column = 0;
    kind.kind = SHEET_CHECKBOX;
    kind.checked = m_use[static_cast<std::size_t>(r)] != 0;
    m_grid->SetCellKind(r + 1, 0, kind);
    // The box's own data is set as well, because OnGridNotify reads the tick back through GetData.
    if (auto* box = dynamic_cast<CGridCellCheckbox*>(m_grid->GetCell(r + 1, 0)))
      box->SetData(m_use[static_cast<std::size_t>(r)]);
    m_grid->SetItemText(r + 1, 1, m_names[static_cast<std::size_t>(r)]);
    // The flag is added to the state the cell already has, so its other state bits are kept.
    m_grid->SetItemState(r + 1, 1, m_grid->GetItemState(r + 1, 1) | CELL_READONLY);
  }
  for (int c = 0; c < 2; ++c) m_grid->resizeColumnToContents(c);
  m_grid->Refresh();
}

int CDlgMtTobsPackage::OnGridNotify(QWidget* grid, int, int row, int column) {
  // Row 0 holds the titles, so a change in row 3 goes to m_use[2]. The range test keeps other rows
  // from indexing outside the vector.
  if (grid == m_grid && column == 0 && row >= 1 && row <= static_cast<int>(m_use.size()))
    if (const auto* box = dynamic_cast<const CGridCellCheckbox*>(m_grid->GetCell(row, 0)))
      m_use[static_cast<std::size_t>(row - 1)] = box->GetData() ? 1 : 0;
  return 1;
}

void CDlgMtTobsPackage::OnResize(int dx, int dy) {
  MoveControl(m_grid, 0, 0, dx, dy);
  MoveControl(m_box, 0, 0, dx, dy);
}

void CDlgMtTobsPackage::OnOK() {
  // Coverages are looked up again by number, as no pointers are kept from FillList; one that is no
  // longer found is skipped.
  for (std::size_t r = 0; r < m_coverageIds.size(); ++r)
    if (ECovAtts* atts = fcGetCoverageAtts(feFindCoverageByNumber(m_coverageIds[r], &feCoverageList)))
      atts->m_useForMt3d = m_use[r] != 0;
  CDialogZELT::OnOK();
}

bool mtTransportObservationDialog() {
  mtsimulationrec& sim = mtSimulation();
  // The record is made on first use, before the dialog is constructed from a reference to it, and
  // it remains after Cancel.
  if (!sim.transportObservation) sim.transportObservation = std::make_unique<mttransportobsrec>();
  CDlgMtTobsPackage dialog(*sim.transportObservation, QApplication::activeWindow());
  if (dialog.DoModal() != 1) return false;
  sim.transportObservation->concAtObsPoints = dialog.concAtObsPoints;
  sim.transportObservation->massFluxAtSourceSinks = dialog.massFluxAtSourceSinks;
  // The coverages' flags outlive the simulation: the project's own bit, which deleting the
  // simulation does not clear, keeps them to be saved.
  setProjectModifiedFlags(PM_DATA, 1);
  return true;
}
