/*
 * Edits the reservoir's scalars and cell arrays together with the initial concentrations of its
 * species. The constructor copies the record and the species, the buttons open the cell array
 * editor on those copies, and DoDataExchange carries the plain numbers. Both lists on the dialog
 * are views of the one species vector: a component row is used as its index directly, a NAPL row
 * after adding the number of standard components. chReservoirPropertiesCommand writes the copies
 * back after OK, species first.
 */
#include "models/utchem/ui/CDlgReservoir.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "models/utchem/UtchemArrays.h"
#include "models/utchem/UtchemSimulation.h"
#include "models/utchem/UtchemSpecies.h"
#include "models/utchem/ui/UtchemCellArrayEditor.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/ListBoxZELT.h"

namespace {

enum {
  IDD_RESERVOIR = 1393, IDC_COMPR = 4, IDC_COMPR_UNITS = 5, IDC_PSTAND = 7, IDC_PSTAND_UNITS = 8, IDC_POROSITY = 9,
  IDC_FACTY = 11, IDC_KX = 12, IDC_FACTZ = 14, IDC_PRESSURE = 16, IDC_CHLORIDE = 18, IDC_WATER_SAT = 20,
  IDC_CALCIUM = 22, IDC_NAPLS = 25, IDC_INITIAL = 27, IDC_GAS_SAT = 30, IDC_COMPONENTS = 32, IDC_COMPOSITION_LABEL = 33,
  IDC_COMPOSITION = 35, IDC_NAPL_CONCENTRATION = 1805,
};

// The defaults the input file writes for a component without values: a uniform array of one of
// them says nothing more and is emptied.
bool isDefaultComposition(int kind, double value) {
  // Zero counts as a default for each kind, the other two values only for theirs: a uniform 1.0 is
  // a default for water but real data for calcium. The comparison is exact, so 0.0091 for chloride
  // is kept.
  if (value == 0.0) return true;
  if (kind == CH_WATER) return value == 1.0;
  return (kind == CH_CHLORIDE || kind == CH_CALCIUM) && value == 0.009;
}

}  // namespace

CDlgReservoir::CDlgReservoir(const chreservoirrec& reservoir, chsimrec& sim, QWidget* parent)
    : CDialogZELT(IDD_RESERVOIR, parent),
      record(reservoir),
      m_pressureUnits(sim.title.IUNIT == 1 ? "kPa" : "psi"),
      m_surfactant(sim.standard[CH_SURFACTANT].ICF != 0),
      m_naplCount(static_cast<int>(sim.napl.size())),
      m_napls(new CListBoxZELT(IDC_NAPLS, this)),
      m_components(new CListBoxZELT(IDC_COMPONENTS, this)) {
  setWindowTitle("Reservoir Properties");
  std::vector<chspeciesrec*> listed;
  chCollectSpecies(sim, listed, nullptr, &m_names, false, nullptr);
  for (const chspeciesrec* s : listed) {
    // The collected pointers lead to the simulation's own species, so each is copied; edits then
    // reach the simulation only through chReservoirPropertiesCommand.
    species.push_back(*s);
    // This count is where the NAPLs begin in species and m_names. It relies on the standard
    // components coming first in the collected list.
    if (s->kind >= CH_WATER && s->kind <= CH_ALCOHOL2) ++m_standardCount;
  }

  auto* fields = new QGridLayout;
  // A units id of 0 means the number has no unit and gets no label. Otherwise the label starts
  // empty and OnInitDialog sets its text through the id.
  const auto addEdit = [&](int row, const char* caption, int id, int unitsId) {
    fields->addWidget(new QLabel(caption, this), row, 0);
    fields->addWidget(new CEditZELTFloat(id, this), row, 1);
    if (unitsId == 0) return;
    auto* units = new QLabel(this);
    setKitControlId(units, unitsId);
    fields->addWidget(units, row, 2);
  };
  // The click handler keeps a pointer to the array, so the array must live as long as the button;
  // the callers pass members of record, which belongs to the dialog. The units string is captured
  // by value because the parameter is gone by the time of a click.
  const auto addArrayButton = [&](QGridLayout* grid, int row, int column, const char* caption, int id,
                                  chcellarray* array, std::string units, const char* title) {
    auto* button = new CButtonZELT(caption, id, this);
    grid->addWidget(button, row, column);
    connect(button, &QAbstractButton::clicked, this, [array, units, title] {
      chEditCellArray(units.c_str(), 0.0, *array, title);
    });
  };
  addEdit(0, "Rock compressibility:", IDC_COMPR, IDC_COMPR_UNITS);
  addEdit(1, "Reference pressure:", IDC_PSTAND, IDC_PSTAND_UNITS);
  addEdit(2, "Ky/Kx:", IDC_FACTY, 0);
  addEdit(3, "Kz/Kx:", IDC_FACTZ, 0);
  addArrayButton(fields, 4, 0, "Porosity...", IDC_POROSITY, &record.POR, "unitless", "Porosity");
  addArrayButton(fields, 4, 1, "Kx...", IDC_KX, &record.PERMX, "millidarcies", "Kx");

  auto* initial = new QGroupBox("Initial conditions", this);
  setKitControlId(initial, IDC_INITIAL);
  auto* initialGrid = new QGridLayout(initial);
  // m_pressureUnits is already set by the initializer list, so the button can take it here, while
  // the labels beside the edits get theirs in OnInitDialog.
  addArrayButton(initialGrid, 0, 0, "Pressure...", IDC_PRESSURE, &record.P, m_pressureUnits, "Pressure");
  addArrayButton(initialGrid, 0, 1, "Water Sat...", IDC_WATER_SAT, &record.SWI, "unitless", "Water Saturation");
  addArrayButton(initialGrid, 0, 2, "Gas Sat...", IDC_GAS_SAT, &record.SGI, "unitless", "Gas Saturation");
  initialGrid->addWidget(new QLabel("Chloride:", initial), 1, 0);
  initialGrid->addWidget(new CEditZELTFloat(IDC_CHLORIDE, this), 1, 1);
  initialGrid->addWidget(new QLabel("(meq/ml)", initial), 1, 2);
  initialGrid->addWidget(new QLabel("Calcium:", initial), 2, 0);
  initialGrid->addWidget(new CEditZELTFloat(IDC_CALCIUM, this), 2, 1);
  initialGrid->addWidget(new QLabel("(meq/ml)", initial), 2, 2);
  initialGrid->addWidget(new QLabel("NAPLs:", initial), 3, 0);
  initialGrid->addWidget(m_napls, 4, 0, 1, 2);
  auto* concentration = new CButtonZELT("Concentration...", IDC_NAPL_CONCENTRATION, this);
  initialGrid->addWidget(concentration, 4, 2);
  connect(concentration, &QAbstractButton::clicked, this, [this] { editNaplConcentration(); });

  auto* compositionLabel = new QLabel("Aqueous Phase Composition", this);
  setKitControlId(compositionLabel, IDC_COMPOSITION_LABEL);
  auto* composition = new CButtonZELT("Composition...", IDC_COMPOSITION, this);
  connect(composition, &QAbstractButton::clicked, this, [this] { editComposition(); });
  auto* aqueous = new QGridLayout;
  aqueous->addWidget(compositionLabel, 0, 0, 1, 2);
  aqueous->addWidget(m_components, 1, 0);
  aqueous->addWidget(composition, 1, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(initial);
  layout->addLayout(aqueous);
  layout->addLayout(kitHelpOkCancelRow(this));
}

bool CDlgReservoir::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  // Compressibility is per unit of pressure, so the label is the reciprocal: "1/kPa" in metric
  // units and "1/psi" otherwise.
  dlgSetItemText(this, IDC_COMPR_UNITS, QString::fromStdString("1/" + m_pressureUnits));
  dlgSetItemText(this, IDC_PSTAND_UNITS, QString::fromStdString(m_pressureUnits));
  // Without surfactant the two concentrations cannot be edited, but their values remain in the
  // record.
  dlgEnableItem(this, IDC_CHLORIDE, m_surfactant);
  dlgEnableItem(this, IDC_CALCIUM, m_surfactant);
  // With three standard components in use and two NAPLs, the list shows the names 3 and 4. The
  // second bound stops the loop if fewer names were collected.
  for (int i = 0; i < m_naplCount && m_standardCount + i < static_cast<int>(m_names.size()); ++i)
    m_napls->addItem(QString::fromStdString(m_names[m_standardCount + i]));
  m_napls->setEnabled(m_naplCount > 0);
  dlgEnableItem(this, IDC_NAPL_CONCENTRATION, m_naplCount > 0);
  // Selecting the first row gives the button beside the list a species to work on from the start;
  // the component list below does the same.
  if (m_naplCount > 0) m_napls->setCurrentRow(0);
  for (const std::string& name : m_names) m_components->addItem(QString::fromStdString(name));
  m_components->setEnabled(!m_names.empty());
  dlgEnableItem(this, IDC_COMPOSITION, !m_names.empty());
  if (!m_names.empty()) m_components->setCurrentRow(0);
  return result;
}

// Covers just the numbers typed into edits. The cell arrays are missing on purpose: their buttons
// change record and species directly.
void CDlgReservoir::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXDouble(dx, IDC_COMPR, record.COMPR, -1);
  dlgDDXDouble(dx, IDC_PSTAND, record.PSTAND, -1);
  dlgDDXDouble(dx, IDC_FACTY, record.FACTY, -1);
  dlgDDXDouble(dx, IDC_FACTZ, record.FACTZ, -1);
  dlgDDXDouble(dx, IDC_CHLORIDE, record.initialChloride, -1);
  dlgDDXDouble(dx, IDC_CALCIUM, record.initialCalcium, -1);
}

void CDlgReservoir::editNaplConcentration() {
  const int row = m_napls->currentRow();
  // currentRow is -1 when nothing is selected. With three standard components, row 1 edits the
  // initial array of species[4].
  if (row < 0 || m_standardCount + row >= static_cast<int>(species.size())) return;
  chEditCellArray("REMOVE", 0.0, species[m_standardCount + row].COI, "NAPL Conc. - ");
}

void CDlgReservoir::editComposition() {
  const int row = m_components->currentRow();
  if (row < 0 || row >= static_cast<int>(species.size())) return;
  chspeciesrec& s = species[row];
  // The arrays are fitted before the editor opens, so the editor works on the result.
  chFitSpeciesCellArrays(s);
  chEditCellArray("REMOVE", 0.0, s.aqueous, "Aqueous Phase Composition - ");
  double value = 0.0;
  // The order of the tests matters: value means something only once the array is known to be
  // uniform. A chloride array of 0.009 throughout is emptied, while one with a single differing
  // cell stays as it is.
  if (!s.aqueous.empty() && chUniformArrayValue(s.aqueous, value) && isDefaultComposition(s.kind, value))
    s.aqueous.clear();
}

bool chReservoirPropertiesCommand() {
  chsimrec* sim = chGetSimulation();
  if (!sim) return false;
  CDlgReservoir dialog(sim->reservoir, *sim);
  if (dialog.DoModal() != 1) return false;
  // The species go first because this step can fail. Returning here leaves the old reservoir
  // record in place, so the simulation never gets the new record without the new species.
  if (!chApplySpeciesList(*sim, dialog.species)) return false;
  sim->reservoir = dialog.record;
  return true;
}
