/*
 * Runs a modal editor for UTCHEM's organic mass transfer settings. The command hands the dialog
 * the mass-transfer record and the NAPL list; the constructor copies what it needs and builds the
 * controls, and OnInitDialog fills the lists and the table. While the dialog is open, update()
 * enables fields from the solubility choice and record.ICOR. DoDataExchange moves the edits and
 * check boxes, whereas the two lists and the table are read in OnOK. The simulation is written
 * only after the dialog returns 1, so Cancel leaves it as it was.
 */
#include "models/utchem/ui/CDlgUTChemOrganicMassTrans.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/project/ProjectState.h"
#include "models/utchem/UtchemSimulation.h"
#include "models/utchem/UtchemSpecies.h"
#include "models/utchem/ui/UtchemFieldRows.h"
#include "models/utchem/ui/UtchemSheetNumbers.h"
#include "models/utchem/ui/UtchemSpeciesTable.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDD_ORGANIC_MASS_TRANSFER = 1400, IDC_SOLUBILITY = 2572, IDC_CORRELATION = 10, IDC_EXPLICIT = 11, IDC_TABLE = 1783,
  IDC_TRAPPING = 2880, IDC_WSOL_LABEL = 4, IDC_WSOL = 5,
};
// These are positions in the solubility list and also the stored IMASS values, because OnOK saves
// the list's current index. The strings must therefore be added in this order. The non-equilibrium
// entry comes last, so leaving it out does not shift the other two.
enum { NO_SOLUBILITY = 0, EQUILIBRIUM = 1, NON_EQUILIBRIUM = 2 };

constexpr chfieldrow kWsol{"Equilibrium conc. of oil in water:", IDC_WSOL, 6, "VF", IDC_WSOL_LABEL};
constexpr chfieldrow kConstant{"Constatnt mass transfer coeff.:", 12, 0, "", 13};
// Row order matters: DoDataExchange pairs row i with EQB0 to EQB3 by index, so edit 14 holds EQB0
// and edit 20 holds EQB3.
constexpr chfieldrow kCorrelation[4] = {
    {"Sherwood number constant:", 14, 0, "", 15},
    {"Reynold's number exponent:", 16, 0, "", 17},
    {"Oil content exponent:", 18, 0, "", 19},
    {"Schmidt number exponent:", 20, 0, "", 21},
};
// Paired by index with T11, T22 and T33 in DoDataExchange.
constexpr chfieldrow kDesaturation[3] = {
    {"Capillary desaturation (aqueous):", 23, 0, "", 24},
    {"Capillary desaturation (oleic):", 25, 0, "", 26},
    {"Capillary desaturation (micromulsion):", 27, 0, "", 28},
};

}  // namespace

// Names and coefficients are collected here in the same NAPL order, so index r in m_names, index r
// in WSOLK and table row r + 1 stand for one species.
CDlgUTChemOrganicMassTrans::CDlgUTChemOrganicMassTrans(const chmasstransrec& massTransfer,
                                                       const std::vector<chspeciesrec>& napl, QWidget* parent)
    : CDialogZELT(IDD_ORGANIC_MASS_TRANSFER, parent),
      record(massTransfer),
      m_solubility(new CComboBoxZELT(IDC_SOLUBILITY, this)),
      m_trapping(new CComboBoxZELT(IDC_TRAPPING, this)),
      m_table(new CSpreadSheetZELT(this)) {
  setWindowTitle("Organic Mass Transfer");
  setKitControlId(m_table, IDC_TABLE);
  for (const chspeciesrec& s : napl) {
    m_names.push_back(chGetSpeciesName(s, false));
    WSOLK.push_back(s.WSOLK);
  }
  auto* correlation = new CToggleBoxZELT("Mass transfer coeff. calculated", IDC_CORRELATION, this);
  // ICOR is written at once because update() reads the record, not the box; without this the
  // constant and correlation fields would keep their old state until the next data exchange. The
  // clicked signal comes from the user's clicks, not from setChecked().
  connect(correlation, &QAbstractButton::clicked, this, [this] {
    record.ICOR = dlgIsChecked(this, IDC_CORRELATION) ? 1 : 0;
    update();
  });
  // This signal also fires when code changes the index, so update() can run while OnInitDialog is
  // still setting up. The controls it touches exist by then.
  connect(m_solubility, &QComboBox::currentIndexChanged, this, [this] { update(); });
  auto* top = new QGridLayout;
  chAddFieldRow(this, top, 0, kWsol);
  auto* constants = new QGridLayout;
  constants->addWidget(new CToggleBoxZELT("Explicity solution scheme", IDC_EXPLICIT, this), 0, 0, 1, 2);
  chAddFieldRow(this, constants, 1, kConstant);
  for (int r = 0; r < 4; ++r) chAddFieldRow(this, constants, r + 2, kCorrelation[r]);
  auto* trapping = new QGridLayout;
  trapping->addWidget(m_trapping, 0, 0, 1, 2);
  for (int r = 0; r < 3; ++r) chAddFieldRow(this, trapping, r + 1, kDesaturation[r]);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_solubility);
  layout->addWidget(correlation);
  layout->addLayout(top);
  layout->addWidget(m_table, 1);
  layout->addLayout(constants);
  layout->addLayout(trapping);
  layout->addLayout(kitHelpOkCancelRow(this));
}

bool CDlgUTChemOrganicMassTrans::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  const bool napls = !m_names.empty();
  // The non-equilibrium and trapping-number choices concern NAPL species only.
  m_solubility->AddString("No solubility of in water in the absence of surfactant");
  m_solubility->AddString("Allow for solubility of oil in water in the absence of surfactant");
  if (napls) m_solubility->AddString("Allow for non-equilibrium solubility of oil in water");
  m_trapping->AddString("Not dependent");
  m_trapping->AddString("Dependent on capillary number");
  if (napls) m_trapping->AddString("Dependent on trapping number");
  // An index outside the list falls back to the first entry. With no NAPLs the list has two
  // entries, so a stored IMASS of 2 shows as 0, and OK then saves 0.
  m_solubility->setCurrentIndex(record.IMASS >= 0 && record.IMASS < m_solubility->count() ? record.IMASS : 0);
  m_trapping->setCurrentIndex(record.ITRAP >= 0 && record.ITRAP < m_trapping->count() ? record.ITRAP : 0);
  chFillSpeciesTable(m_table, {"", "NAPLs:", "Water/oil equilibrium partition coeff.:"}, m_names);
  // Row 0 holds the headings and column 2 the coefficients, so NAPL r is at row r + 1.
  for (int r = 0; r < static_cast<int>(WSOLK.size()); ++r) m_table->SetItemText(r + 1, 2, chSheetReal(WSOLK[r]));
  // Needed even after setCurrentIndex(), which emits nothing when the index does not change.
  update();
  return result;
}

// Sets the enabled state from two inputs, the solubility list and record.ICOR. Equilibrium enables
// just the water concentration; non-equilibrium enables the table, the explicit scheme box and
// either the constant or the four correlation rows. With model 2 and ICOR 1, for instance, edit 12
// is disabled and edits 14, 16, 18 and 20 are enabled.
void CDlgUTChemOrganicMassTrans::update() {
  const int model = m_solubility->currentIndex();
  chEnableFieldRow(this, kWsol, model == EQUILIBRIUM);
  dlgEnableItem(this, IDC_EXPLICIT, model == NON_EQUILIBRIUM);
  m_table->setEnabled(model == NON_EQUILIBRIUM);
  const bool calculated = record.ICOR != 0;
  chEnableFieldRow(this, kConstant, model == NON_EQUILIBRIUM && !calculated);
  for (const chfieldrow& row : kCorrelation) chEnableFieldRow(this, row, model == NON_EQUILIBRIUM && calculated);
}

void CDlgUTChemOrganicMassTrans::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXCheckByte(dx, IDC_CORRELATION, record.ICOR);
  dlgDDXCheckByte(dx, IDC_EXPLICIT, record.ISOL);
  dlgDDXDouble(dx, IDC_WSOL, record.WSOL, -1);
  dlgDDXDouble(dx, kConstant.editId, record.CNEM, -1);
  double* correlation[4] = {&record.EQB0, &record.EQB1, &record.EQB2, &record.EQB3};
  for (int i = 0; i < 4; ++i) dlgDDXDouble(dx, kCorrelation[i].editId, *correlation[i], -1);
  double* desaturation[3] = {&record.T11, &record.T22, &record.T33};
  for (int i = 0; i < 3; ++i) dlgDDXDouble(dx, kDesaturation[i].editId, *desaturation[i], -1);
}

void CDlgUTChemOrganicMassTrans::OnOK() {
  // A failed exchange keeps the dialog open and skips the list and table reads below.
  if (!UpdateData(true)) return;
  record.IMASS = m_solubility->currentIndex();
  record.ITRAP = m_trapping->currentIndex();
  for (int r = 0; r < static_cast<int>(WSOLK.size()); ++r) chReadSheetReal(m_table->GetItemText(r + 1, 2), WSOLK[r]);
  EndDialog(1);
}

bool chOrganicMassTransferCommand() {
  chsimrec* sim = chGetSimulation();
  if (!sim) return false;
  CDlgUTChemOrganicMassTrans dialog(sim->physical.massTransfer, sim->napl);
  if (dialog.DoModal() != 1) return false;
  sim->physical.massTransfer = dialog.record;
  // Copies back the coefficient alone, so the other fields of each species stay untouched. Both
  // sizes bound the loop, which keeps either vector from being read past its end.
  for (std::size_t n = 0; n < sim->napl.size() && n < dialog.WSOLK.size(); ++n) sim->napl[n].WSOLK = dialog.WSOLK[n];
  setProjectModifiedFlags(PM_UTCHEM, 1);
  return true;
}
