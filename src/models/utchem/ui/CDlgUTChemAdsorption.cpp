/*
 * Edits the adsorption and cation exchange parameters together with one Kd array for each NAPL.
 * The record and the arrays are copied in the constructor and changed there, the numbers by
 * DoDataExchange and the arrays by clicks in the table. The linear sorption toggle controls which
 * fields can be used, through update(). chAdsorptionCommand copies the results back after OK,
 * matching the arrays to the NAPLs by position.
 */
#include "models/utchem/ui/CDlgUTChemAdsorption.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>
#include <memory>

#include "core/project/ProjectState.h"
#include "models/utchem/UtchemArrays.h"
#include "models/utchem/UtchemSimulation.h"
#include "models/utchem/UtchemSpecies.h"
#include "models/utchem/ui/UtchemCellArrayEditor.h"
#include "models/utchem/ui/UtchemFieldRows.h"
#include "models/utchem/ui/UtchemSpeciesTable.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDD_ADSORPTION = 1407, IDC_LINEAR = 3, IDC_REVERSIBLE = 4, IDC_DENSITY = 6, IDC_DENSITY_UNITS = 1856,
  IDC_TABLE = 1783, IDC_SURFACTANT_GROUP = 3007, IDC_CATION_GROUP = 3008, IDC_KD_COLUMN = 2,
};

constexpr chfieldrow kDensity{"Grain soil density:", IDC_DENSITY, IDC_DENSITY_UNITS, "", 5};
// The order of these rows is tied to the pointer list in DoDataExchange: row 0 is exchanged with
// AD31, row 3 with REFK. Moving a row here without its pointer there would put numbers into the
// wrong fields.
constexpr chfieldrow kSurfactant[4] = {
    {"AD1:", 12, 3000, "", 3004},
    {"AD2:", 14, 15, "(ml/meq)", 3005},
    {"BD:", 17, 35, "", 46},
    {"Ref. Permeability:", 44, 45, "md", 3006},
};
// Paired by position as well, with QV, XKC, XKS and EQW in DoDataExchange.
constexpr chfieldrow kCation[4] = {
    {"Cation exchange capacity of clays:", 21, 22, "(ml/meq)", 3009},
    {"Cation exchange constant for clays:", 24, 25, "(ml/meq)^-1", 3010},
    {"Cation exchange constant for surfactant:", 27, 28, "(ml/meq)^-1", 3011},
    {"Equivalent weight of surfactant:", 30, 0, "", 3012},
};
// The edits that concern surfactant; the clays' two stay enabled without it.
constexpr int kSurfactantEdits[6] = {12, 14, 17, 44, 27, 30};

}  // namespace

CDlgUTChemAdsorption::CDlgUTChemAdsorption(const chadsorbrec& adsorption, bool surfactant, int IUNIT,
                                           const std::vector<chspeciesrec>& napl, QWidget* parent)
    : CDialogZELT(IDD_ADSORPTION, parent),
      record(adsorption),
      m_surfactant(surfactant),
      m_IUNIT(IUNIT),
      m_table(new CSpreadSheetZELT(this)) {
  setWindowTitle("Adsorption");
  setKitControlId(m_table, IDC_TABLE);
  // m_names and Kd grow together, so entry i of both belongs to NAPL i. The table rows and the
  // write-back after OK depend on this.
  for (const chspeciesrec& s : napl) {
    m_names.push_back(chGetSpeciesName(s, false));
    Kd.push_back(s.Kd);
  }
  auto* linear = new CToggleBoxZELT("Linear sorption", IDC_LINEAR, this);
  connect(linear, &QAbstractButton::clicked, this, [this] {
    // The choice is stored at once because update() reads the record and not the toggle.
    record.IADSO = dlgIsChecked(this, IDC_LINEAR) ? 1 : 0;
    update();
  });
  auto* sorption = new QGridLayout;
  sorption->addWidget(linear, 0, 0);
  sorption->addWidget(new CToggleBoxZELT("Reversible", IDC_REVERSIBLE, this), 0, 1);
  chAddFieldRow(this, sorption, 1, kDensity);
  auto* surfactantGroup = new QGroupBox("Surfactant adsorption", this);
  setKitControlId(surfactantGroup, IDC_SURFACTANT_GROUP);
  auto* surfactantGrid = new QGridLayout(surfactantGroup);
  for (int r = 0; r < 4; ++r) chAddFieldRow(this, surfactantGrid, r, kSurfactant[r]);
  auto* cationGroup = new QGroupBox("Cation exchange model", this);
  setKitControlId(cationGroup, IDC_CATION_GROUP);
  auto* cationGrid = new QGridLayout(cationGroup);
  for (int r = 0; r < 4; ++r) chAddFieldRow(this, cationGrid, r, kCation[r]);
  auto* upper = new QGridLayout;
  upper->addLayout(sorption, 0, 0);
  upper->addWidget(m_table, 1, 0);
  // The surfactant group spans both rows beside the sorption fields and the table; the stretch on
  // row 1 gives extra height to the table.
  upper->addWidget(surfactantGroup, 0, 1, 2, 1);
  upper->setRowStretch(1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(upper, 1);
  layout->addWidget(cationGroup);
  layout->addLayout(kitHelpOkCancelRow(this));
}

bool CDlgUTChemAdsorption::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  // The label follows the unit flag; the density itself is not converted.
  dlgSetItemText(this, IDC_DENSITY_UNITS, m_IUNIT == 1 ? "(g/cm^3)" : "(lbs/ft^3)");
  dlgSetItemText(this, 3000, "");
  dlgSetItemText(this, 35, "");
  dlgSetItemText(this, 45, "md");
  chFillSpeciesTable(m_table, {"", "NAPLs:", ""}, m_names);
  // Row 0 holds the headings, so the NAPLs occupy rows 1 to the number of names, and the button in
  // row r stands for Kd[r - 1].
  for (int r = 1; r <= static_cast<int>(m_names.size()); ++r) {
    SpreadSheetCellKind button;
    button.column = IDC_KD_COLUMN;
    button.kind = SHEET_BUTTON;
    button.label = "Kd...";
    m_table->SetCellKind(r, IDC_KD_COLUMN, button);
  }
  // Sets the enabled states for the stored choice, which would otherwise wait for the first click
  // on the toggle.
  update();
  return result;
}

void CDlgUTChemAdsorption::update() {
  const bool linear = record.IADSO != 0;
  dlgEnableItem(this, IDC_REVERSIBLE, linear);
  dlgEnableItem(this, IDC_DENSITY, linear);
  // The table needs linear sorption and at least one NAPL; with neither or just one of them it
  // stays disabled.
  m_table->setEnabled(linear && !m_names.empty());
  // The edits are only ever disabled here, never enabled again. That is enough because
  // m_surfactant is set once in the constructor and does not change while the dialog is open.
  if (!m_surfactant)
    for (int id : kSurfactantEdits) dlgEnableItem(this, id, false);
  m_table->Refresh();
}

// A click on a "Kd..." cell edits that NAPL's array; the spreadsheet opens once the click is over.
int CDlgUTChemAdsorption::OnGridNotify(QWidget*, int code, int row, int column) {
  // Notifications from other columns, from the heading row or from rows beyond the arrays are
  // ignored, which keeps the index below in range. Row 2, for example, edits Kd[1].
  if (code != GRID_CELL_CHANGED || column != IDC_KD_COLUMN || row < 1 || row > static_cast<int>(Kd.size())) return 0;
  // The queued call runs after this handler has returned to the event loop. The row is captured by
  // value since the parameter no longer exists then, and with the dialog as context the call is
  // dropped if the dialog is destroyed first.
  QMetaObject::invokeMethod(
      this,
      [this, row] {
        chEditCellArray("dimensionless", 0.0, Kd[row - 1], "Kd");
        m_table->Refresh();
      },
      Qt::QueuedConnection);
  return 0;
}

void CDlgUTChemAdsorption::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXCheckByte(dx, IDC_LINEAR, record.IADSO);
  dlgDDXCheckByte(dx, IDC_REVERSIBLE, record.IREV);
  dlgDDXDouble(dx, IDC_DENSITY, record.DENS, -1);
  // The pointers follow the rows of kSurfactant, so one loop can pair each edit id with its field;
  // the cation list below works the same way with kCation.
  double* surfactant[4] = {&record.AD31, &record.AD32, &record.B3D, &record.REFK};
  for (int i = 0; i < 4; ++i) dlgDDXDouble(dx, kSurfactant[i].editId, *surfactant[i], -1);
  double* cation[4] = {&record.QV, &record.XKC, &record.XKS, &record.EQW};
  for (int i = 0; i < 4; ++i) dlgDDXDouble(dx, kCation[i].editId, *cation[i], -1);
}

bool chAdsorptionCommand() {
  chsimrec* sim = chGetSimulation();
  if (!sim) return false;
  // Has to run before the dialog is built, because the constructor copies the Kd arrays of the
  // NAPLs.
  chFitSpeciesArrays(*sim);
  CDlgUTChemAdsorption dialog(sim->physical.adsorption, sim->standard[CH_SURFACTANT].ICF != 0, sim->title.IUNIT,
                              sim->napl);
  if (dialog.DoModal() != 1) return false;
  sim->physical.adsorption = dialog.record;
  // Only Kd is written back, so the other data of each NAPL stay as they are. The loop stops at
  // the shorter of the two lists.
  for (std::size_t n = 0; n < sim->napl.size() && n < dialog.Kd.size(); ++n) sim->napl[n].Kd = dialog.Kd[n];
  setProjectModifiedFlags(PM_UTCHEM, 1);
  return true;
}
