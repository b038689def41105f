/*
 * Edits relative permeability data, part of it in this dialog and part in a cell array editor
 * opened from its buttons. Twelve buttons, three for each of four phases, lead to the low
 * capillary number arrays, while nine edits hold single values for the high range. Control ids and
 * array positions are computed from table indexes, so the layout, the enabling in OnInitDialog and
 * the order in DoDataExchange must agree. The command first fits the arrays, then copies the
 * record into the dialog, and stores the copy back on OK.
 */
#include "models/utchem/ui/CDlgUTChemRelativePerm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <string>

#include "core/project/ProjectState.h"
#include "models/utchem/UtchemArrays.h"
#include "models/utchem/UtchemSimulation.h"
#include "models/utchem/ui/UtchemCellArrayEditor.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"

namespace {

// The nine high-range edits have consecutive ids, 26 to 34, which lets them be enabled as one
// range and exchanged in one loop.
enum { IDD_RELATIVE_PERMEABILITY = 1401, IDC_IMBIBITION = 5, IDC_DRAINAGE = 6, IDC_FIRST_HIGH = 26, IDC_LAST_HIGH = 34 };

// One phase of the low capillary number group: its column heading, the first of its three buttons
// and the prefix of its titles; the arrays in the record's order start at index 3 * phase.
struct PhaseColumn {
  const char* heading;
  int headingId, firstButton;
  const char* titlePrefix;
  int arrayIndex;
};
// Listed in display order, which differs from the array order: gas is the first column, but its
// arrays start at index 9, after those of the other three phases.
constexpr PhaseColumn kColumns[4] = {
    {"Gas", 2949, 20, "Gas", 9},
    {"Aqueous", 35, 8, "Aqueous", 0},
    {"Oleic", 37, 12, "Oleic", 3},
    {"Microemulsion", 38, 16, "Micro.", 6},
};
constexpr const char* kButtons[3] = {"Residual Saturation...", "Kr Endpoint...", "Kr Exponent..."};
constexpr const char* kTitles[3] = {"Residual Sat.", "Kr Endpoint", "Kr Exponent"};
constexpr const char* kUnits[3] = {"fraction", "dimensionless", "dimensionless"};

}  // namespace

CDlgUTChemRelativePerm::CDlgUTChemRelativePerm(const chrelpermrec& relPerm, int ITRAP, bool surfactant, bool gas,
                                               QWidget* parent)
    : CDialogZELT(IDD_RELATIVE_PERMEABILITY, parent),
      record(relPerm),
      m_ITRAP(ITRAP),
      m_surfactant(surfactant),
      m_gas(gas) {
  setWindowTitle("Relative Permeability");
  auto* model = new QGroupBox("Kr && capillary pressure model", this);
  auto* radios = new QVBoxLayout(model);
  radios->addWidget(new CRadioButtonZELT("Imbibition corey", IDC_IMBIBITION, model));
  radios->addWidget(new CRadioButtonZELT("First drainage corey", IDC_DRAINAGE, model));

  auto* low = new QGroupBox("Low Capillary Number Data ", this);
  auto* lowGrid = new QGridLayout(low);
  for (int c = 0; c < 4; ++c) {
    const PhaseColumn& column = kColumns[c];
    auto* heading = new QLabel(column.heading, low);
    setKitControlId(heading, column.headingId);
    lowGrid->addWidget(heading, 0, c);
    for (int b = 0; b < 3; ++b) {
      auto* button = new CButtonZELT(kButtons[b], column.firstButton + b, this);
      lowGrid->addWidget(button, b + 1, c);
      const std::string title = std::string(column.titlePrefix) + " " + kTitles[b];
      const int index = column.arrayIndex + b;
      // Title, index and b are captured by value because they are gone by the time a button is
      // clicked. For gas and "Kr Exponent", b is 2, so button 22 edits array 9 + 2 = 11 under the
      // title "Gas Kr Exponent".
      connect(button, &QAbstractButton::clicked, this, [this, title, index, b] {
        chEditCellArray(kUnits[b], 0.0, *record.Arrays()[index], title.c_str());
      });
    }
  }

  auto* high = new QGroupBox("Low Capillary Number Data ", this);
  auto* highGrid = new QGridLayout(high);
  constexpr const char* kRows[3] = {"Residual Saturation", "Kr Endpoint", "Kr Exponent"};
  constexpr const char* kPhases[3] = {"Aqueous", "Oleic", "Microemulsion"};
  for (int p = 0; p < 3; ++p) highGrid->addWidget(new QLabel(kPhases[p], high), 0, p + 1);
  for (int r = 0; r < 3; ++r) {
    auto* label = new QLabel(kRows[r], high);
    setKitControlId(label, 23 + r);
    highGrid->addWidget(label, r + 1, 0);
    // Ids run down each phase's column, not along the row: the oleic exponent has p = 1 and r = 2,
    // giving 26 + 3 + 2 = 31.
    for (int p = 0; p < 3; ++p) highGrid->addWidget(new CEditZELTFloat(IDC_FIRST_HIGH + 3 * p + r, this), r + 1, p + 1);
  }

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(model);
  layout->addWidget(low);
  layout->addWidget(high);
  layout->addLayout(kitHelpOkCancelRow(this));
}

bool CDlgUTChemRelativePerm::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  // Ids 16 to 18 and 20 to 22 are the microemulsion and gas buttons that follow from firstButton
  // in kColumns; a change there must be repeated here.
  dlgEnableItemRange(this, 16, 18, m_surfactant);
  dlgEnableItemRange(this, 20, 22, m_gas);
  dlgEnableItemRange(this, IDC_FIRST_HIGH, IDC_LAST_HIGH, m_ITRAP != 0);
  return result;
}

void CDlgUTChemRelativePerm::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXRadio(dx, {IDC_IMBIBITION, IDC_DRAINAGE}, record.IPERM);
  // Must follow the edit ids: saturation, endpoint and exponent of one phase, then the next phase.
  // Id 31 is index 5, E2RC.
  double* high[9] = {&record.S1RC, &record.P1RC, &record.E1RC, &record.S2RC, &record.P2RC,
                     &record.E2RC, &record.S3RC, &record.P3RC, &record.E3RC};
  for (int i = 0; i < 9; ++i) dlgDDXDouble(dx, IDC_FIRST_HIGH + i, *high[i], -1);
}

bool chRelativePermeabilityCommand() {
  chsimrec* sim = chGetSimulation();
  if (!sim) return false;
  // Has to come before the dialog is built, since the constructor copies relPerm and would
  // otherwise copy arrays not yet fitted.
  chFitRelPermArrays(*sim);
  CDlgUTChemRelativePerm dialog(sim->physical.relPerm, sim->physical.massTransfer.ITRAP,
                                sim->standard[CH_SURFACTANT].ICF != 0, sim->standard[CH_ALCOHOL2].ICF != 0);
  if (dialog.DoModal() != 1) return false;
  sim->physical.relPerm = dialog.record;
  setProjectModifiedFlags(PM_UTCHEM, 1);
  return true;
}
