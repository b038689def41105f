/*
 * Edits a copy of the run options and writes it to the simulation record when the dialog is
 * accepted. A table of rows drives the six combos: the constructor builds each one and connects it
 * to an int member of the dialog, which then follows the choice at once. Check boxes and numbers
 * go through DoDataExchange instead, in both directions. fwRunOptionsDialog fills the members
 * before DoModal and copies them back afterwards, so a cancelled dialog leaves the record's
 * options as they were.
 */
#include "models/femwater/ui/CDlgFWRunOptions.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "core/project/ProjectState.h"
#include "models/femwater/ui/FemwaterDialogRows.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/DlgUnits.h"

namespace {

struct ComboRow {
  int id;
  const char* label;
  // The position of an item is the value that gets stored, so reordering the texts changes the
  // meaning of stored numbers: "Gaussian/Nodal" is third and is kept as 2.
  std::vector<const char*> items;
};

// Built once on the first call and then shared, so the reference stays valid for the rest of the
// run.
const std::vector<ComboRow>& comboRows() {
  static const std::vector<ComboRow> rows{
      {CDlgFWRunOptions::IDC_SIMULATION_TYPE, "Type of simulation",
       {"Flow Only", "Transport Only", "Coupled flow and transport "}},
      {CDlgFWRunOptions::IDC_STEADY_TRANSIENT, "Steady state vs. transient",
       {"Steady state solution", "Transient solution"}},
      {CDlgFWRunOptions::IDC_QUADRATURE, "Quadrature selection",
       {"Nodal/Nodal", "Nodal/Gaussian", "Gaussian/Nodal", "Gaussian/Gaussian"}},
      {CDlgFWRunOptions::IDC_WEIGHTING, "Weighting factor", {"Crank-Nicolson central", "Backward difference"}},
      {CDlgFWRunOptions::IDC_SORPTION, "Sorption model control (isotherm)", {"Linear", "Freudlich", "Langmuir"}},
      {CDlgFWRunOptions::IDC_SOLVER, "Solver selection",
       {"Pointwise iterative matrix solver", "P. C. G. M. (polynomial)", "P. C. G. M. (Incomplete Choleski)"}},
  };
  return rows;
}

}  // namespace

CDlgFWRunOptions::CDlgFWRunOptions(QWidget* parent) : CDialogZELT(IDD, parent) {
  setWindowTitle("FEMWATER Run Options");
  auto* combos = new QGridLayout;
  for (const ComboRow& row : comboRows()) {
    auto* combo = new CComboBoxZELT(row.id, this);
    for (const char* item : row.items) combo->AddString(item);
    // Read once, before anything is added: the label makes the grid grow, so a second rowCount()
    // would put the combo one row below its label. An empty QGridLayout already counts one row, so
    // the first combo goes into row 1.
    const int r = combos->rowCount();
    combos->addWidget(new QLabel(row.label, this), r, 0);
    combos->addWidget(combo, r, 1);
    // The last branch catches whatever id is not named above, here IDC_SOLVER. A new row in
    // comboRows() needs its own branch, or its choice would overwrite solverOption.
    int* member = row.id == IDC_SIMULATION_TYPE    ? &simulationType
                  : row.id == IDC_STEADY_TRANSIENT ? &steadyTransient
                  : row.id == IDC_QUADRATURE       ? &runOptions.quadratureOption
                  : row.id == IDC_WEIGHTING        ? &runOptions.weightingFactor
                  : row.id == IDC_SORPTION         ? &runOptions.sorptionIsotherm
                                                   : &runOptions.solverOption;
    const int id = row.id;
    // Connected after the items are in, because Qt makes the first item of an empty combo current
    // and that signal would write 0 into the member.
    connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, [this, member, id](int index) {
      // Qt reports -1 when no item is current, as after setting index 7 in a list of three; the
      // member then keeps its value.
      if (index < 0) return;
      *member = index;
      if (id == IDC_SIMULATION_TYPE) UpdateEnabling();
    });
  }
  auto* checks = new QVBoxLayout;
  checks->addWidget(new CToggleBoxZELT("Mass lumping", IDC_MASS_LUMPING, this));
  checks->addWidget(new CToggleBoxZELT("Mid-difference", IDC_MID_DIFFERENCE, this));
  checks->addWidget(new CToggleBoxZELT("Spline smooth unsat. curves", IDC_SPLINE, this));
  auto* nonlinear = new QGroupBox("Relaxation parameter for nonlinear flow and tansport", this);
  auto* nonlinearGrid = new QGridLayout(nonlinear);
  fwAddRealRow(nonlinearGrid, this, "", IDC_NONLINEAR);
  fwAddRealRow(nonlinearGrid, this, "Min value:", IDC_RELAX_MIN);
  fwAddRealRow(nonlinearGrid, this, "Max value:", IDC_RELAX_MAX);
  fwAddRealRow(nonlinearGrid, this, "Increment step:", IDC_INCREMENT);
  fwAddRealRow(nonlinearGrid, this, "Reduction factor:", IDC_REDUCTION);
  auto* linear = new QGroupBox("Relaxation parameter for linearized flow and transport", this);
  auto* linearGrid = new QGridLayout(linear);
  fwAddRealRow(linearGrid, this, "", IDC_LINEAR);
  auto* units = new CButtonZELT("Units...", IDC_UNITS, this);
  // Keeps Enter from pressing this button instead of OK when it has the focus.
  units->setAutoDefault(false);
  connect(units, &QAbstractButton::clicked, this, [this] {
    gnDoUnitsDialog();
    UpdateUnitsLabels();
  });
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(combos);
  layout->addLayout(checks);
  layout->addWidget(nonlinear);
  layout->addWidget(linear);
  layout->addWidget(units);
  layout->addLayout(kitHelpOkCancelRow(this));
}

bool CDlgFWRunOptions::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  // Needed even though the combo's handler does the same: a combo that already stands at the
  // wanted index emits no change, so the handler may not have run.
  UpdateEnabling();
  return result;
}

void CDlgFWRunOptions::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  // Combos are only loaded here, since their handlers have already stored any choice by the time
  // of saving. The list copies the values first, so handlers that fire during the loop cannot
  // disturb it.
  if (!dx.m_bSaveAndValidate) {
    for (auto [id, value] : {std::pair{IDC_SIMULATION_TYPE, simulationType}, {IDC_STEADY_TRANSIENT, steadyTransient},
                             {IDC_QUADRATURE, runOptions.quadratureOption}, {IDC_WEIGHTING, runOptions.weightingFactor},
                             {IDC_SORPTION, runOptions.sorptionIsotherm}, {IDC_SOLVER, runOptions.solverOption}})
      if (auto* combo = dynamic_cast<CComboBoxZELT*>(kitDialogItem(this, id))) combo->setCurrentIndex(value);
  }
  fwDDXCheck(dx, IDC_MASS_LUMPING, runOptions.massLumping);
  fwDDXCheck(dx, IDC_MID_DIFFERENCE, runOptions.midDifference);
  fwDDXCheck(dx, IDC_SPLINE, runOptions.splineSmooth);
  dlgDDXDouble(dx, IDC_NONLINEAR, runOptions.nonlinearRelaxation, -1);
  dlgDDXDouble(dx, IDC_RELAX_MIN, runOptions.relaxationMin, -1);
  dlgDDXDouble(dx, IDC_RELAX_MAX, runOptions.relaxationMax, -1);
  dlgDDXDouble(dx, IDC_INCREMENT, runOptions.relaxationIncrement, -1);
  dlgDDXDouble(dx, IDC_REDUCTION, runOptions.relaxationReduction, -1);
  dlgDDXDouble(dx, IDC_LINEAR, runOptions.linearRelaxation, -1);
}

// 0 is "Flow Only", the first item of the simulation type row; 1 and 2 both include transport and
// leave the isotherm selectable.
void CDlgFWRunOptions::UpdateEnabling() { dlgEnableItem(this, IDC_SORPTION, simulationType != 0); }

bool fwRunOptionsDialog() {
  femwaterrec& r = fwRecord();
  CDlgFWRunOptions dialog;
  dialog.runOptions = r.runOptions;
  dialog.simulationType = r.simulationType;
  dialog.steadyTransient = r.steadyTransient;
  if (dialog.DoModal() != 1) return false;
  setProjectModifiedFlags(PM_DATA, 1);
  // The simulation type and the steady/transient choice lie outside runOptions in the record, so
  // they are copied separately.
  r.runOptions = dialog.runOptions;
  r.simulationType = dialog.simulationType;
  r.steadyTransient = dialog.steadyTransient;
  return true;
}
