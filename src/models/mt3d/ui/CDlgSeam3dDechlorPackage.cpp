/*
 * Builds the five pages of the reductive dechlorination sheet and moves numbers between their
 * tables and one record that the pages share by reference. When a page is initialised, it asks the
 * row functions which labels the species definition calls for and fills its tables from the
 * record. On OK it derives the slot positions again from the same definition, so each number
 * returns to the slot it was shown from. The command at the end makes sure the record exists, runs
 * the sheet and flags the project as changed.
 */
#include "models/mt3d/ui/CDlgSeam3dDechlorPackage.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <iterator>

#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrayEditing.h"
#include "models/mt3d/Seam3dSpecies.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/simulation/ReductPackage.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"

namespace {

// IDC_REDUCTIVE and IDC_DIRECT_OX serve on both the saturation constants and the rates page. That
// works because Table() searches only the tables of its own page.
enum {
  IDC_MIN_MICROBE = 9, IDC_MIN_CHLORINATED = 2983, IDC_START_CONC = 2973, IDC_REDUCTIVE = 2993, IDC_DIRECT_OX = 2984,
  IDC_DEATH_RATE = 2982, IDC_YIELD = 2974, IDC_USE = 2994, IDC_METHANE = 2995, IDC_INHIBITION = 2996,
  IDC_STOICH = 2997, IDC_CONSTANT = 13,
};

// Picks the array slots that the rows stand for, in row order: positions {0, 2} give {values[0],
// values[2]}. Positions are not checked here, so each must lie from 0 to N - 1.
template <std::size_t N>
std::vector<double> valuesOf(const double (&values)[N], const std::vector<int>& positions) {
  std::vector<double> shown;
  for (int slot : positions) shown.push_back(values[slot]);
  return shown;
}

// The list holds at least n values, new ones 0.0, and its count is n.
void fitList(std::vector<double>& list, int& count, int n) {
  // The list never shrinks: five values fitted to three rows stay five, with a count of 3. Code
  // that reads the list must therefore stop at the count, not at size().
  count = n;
  if (list.size() < static_cast<std::size_t>(n)) list.resize(static_cast<std::size_t>(n), 0.0);
}

}  // namespace

// ---- Concentrations ----

CDlgSeam3dDechlorConc::CDlgSeam3dDechlorConc(reductrec& record, const EMtSeam3DDefineSpecies& d)
    : CDlgSeam3dDechlorPage(1437, "Concentrations", record, d) {
  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel("Min. concentration for microbe populations:", this));
  row->addWidget(new CEditZELTFloat(IDC_MIN_MICROBE, this));
  layout->addLayout(row);
  AddTable(IDC_MIN_CHLORINATED, "Chlorinated Compound Minimum Concentration", layout);
  AddTable(IDC_START_CONC, "Starting Concentration", layout);
}

bool CDlgSeam3dDechlorConc::OnInitDialog() {
  const bool result = CDlgSeam3dDechlorPage::OnInitDialog();
  // The argument true gives the rows for the six-slot array of minimum concentrations; the
  // four-slot arrays on the other pages use false.
  const reductrows chain = mtGetReductChainRows(m_def, true);
  Table(IDC_MIN_CHLORINATED)->Fill(chain.labels, valuesOf(m_rec.minChlorinatedConc, chain.positions));
  Seam3dValueTable& start = *Table(IDC_START_CONC);
  // These rows need no values, since their cells become buttons. Fill must come first because
  // mtiSetEditButtons works through the rows the table already has.
  start.Fill({"PCE/TCE Reducers", "DCE/VC Reducers"}, {});
  mtiSetEditButtons(start, 1);
  return result;
}

void CDlgSeam3dDechlorConc::DoDataExchange(CDataExchange& dx) { dlgDDXDouble(dx, IDC_MIN_MICROBE, m_rec.minMicrobeConc, -1); }

// Rows count from 1 and arrays from 0, so the button of row 2 edits array 1. The change flag is
// set here because the array edit does not wait for the sheet's OK.
void CDlgSeam3dDechlorConc::OnButton(int id, int row) {
  if (id == IDC_START_CONC && mfEditArray(kArrayReducerStartConc, row - 1) == 1) setProjectModifiedFlags(PM_REACTIONS, 1);
}

void CDlgSeam3dDechlorConc::OnOK() {
  Table(IDC_MIN_CHLORINATED)->Store(m_rec.minChlorinatedConc, 6, mtGetReductChainRows(m_def, true).positions);
  CDlgSeam3dDechlorPage::OnOK();
}

// ---- Saturation constants ----

CDlgSeam3dDechlorSatConst::CDlgSeam3dDechlorSatConst(reductrec& record, const EMtSeam3DDefineSpecies& d)
    : CDlgSeam3dDechlorPage(1438, "Saturation Constants", record, d) {
  auto* layout = new QVBoxLayout(this);
  AddTable(IDC_REDUCTIVE, "Half Sat. Constant for Reductive Dechlorination", layout);
  AddTable(IDC_DIRECT_OX, "Half Sat. Constant for Direct Oxidation", layout);
}

bool CDlgSeam3dDechlorSatConst::OnInitDialog() {
  const bool result = CDlgSeam3dDechlorPage::OnInitDialog();
  const reductrows chain = mtGetReductChainRows(m_def, false);
  Table(IDC_REDUCTIVE)->Fill(chain.labels, valuesOf(m_rec.halfSatReductive, chain.positions));
  const std::vector<std::string> rows = mtGetReductDirectOxRows(m_def);
  // Store does not lengthen a vector, so the list needs a slot for each row before OK, or typed
  // numbers would be dropped.
  fitList(m_rec.halfSatDirectOx, m_rec.numDirectOx, static_cast<int>(rows.size()));
  // The rates list has the same rows as this one, so it grows along with it even if the rates page
  // is never opened; std::max keeps a longer list from being cut.
  m_rec.maxRateDirectOx.resize(std::max(m_rec.maxRateDirectOx.size(), rows.size()), 0.0);
  Table(IDC_DIRECT_OX)->Fill(rows, m_rec.halfSatDirectOx);
  return result;
}

void CDlgSeam3dDechlorSatConst::OnOK() {
  Table(IDC_REDUCTIVE)->Store(m_rec.halfSatReductive, 4, mtGetReductChainRows(m_def, false).positions);
  Table(IDC_DIRECT_OX)->Store(m_rec.halfSatDirectOx);
  CDlgSeam3dDechlorPage::OnOK();
}

// ---- Rates ----

CDlgSeam3dDechlorRates::CDlgSeam3dDechlorRates(reductrec& record, const EMtSeam3DDefineSpecies& d)
    : CDlgSeam3dDechlorPage(1439, "Rates", record, d) {
  auto* layout = new QVBoxLayout(this);
  AddTable(IDC_DEATH_RATE, "Death Rate", layout);
  AddDeathOptionRadios(layout);
  AddTable(IDC_REDUCTIVE, "Max. Specific Rate of Reductive Dechlorination", layout);
  AddTable(IDC_DIRECT_OX, "Max. Rate of Direct Oxidation", layout);
  // The radio buttons must already exist here, as they are looked up by id. The clicked signal
  // fires for user clicks and not for setChecked, so OnInitDialog has to call applyDeathOption
  // itself.
  for (int id : {15, 12, 13})
    connect(qobject_cast<QAbstractButton*>(kitDialogItem(this, id)), &QAbstractButton::clicked, this,
            [this] { applyDeathOption(); });
}

// Option 2 is "Constant", the third radio button. With 0 or 1 the rate cells are locked but keep
// their text, so OK still stores them.
void CDlgSeam3dDechlorRates::applyDeathOption() { mtiEnableDeathRateCells(*Table(IDC_DEATH_RATE), DeathOption() == 2); }

bool CDlgSeam3dDechlorRates::OnInitDialog() {
  const bool result = CDlgSeam3dDechlorPage::OnInitDialog();
  Table(IDC_DEATH_RATE)->Fill({"PCE/TCE Reducers", "DCE/VC Reducers"}, {m_rec.deathRate[0], m_rec.deathRate[1]});
  // One choice serves both reducer groups: it is shown from element 0, and OnOK writes it to both
  // elements.
  SetDeathOption(m_rec.deathRateOption[0]);
  const reductrows chain = mtGetReductChainRows(m_def, false);
  Table(IDC_REDUCTIVE)->Fill(chain.labels, valuesOf(m_rec.maxRateReductive, chain.positions));
  const std::vector<std::string> rows = mtGetReductDirectOxRows(m_def);
  m_rec.maxRateDirectOx.resize(std::max(m_rec.maxRateDirectOx.size(), rows.size()), 0.0);
  Table(IDC_DIRECT_OX)->Fill(rows, m_rec.maxRateDirectOx);
  applyDeathOption();
  return result;
}

void CDlgSeam3dDechlorRates::OnOK() {
  m_rec.deathRateOption[0] = m_rec.deathRateOption[1] = DeathOption();
  Table(IDC_DEATH_RATE)->Store(m_rec.deathRate, 2);
  Table(IDC_REDUCTIVE)->Store(m_rec.maxRateReductive, 4, mtGetReductChainRows(m_def, false).positions);
  Table(IDC_DIRECT_OX)->Store(m_rec.maxRateDirectOx);
  CDlgSeam3dDechlorPage::OnOK();
}

// ---- Coefficients ----

CDlgSeam3dDechlorCoeffs::CDlgSeam3dDechlorCoeffs(reductrec& record, const EMtSeam3DDefineSpecies& d)
    : CDlgSeam3dDechlorPage(1440, "Coefficients", record, d) {
  auto* layout = new QVBoxLayout(this);
  AddTable(IDC_YIELD, "Yield Coefficient", layout);
  AddTable(IDC_USE, "Use Coefficient", layout);
  AddTable(IDC_METHANE, "Methane Generation Coefficient", layout);
}

bool CDlgSeam3dDechlorCoeffs::OnInitDialog() {
  const bool result = CDlgSeam3dDechlorPage::OnInitDialog();
  const reductrows chain = mtGetReductChainRows(m_def, false);
  Table(IDC_YIELD)->Fill(chain.labels, valuesOf(m_rec.yieldCoeff, chain.positions));
  const std::vector<std::string> use = mtGetReductUseRows(m_def);
  fitList(m_rec.useCoeff, m_rec.numUseCoeff, static_cast<int>(use.size()));
  Table(IDC_USE)->Fill(use, m_rec.useCoeff);
  Seam3dValueTable& methane = *Table(IDC_METHANE);
  // Without methanogenesis the table has no rows, so Store in OnOK touches neither coefficient and
  // the record keeps its old pair.
  if (m_def.methanogenesis)
    methane.Fill({"Methanogens-DCE", "Methanogens-VC"}, {m_rec.methaneGenCoeff[0], m_rec.methaneGenCoeff[1]});
  else
    methane.Fill({}, {});
  methane.Grid()->setEnabled(m_def.methanogenesis != 0);
  return result;
}

void CDlgSeam3dDechlorCoeffs::OnOK() {
  Table(IDC_YIELD)->Store(m_rec.yieldCoeff, 4, mtGetReductChainRows(m_def, false).positions);
  Table(IDC_USE)->Store(m_rec.useCoeff);
  Table(IDC_METHANE)->Store(m_rec.methaneGenCoeff, 2);
  CDlgSeam3dDechlorPage::OnOK();
}

// ---- Reductive dechlorination factors ----

CDlgSeam3dDechlorRedDecFact::CDlgSeam3dDechlorRedDecFact(reductrec& record, const EMtSeam3DDefineSpecies& d)
    : CDlgSeam3dDechlorPage(1441, "Reductive Dechlorination Factors", record, d) {
  auto* layout = new QVBoxLayout(this);
  AddTable(IDC_INHIBITION, "Chlorinated Ethene Inhibition Terms", layout);
  AddTable(IDC_STOICH, "Chlorinated Ethene Stoichiometric Factors", layout);
}

bool CDlgSeam3dDechlorRedDecFact::OnInitDialog() {
  const bool result = CDlgSeam3dDechlorPage::OnInitDialog();
  const std::vector<std::string> rows = mtGetReductInhibitionRows(m_def);
  fitList(m_rec.inhibition, m_rec.numInhibition, static_cast<int>(rows.size()));
  Table(IDC_INHIBITION)->Fill(rows, m_rec.inhibition);
  // The nine stoichiometric factors sit in a fixed array, so their rows go by position; a slot
  // without a row is not shown, and OnOK leaves it as it is.
  const reductrows stoich = mtGetReductStoichRows(m_def);
  Table(IDC_STOICH)->Fill(stoich.labels, valuesOf(m_rec.stoichFactor, stoich.positions));
  return result;
}

void CDlgSeam3dDechlorRedDecFact::OnOK() {
  Table(IDC_INHIBITION)->Store(m_rec.inhibition);
  Table(IDC_STOICH)->Store(m_rec.stoichFactor, 9, mtGetReductStoichRows(m_def).positions);
  CDlgSeam3dDechlorPage::OnOK();
}

// ---- The sheet and its command ----

CDlgSeam3dDechlorPackage::CDlgSeam3dDechlorPackage(reductrec& record, const EMtSeam3DDefineSpecies& d, QWidget* parent)
    : CPropertySheetZELT("Reductive Dechlorination Package", 0, parent),
      m_conc(record, d),
      m_satConst(record, d),
      m_rates(record, d),
      m_coeffs(record, d),
      m_factors(record, d) {
  for (CPropertyPageZELT* page :
       std::initializer_list<CPropertyPageZELT*>{&m_conc, &m_satConst, &m_rates, &m_coeffs, &m_factors})
    AddPage(page);
}

void mtSeam3DReductDialog() {
  // Past this point the record must exist, as the sheet is built on a reference to it.
  if (!mtInitializeSeam3DReductPackage()) return;
  // The pages read the definition's rows; without one they show what a new definition has.
  const EMtSeam3DDefineSpecies definition = mtSeam3DDefineSpecies().value_or(EMtSeam3DDefineSpecies{});
  CDlgSeam3dDechlorPackage sheet(*mtSimulation().reductiveDechlorination, definition);
  if (sheet.DoModal() == 1) setProjectModifiedFlags(PM_REACTIONS, 1);
}
