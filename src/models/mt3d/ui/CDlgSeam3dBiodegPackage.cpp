/*
 * Shows the biodegradation record in a property sheet of seven pages that share the one record.
 * Each page derives its row names from the species definition and fills its tables in
 * OnInitDialog. The pages with stored lists copy the table values back in OnOK, while starting
 * concentrations and spatially varying rates are edited as cell arrays through buttons in the
 * tables. Names and values are matched by position alone, so the row order must be the same for
 * filling, storing and array editing. The command function sets up and fits the record before the
 * sheet opens, because several pages decide from its counts which tables are in use.
 */
#include "models/mt3d/ui/CDlgSeam3dBiodegPackage.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "geom/grid/GridQueries.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrayEditing.h"
#include "models/mt3d/Seam3dRows.h"
#include "models/mt3d/Seam3dSpecies.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/mt3d/simulation/BiodegradationPackage.h"
#include "models/mt3d/ui/SheetCells.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/SpinButtonCtrlZELT.h"

namespace {

// Some numbers occur more than once: 13 is the K edit, the first nutrient radio and a death
// option, each on its own page. Controls are looked up within their page, so an id has to be
// unique only there.
enum {
  IDC_NITER = 6, IDC_NITER_SPIN = 2861, IDC_ISCR = 11, IDC_JSCR = 12, IDC_KSCR = 13, IDC_XMMIN = 19,
  IDC_MIN_CONC = 2972, IDC_START_CONC = 2973, IDC_INHIBITION = 2975, IDC_YIELD = 2974, IDC_PRODUCT = 2978,
  IDC_METHANE = 2979, IDC_THIRD = 2977, IDC_ACCEPTOR_USE = 2976, IDC_HYDRO_HALF_SAT = 2980,
  IDC_ACCEPTOR_HALF_SAT = 2981, IDC_ALL_NUTRIENTS = 13, IDC_MIN_NUTRIENT = 14, IDC_DEATH = 2982, IDC_RATES = 2983,
  IDC_CONSTANT_DEATH = 13, IDC_VARY_SPATIALLY = 7,
};
constexpr int kConcentrationUnits = 20350, kStartConcentrationUnits = 20450;
constexpr int kMaxSteps = 3000, kValueWidth = 95, kButtonWidth = 70;

// The label is given the control's parent, so the control must have been created with its page as
// parent before this call.
void addLabelled(QGridLayout* grid, int row, const char* label, QWidget* control) {
  grid->addWidget(new QLabel(label, control->parentWidget()), row, 0);
  grid->addWidget(control, row, 1);
}

}  // namespace

// ---- Shared ----

bool CDlgSeam3dBiodegPage::FillList(int id, seamlist& list, const std::vector<std::string>& rows, bool condition,
                                    const std::string& header) {
  // Fills one table and returns whether it is in use, which callers use to disable the controls
  // that go with it. It works on the caller's list itself, not on a copy.
  Seam3dValueTable& table = *Table(id);
  // A table that does not apply is emptied and disabled, and its list loses count and values too.
  // If the condition holds again later, the earlier numbers are not there to come back.
  if (!condition) {
    table.Fill({}, {}, header);
    table.Grid()->setEnabled(false);
    list.count = 0;
    list.values.clear();
    return false;
  }
  // Fitting comes first, so the table receives names and values meant for the same number of rows.
  mtFitSeam3DList(list, static_cast<int>(rows.size()));
  table.Fill(rows, list.values, header);
  return true;
}

std::vector<std::string> CDlgSeam3dBiodegPage::Substrates() const { return mtGetSeam3DSubstrateNames(m_def, m_species); }
std::vector<std::string> CDlgSeam3dBiodegPage::Nutrients() const { return mtGetSeam3DNutrientNames(m_def, m_species); }

std::vector<std::string> CDlgSeam3dBiodegPage::AcceptorsBySubstrates(bool useRows) const {
  // The use coefficients are the one table that passes true; the yield, hydrocarbon half
  // saturation and utilization rate tables take the other row set.
  return mtCrossSeam3DRows(mtGetSeam3DRows(m_def, useRows ? Seam3dRowSet::U : Seam3dRowSet::R), Substrates());
}

std::string CDlgSeam3dBiodegPage::UnitsHeader(int unitsId) {
  char text[256] = {};
  // If there is no units text the title is plain "Value"; with a text of "(mg/l)" it becomes
  // "Value  (mg/l)".
  if (!GetUnitsText(unitsId, text)) return "Value";
  return std::string("Value  ") + text;  // the units text stands in parentheses
}

// ---- Min. Conc. ----

CDlgSeam3dBiodegMinConc::CDlgSeam3dBiodegMinConc(biodegradationrec& r, const EMtSeam3DDefineSpecies& d,
                                                 const std::vector<EMtSpecies>& s)
    : CDlgSeam3dBiodegPage(1355, "Min. Conc.", r, d, s) {
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  auto* steps = new QHBoxLayout;
  steps->addWidget(new CEditZELTInt(IDC_NITER, this));
  steps->addWidget(new CSpinButtonCtrlZELT(IDC_NITER_SPIN, this));
  grid->addWidget(new QLabel("Number of bio steps per transport step:", this), 0, 0);
  grid->addLayout(steps, 0, 1);
  auto* cell = new QHBoxLayout;
  for (auto [label, id] : {std::pair{" I:", IDC_ISCR}, {"J:", IDC_JSCR}, {"K:", IDC_KSCR}}) {
    cell->addWidget(new QLabel(label, this));
    cell->addWidget(new CEditZELTInt(id, this));
  }
  grid->addWidget(new QLabel("Screen output cell", this), 1, 0);
  grid->addLayout(cell, 1, 1);
  addLabelled(grid, 2, "Microcolony minimum concentration:", new CEditZELTFloat(IDC_XMMIN, this));
  layout->addLayout(grid);
  AddTable(IDC_MIN_CONC, "Minimum Concentration", layout);
}

bool CDlgSeam3dBiodegMinConc::OnInitDialog() {
  const bool result = CDlgSeam3dBiodegPage::OnInitDialog();
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  if (auto* edit = dynamic_cast<CEditZELTInt*>(kitDialogItem(this, IDC_NITER))) edit->SetIntRange(1, kMaxSteps);
  if (auto* spin = dynamic_cast<CSpinButtonCtrlZELT*>(kitDialogItem(this, IDC_NITER_SPIN))) {
    spin->SetRange(1, kMaxSteps);
    spin->SetPos(m_rec.niter);
  }
  dlgPairControls(this, IDC_NITER, IDC_NITER_SPIN);
  // A grid dimension of 0 still gives the range 1 to 1 instead of an inverted one from 1 to 0.
  for (auto [id, n] : {std::pair{IDC_ISCR, ni}, {IDC_JSCR, nj}, {IDC_KSCR, nk}})
    if (auto* edit = dynamic_cast<CEditZELTInt*>(kitDialogItem(this, id))) edit->SetIntRange(1, std::max(n, 1));
  // A cell that does not exist is replaced, while an inactive one only brings a warning and stays
  // as it was. The null test must come first, since the activity test needs a cell.
  const gridcellrec* cell = geGet3DCell(m_rec.iscr, m_rec.jscr, m_rec.kscr);
  if (!cell) {
    utMessage(MSG_WARNING, "The cell specified for the screen output is invalid.  "
                           "The screen output cell has been moved to (1,1,1).");
    // Record and edits change together, so that the page shows the cell that is stored.
    m_rec.iscr = m_rec.jscr = m_rec.kscr = 1;
    for (int id : {IDC_ISCR, IDC_JSCR, IDC_KSCR}) dlgSetItemInt(this, id, 1);
  } else if (!elIsGridCellActive(cell)) {
    utMessage(MSG_WARNING, "The currently specified screen output cell is inactive.  "
                           "The specified i, j, k should be for an active cell.");
  }
  // Values are stored by position: substrates, then the acceptor rows, then nutrients. With 2
  // substrates and 3 acceptor rows, the first nutrient is the sixth value. Another order would put
  // stored values beside the wrong names.
  std::vector<std::string> rows = Substrates();
  for (const std::string& a : mtGetSeam3DRows(m_def, Seam3dRowSet::A)) rows.push_back(a);
  for (const std::string& n : Nutrients()) rows.push_back(n);
  // The list's own count decides whether this table is in use, as it does for the acceptor half
  // saturation constants and the death rates. The rates table needs a count and substrates, and
  // the remaining lists go by the species definition.
  if (!FillList(IDC_MIN_CONC, m_rec.minConc, rows, m_rec.minConc.count > 0, UnitsHeader(kConcentrationUnits))) {
    // The stored list stays: only the page's controls go.
    for (int id : {IDC_NITER, IDC_NITER_SPIN, IDC_ISCR, IDC_JSCR, IDC_KSCR, IDC_XMMIN}) dlgEnableItem(this, id, false);
  }
  return result;
}

void CDlgSeam3dBiodegMinConc::DoDataExchange(CDataExchange& dx) {
  dlgDDXInt(dx, IDC_NITER, m_rec.niter);
  dlgDDXInt(dx, IDC_ISCR, m_rec.iscr);
  dlgDDXInt(dx, IDC_JSCR, m_rec.jscr);
  dlgDDXInt(dx, IDC_KSCR, m_rec.kscr);
  dlgDDXDouble(dx, IDC_XMMIN, m_rec.xmmin, -1);
}

void CDlgSeam3dBiodegMinConc::OnOK() {
  // The data exchange covers the single edits but not the table, so its values are copied here
  // before the base class handles OK. The other pages with lists follow the same order.
  Table(IDC_MIN_CONC)->Store(m_rec.minConc.values);
  CDlgSeam3dBiodegPage::OnOK();
}

// ---- Start. Conc. ----

CDlgSeam3dBiodegStartConc::CDlgSeam3dBiodegStartConc(biodegradationrec& r, const EMtSeam3DDefineSpecies& d,
                                                     const std::vector<EMtSpecies>& s)
    : CDlgSeam3dBiodegPage(1372, "Start. Conc.", r, d, s) {
  AddTable(IDC_START_CONC, "Starting Concentration", new QVBoxLayout(this));
}

bool CDlgSeam3dBiodegStartConc::OnInitDialog() {
  const bool result = CDlgSeam3dBiodegPage::OnInitDialog();
  Seam3dValueTable& table = *Table(IDC_START_CONC);
  const std::vector<std::string> rows = mtGetSeam3DRows(m_def, Seam3dRowSet::S);
  // Only names are passed, with no values: the concentrations are arrays opened by the buttons of
  // column 1, so this page has no list to store on OK.
  table.Fill(rows, {}, UnitsHeader(kStartConcentrationUnits));
  if (rows.empty())
    table.Grid()->setEnabled(false);
  else
    mtiSetEditButtons(table, 1);
  return result;
}

void CDlgSeam3dBiodegStartConc::OnButton(int id, int row) {
  // Row 0 is the title, so table row 3 opens array 2. The project is marked as soon as the array
  // editor returns 1, without waiting for the sheet's own OK.
  if (id == IDC_START_CONC && mfEditArray(kArrayPopulationStartConc, row - 1) == 1)
    setProjectModifiedFlags(PM_REACTIONS, 1);
}

// ---- Elec. Acc. ----

CDlgSeam3dBiodegElecAcc::CDlgSeam3dBiodegElecAcc(biodegradationrec& r, const EMtSeam3DDefineSpecies& d,
                                                 const std::vector<EMtSpecies>& s)
    : CDlgSeam3dBiodegPage(1353, "Elec. Acc.", r, d, s) {
  auto* layout = new QVBoxLayout(this);
  AddTable(IDC_INHIBITION, "Inhibition Coefficient", layout);
  AddTable(IDC_YIELD, "Yield Coefficient", layout);
}

bool CDlgSeam3dBiodegElecAcc::OnInitDialog() {
  const bool result = CDlgSeam3dBiodegPage::OnInitDialog();
  const std::vector<std::string> pairs = mtGetSeam3DRows(m_def, Seam3dRowSet::P);
  // With no pairs in the definition, FillList clears the inhibition list and disables its table.
  // The yield table is judged separately, by the number of substrates.
  FillList(IDC_INHIBITION, m_rec.akini, pairs, !pairs.empty());
  FillList(IDC_YIELD, m_rec.yield, AcceptorsBySubstrates(false), m_def.numSubstrates > 0);
  return result;
}

void CDlgSeam3dBiodegElecAcc::OnOK() {
  Table(IDC_INHIBITION)->Store(m_rec.akini.values);
  Table(IDC_YIELD)->Store(m_rec.yield.values);
  CDlgSeam3dBiodegPage::OnOK();
}

// ---- Gen. Coeff. ----

CDlgSeam3dBiodegGenCoeff::CDlgSeam3dBiodegGenCoeff(biodegradationrec& r, const EMtSeam3DDefineSpecies& d,
                                                   const std::vector<EMtSpecies>& s)
    : CDlgSeam3dBiodegPage(1354, "Gen. Coeff.", r, d, s) {
  auto* layout = new QVBoxLayout(this);
  AddTable(IDC_PRODUCT, "Product Coefficient", layout);
  AddTable(IDC_METHANE, "Methane Coefficient", layout);
  AddTable(IDC_THIRD, "Daughter Coefficient", layout);
}

bool CDlgSeam3dBiodegGenCoeff::OnInitDialog() {
  const bool result = CDlgSeam3dBiodegPage::OnInitDialog();
  const std::vector<std::string> products = mtGetSeam3DRows(m_def, Seam3dRowSet::E);
  FillList(IDC_PRODUCT, m_rec.ende, products, !products.empty());
  // Both substrates and methanogenesis are needed. If methanogenesis has been switched off in the
  // species definition, filling this page clears the methane coefficients from the record.
  FillList(IDC_METHANE, m_rec.endh, Substrates(), m_def.numSubstrates > 0 && m_def.methanogenesis);
  FillList(IDC_THIRD, m_rec.endd, mtGetSeam3DDaughterNames(m_def, m_species), m_def.numDaughters > 0);
  return result;
}

void CDlgSeam3dBiodegGenCoeff::OnOK() {
  Table(IDC_PRODUCT)->Store(m_rec.ende.values);
  Table(IDC_METHANE)->Store(m_rec.endh.values);
  Table(IDC_THIRD)->Store(m_rec.endd.values);
  CDlgSeam3dBiodegPage::OnOK();
}

// ---- Use Coeff. ----

CDlgSeam3dBiodegUseCoeff::CDlgSeam3dBiodegUseCoeff(biodegradationrec& r, const EMtSeam3DDefineSpecies& d,
                                                   const std::vector<EMtSpecies>& s)
    : CDlgSeam3dBiodegPage(kSeam3dUseCoefficientPage, "Use Coeff.", r, d, s) {
  auto* layout = new QVBoxLayout(this);
  AddTable(IDC_ACCEPTOR_USE, "Electron Acceptor Use Coefficient", layout);
  AddTable(IDC_THIRD, "Nutrient Use Coefficient", layout);
}

bool CDlgSeam3dBiodegUseCoeff::OnInitDialog() {
  const bool result = CDlgSeam3dBiodegPage::OnInitDialog();
  FillList(IDC_ACCEPTOR_USE, m_rec.agam, AcceptorsBySubstrates(true), m_def.numSubstrates > 0);
  // The rows pair nutrients with substrates, so there is nothing to show unless both counts are
  // above zero.
  FillList(IDC_THIRD, m_rec.apsi, mtCrossSeam3DRows(Nutrients(), Substrates(), "-"),
           m_def.numSubstrates > 0 && m_def.numNutrients > 0);
  return result;
}

void CDlgSeam3dBiodegUseCoeff::OnOK() {
  Table(IDC_ACCEPTOR_USE)->Store(m_rec.agam.values);
  Table(IDC_THIRD)->Store(m_rec.apsi.values);
  CDlgSeam3dBiodegPage::OnOK();
}

// ---- Sat. Const. ----

CDlgSeam3dBiodegSatConst::CDlgSeam3dBiodegSatConst(biodegradationrec& r, const EMtSeam3DDefineSpecies& d,
                                                   const std::vector<EMtSpecies>& s)
    : CDlgSeam3dBiodegPage(1358, "Sat. Const.", r, d, s) {
  auto* layout = new QVBoxLayout(this);
  AddTable(IDC_HYDRO_HALF_SAT, "Hydro. Half Saturation Constant", layout);
  AddTable(IDC_ACCEPTOR_HALF_SAT, "Electron Acceptor Half Saturation Constant", layout);
  AddTable(IDC_THIRD, "Nutrient Half Saturation Constant", layout);
  auto* radios = new QHBoxLayout;
  // The data exchange names just the first radio of this pair, so the two should stay together and
  // in this order.
  radios->addWidget(new CRadioButtonZELT("Use all nutrients to limit growth", IDC_ALL_NUTRIENTS, this));
  radios->addWidget(new CRadioButtonZELT("Use min. nutrient to limit growth", IDC_MIN_NUTRIENT, this));
  layout->addLayout(radios);
}

bool CDlgSeam3dBiodegSatConst::OnInitDialog() {
  const bool result = CDlgSeam3dBiodegPage::OnInitDialog();
  FillList(IDC_HYDRO_HALF_SAT, m_rec.hydroHalfSat, AcceptorsBySubstrates(false), m_def.numSubstrates > 0);
  FillList(IDC_ACCEPTOR_HALF_SAT, m_rec.acceptorHalfSat, mtGetSeam3DRows(m_def, Seam3dRowSet::H),
           m_rec.acceptorHalfSat.count > 0);
  const std::vector<std::string> rows = mtGetSeam3DRows(m_def, Seam3dRowSet::R);
  // The row set is kept in a variable because the condition tests it as well: the table needs at
  // least one nutrient and at least one row to cross it with.
  FillList(IDC_THIRD, m_rec.nutrientHalfSat, mtCrossSeam3DRows(rows, Nutrients()),
           m_def.numNutrients > 0 && !rows.empty());
  return result;
}

void CDlgSeam3dBiodegSatConst::DoDataExchange(CDataExchange& dx) { dlgDDXRadio(dx, IDC_ALL_NUTRIENTS, m_rec.nutrientLimit); }

void CDlgSeam3dBiodegSatConst::OnOK() {
  Table(IDC_HYDRO_HALF_SAT)->Store(m_rec.hydroHalfSat.values);
  Table(IDC_ACCEPTOR_HALF_SAT)->Store(m_rec.acceptorHalfSat.values);
  Table(IDC_THIRD)->Store(m_rec.nutrientHalfSat.values);
  CDlgSeam3dBiodegPage::OnOK();
}

// ---- Rates ----

CDlgSeam3dBiodegRates::CDlgSeam3dBiodegRates(biodegradationrec& r, const EMtSeam3DDefineSpecies& d,
                                             const std::vector<EMtSpecies>& s)
    : CDlgSeam3dBiodegPage(1357, "Rates", r, d, s) {
  auto* layout = new QVBoxLayout(this);
  AddTable(IDC_DEATH, "Death Rate", layout);
  AddDeathOptionRadios(layout);
  AddTable(IDC_RATES, "Max. Specific Rate of Substrate Utilization", layout);
  layout->addWidget(new CToggleBoxZELT("Vary spatially", IDC_VARY_SPATIALLY, this));
  // These are the death option radios, which the AddDeathOptionRadios call above must have created
  // before they can be found and connected here.
  for (int id : {15, 12, 13})
    connect(qobject_cast<QAbstractButton*>(kitDialogItem(this, id)), &QAbstractButton::clicked, this,
            [this] { applyDeathOption(); });
  connect(qobject_cast<QAbstractButton*>(kitDialogItem(this, IDC_VARY_SPATIALLY)), &QAbstractButton::clicked, this,
          [this] { applyVarySpatially(); });
}

bool CDlgSeam3dBiodegRates::OnInitDialog() {
  const bool result = CDlgSeam3dBiodegPage::OnInitDialog();
  // The radios are set before applyDeathOption runs below, because that function reads the option
  // from them and not from the record.
  SetDeathOption(m_rec.deathOption);
  if (!FillList(IDC_DEATH, m_rec.xkd, mtGetSeam3DRows(m_def, Seam3dRowSet::D), m_rec.xkd.count > 0))
    for (int id : {15, 12, 13}) dlgEnableItem(this, id, false);
  applyDeathOption();
  Seam3dValueTable& rates = *Table(IDC_RATES);
  // The death rate count is read after the FillList call above, which may have changed it. Rates
  // are thus in use only with substrates and a death rate list that is itself in use.
  if (FillList(IDC_RATES, m_rec.vspmax, AcceptorsBySubstrates(false), m_def.numSubstrates > 0 && m_rec.xkd.count > 0)) {
    // Column 1 keeps the single values and the added column 2 takes the array buttons. The third
    // column also tells applyVarySpatially that the table is in use.
    rates.Grid()->SetColumnCount(3);
    rates.Grid()->SetItemText(0, 2, "Value");
    mtiSetEditButtons(rates, 2);
  } else {
    dlgEnableItem(this, IDC_VARY_SPATIALLY, false);
  }
  // In Qt, setChecked does not emit clicked, so the connected handler stays silent and the columns
  // are set by the explicit call that follows. The box must be set first, as that call reads it.
  qobject_cast<QAbstractButton*>(kitDialogItem(this, IDC_VARY_SPATIALLY))->setChecked(m_rec.stochopt);
  applyVarySpatially();
  return result;
}

// The flag is true for option 2 alone. It runs on opening and on each click of a death option
// radio, so the cells follow the choice at once.
void CDlgSeam3dBiodegRates::applyDeathOption() { mtiEnableDeathRateCells(*Table(IDC_DEATH), DeathOption() == 2); }

// Varying in space hides the values and shows the arrays' "Edit..." buttons.
void CDlgSeam3dBiodegRates::applyVarySpatially() {
  CSpreadSheetZELT* grid = Table(IDC_RATES)->Grid();
  // A table that is not in use never got its third column, so there is no pair of columns to
  // switch between.
  if (grid->GetColumnCount() < 3) return;
  const bool vary = dlgIsChecked(this, IDC_VARY_SPATIALLY);
  // One of the two columns has width 0 at a time: 0 and 70 when varying, 95 and 0 when not. Hiding
  // leaves the cell texts alone, so unticking the box shows the same values again.
  grid->SetColumnWidth(1, vary ? 0 : kValueWidth);
  grid->SetColumnWidth(2, vary ? kButtonWidth : 0);
  grid->Refresh();
}

void CDlgSeam3dBiodegRates::OnButton(int id, int row) {
  // Array indexes count from 0 and table rows from 1 below the title. The index follows the order
  // of the acceptor and substrate rows filled in OnInitDialog.
  if (id == IDC_RATES && mfEditArray(kArrayMaxUtilizationRate, row - 1) == 1) setProjectModifiedFlags(PM_TRANSPORT, 1);
}

void CDlgSeam3dBiodegRates::OnOK() {
  // The death option and the spatial switch have no data exchange on this page, so both are read
  // from their controls here.
  m_rec.deathOption = DeathOption();
  m_rec.stochopt = dlgIsChecked(this, IDC_VARY_SPATIALLY);
  Table(IDC_DEATH)->Store(m_rec.xkd.values);
  // The single rates are stored even when the rates vary in space and their column is hidden.
  Table(IDC_RATES)->Store(m_rec.vspmax.values);
  CDlgSeam3dBiodegPage::OnOK();
}

// ---- The sheet and its command ----

CDlgSeam3dBiodegPackage::CDlgSeam3dBiodegPackage(biodegradationrec& record, const EMtSeam3DDefineSpecies& d,
                                                 const std::vector<EMtSpecies>& species, QWidget* parent)
    : CPropertySheetZELT("Biodegradation Package", 0, parent),
      m_minConc(record, d, species),
      m_startConc(record, d, species),
      m_elecAcc(record, d, species),
      m_genCoeff(record, d, species),
      m_useCoeff(record, d, species),
      m_satConst(record, d, species),
      m_rates(record, d, species) {
  // The pages are of different classes, so the list's element type has to be spelled out as the
  // common base pointer. The order here is the order in which the pages are added to the sheet.
  for (CPropertyPageZELT* page : std::initializer_list<CPropertyPageZELT*>{
           &m_minConc, &m_startConc, &m_elecAcc, &m_genCoeff, &m_useCoeff, &m_satConst, &m_rates})
    AddPage(page);
}

void mtSeam3DBiodegradationDialog() {
  const std::optional<EMtSeam3DDefineSpecies>& d = mtSeam3DDefineSpecies();
  if (!d || mtSpecies().empty()) {
    utMessage(MSG_WARNING, "You must define species before entering data in this package.");
    return;
  }
  // The record is dereferenced right after this, so a failed setup must end the command.
  if (!mtInitializeSeam3DBiodegradationPackage()) return;
  biodegradationrec& record = *mtSimulation().biodegradation;
  // Fits the record to the present species definition before any page reads its counts; pages
  // opened on an unfitted record could judge their tables by counts from an earlier definition.
  mtFitSeam3DBiodegradationPackage(record);
  CDlgSeam3dBiodegPackage sheet(record, *d, mtSpecies());
  // Covers the values held in the record itself; array edits have already marked the project from
  // their own pages.
  if (sheet.DoModal() == 1) setProjectModifiedFlags(PM_REACTIONS, 1);
}
