/*
 * Builds the property sheet from static tables that tie edit ids to members of chphaserec. The
 * shared page class lays out a grid of edits from its table and walks the same table in the data
 * exchange, so layout and storage stay in step. The sheet holds one copy of the record and its
 * pages keep references to it, so a change on one page lands in the data the others use. The
 * derived pages add the rules for which fields are disabled, and the command copies the record
 * back to the simulation only after OK.
 */
#include "models/utchem/ui/CDlgUtPhaseBehavior.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "core/project/ProjectState.h"
#include "models/utchem/UtchemSimulation.h"
#include "models/utchem/UtchemSpecies.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/EditZELTInt.h"

namespace {

using R = chphaserec;

// Edit ids are local to a page: 6 is used here, in kSalinity and in kConcentrations for different
// values. The enableFields() methods repeat these ids as plain numbers, so renumbering a row means
// changing the matching list there too.
constexpr chphaserow kBinodal[6] = {
    {"Slope at zero salinity:", 6, &R::HBNS70, 7, &R::HBNS80},
    {"Intercept at zero salinity:", 9, &R::HBNC70, 10, &R::HBNC80},
    {"Slope at optimal salinity:", 12, &R::HBNS71, 13, &R::HBNS81},
    {"Intercept at optimal salintiy:", 15, &R::HBNC71, 16, &R::HBNC81},
    {"Slope at twice optimal salintiy:", 18, &R::HBNS72, 19, &R::HBNS82},
    {"Intercept at twice optimal salinity:", 21, &R::HBNC72, 22, &R::HBNC82},
};
// The last row has no alcohol 2 field. Its null member pointer is harmless because the id 0 beside
// it is tested before the pointer is used.
constexpr chphaserow kSalinity[4] = {
    {"Lower effective salinity limit:", 6, &R::CSEL7, 7, &R::CSEL8},
    {"Upper effective salinity limit:", 9, &R::CSEU7, 10, &R::CSEU8},
    {"Effective salinity slope parameter:", 12, &R::BETA7, 13, &R::BETA8},
    {"Effective salinity slope param. for calcium:", 15, &R::BETA6, 0, nullptr},
};
// The ids do not run in row order here: the first two rows pair 20 with 22 and 21 with 23.
constexpr chphaserow kPartition[5] = {
    {"Partition coef. (param. 1, aq./oleic):", 20, &R::AKWC7, 22, &R::AKWC8},
    {"Partition coef. (param. 2, aq./oleic):", 21, &R::AKWS7, 23, &R::AKWS8},
    {"Partition coef. (surfactant/oleic):", 12, &R::AKM7, 13, &R::AKM8},
    {"Self association constant, oleic:", 15, &R::AK7, 16, &R::AK8},
    {"Molar vol. ratio (alcohol/surfactant):", 18, &R::PT7, 19, &R::PT8},
};
constexpr chphaserow kAlcohol[3] = {
    {"Partition coef. (oil/water):", 10, &R::OPSK70, 21, &R::OPSK80},
    {"Partition coef. (surfactant/water):", 12, &R::OPSK7S, 13, &R::OPSK8S},
    {"Convergence tolerance for 2 alcohol system:", 17, &R::EPSALC, 0, nullptr},
};
constexpr chphaserow kConcentrations[3] = {
    {"Oil concentration at plait point (+):", 4, &R::C2PLC, 0, nullptr},
    {"Oil concentration at plait point (-):", 6, &R::C2PRC, 0, nullptr},
    {"Critical micelle concentration:", 8, &R::EPSME, 0, nullptr},
};
enum { IDC_HIRASAKI = 5, IDC_PROUVOST = 6, IDC_NALMAX = 20 };

// Only ever disables. Nothing here turns a field back on, so the enableFields() rules assume that
// the fields start enabled.
void disable(QWidget* page, std::initializer_list<int> ids) {
  for (int id : ids) dlgEnableItem(page, id, false);
}

}  // namespace

// Both the span and the record are kept by reference, not copied, so they must outlive the page.
// The tables of this file are static and the record belongs to the sheet; the used flags are
// copied.
CUtPhasePage::CUtPhasePage(int templateId, const char* title, std::span<const chphaserow> rows, chphaserec& record,
                           const std::array<bool, 8>& used, QWidget* parent)
    : CPropertyPageZELT(templateId, parent), m_record(record), m_rows(rows), m_used(used) {
  SetPageTitle(title);
  auto* grid = new QGridLayout;
  // The column headings appear only if at least one row has an alcohol 2 field; kConcentrations
  // has none and gets a plain list.
  const bool twoColumns = std::any_of(rows.begin(), rows.end(), [](const chphaserow& r) { return r.alcohol2Id; });
  if (twoColumns) {
    grid->addWidget(new QLabel("Alcohol 1", this), 0, 1);
    grid->addWidget(new QLabel("Alcohol 2", this), 0, 2);
  }
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const int line = static_cast<int>(r) + 1;
    grid->addWidget(new QLabel(rows[r].caption, this), line, 0);
    grid->addWidget(new CEditZELTFloat(rows[r].alcohol1Id, this), line, 1);
    if (rows[r].alcohol2Id) grid->addWidget(new CEditZELTFloat(rows[r].alcohol2Id, this), line, 2);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addStretch();
}

bool CUtPhasePage::OnInitDialog() {
  const bool result = CPropertyPageZELT::OnInitDialog();
  // Called here and not in the constructor, because enableFields() is pure virtual and the derived
  // page does not exist yet while this base is being built.
  enableFields();
  return result;
}

void CUtPhasePage::DoDataExchange(CDataExchange& dx) {
  for (const chphaserow& row : m_rows) {
    // The member pointer picks the value inside the shared record: the first binodal row ties edit
    // 6 to HBNS70 and edit 7 to HBNS80.
    dlgDDXDouble(dx, row.alcohol1Id, m_record.*row.alcohol1, -1);
    if (row.alcohol2Id) dlgDDXDouble(dx, row.alcohol2Id, m_record.*row.alcohol2, -1);
  }
}

CDlgUtPhaseBinodalCurve::CDlgUtPhaseBinodalCurve(chphaserec& record, const std::array<bool, 8>& used)
    : CUtPhasePage(1394, "Binodal Curve", kBinodal, record, used) {}

void CDlgUtPhaseBinodalCurve::enableFields() {
  // The intercepts of the first column stay open if either alcohol 1 or surfactant is used; the
  // slopes 6, 12 and 18 are in neither list and stay enabled.
  if (!used(CH_ALCOHOL1) && !used(CH_SURFACTANT)) disable(this, {9, 15, 21});
  if (!used(CH_ALCOHOL2)) disable(this, {7, 10, 13, 16, 19, 22});
}

CDlgUtPhaseSalinity::CDlgUtPhaseSalinity(chphaserec& record, const std::array<bool, 8>& used)
    : CUtPhasePage(1395, "Salinity", kSalinity, record, used) {}

void CDlgUtPhaseSalinity::enableFields() {
  if (!used(CH_ALCOHOL1)) {
    disable(this, {12});
    if (!used(CH_SURFACTANT)) disable(this, {6, 9});
  }
  if (!used(CH_ALCOHOL2)) disable(this, {7, 10, 13});
  if (!used(CH_CALCIUM)) disable(this, {15});
}

CDlgUtPhasePartitionCoeffs::CDlgUtPhasePartitionCoeffs(chphaserec& record, const std::array<bool, 8>& used)
    : CUtPhasePage(1396, "Partition Coefficients", kPartition, record, used) {}

void CDlgUtPhasePartitionCoeffs::enableFields() {
  if (!used(CH_ALCOHOL1)) disable(this, {18, 20, 21, 12, 15});
  if (!used(CH_ALCOHOL2)) disable(this, {19, 22, 23, 13, 16});
  // The lists overlap on purpose of the rule: 12, 13, 18 and 19 need surfactant as well as their
  // own alcohol, and disabling a field twice does no harm.
  if (!used(CH_SURFACTANT)) disable(this, {12, 13, 18, 19});
}

CDlgUtPhaseAlcoholPart::CDlgUtPhaseAlcoholPart(chphaserec& record, const std::array<bool, 8>& used)
    : CUtPhasePage(1397, "Alcohol Partitioning", kAlcohol, record, used) {
  auto* model = new QHBoxLayout;
  model->addWidget(new QLabel("Model:", this));
  model->addWidget(new CRadioButtonZELT("Hirasaki", IDC_HIRASAKI, this));
  model->addWidget(new CRadioButtonZELT("Prouvost", IDC_PROUVOST, this));
  auto* iterations = new QHBoxLayout;
  iterations->addWidget(new QLabel("Max iterations for 2 alcohol system:", this));
  iterations->addWidget(new CEditZELTInt(IDC_NALMAX, this));
  // The cast relies on the base constructor having installed a QVBoxLayout holding the grid and
  // then a stretch. Inserting the model row at 0 moves the grid to 1, so index 2 puts the
  // iteration row between grid and stretch.
  auto* layout = static_cast<QVBoxLayout*>(this->layout());
  layout->insertLayout(0, model);
  layout->insertLayout(2, iterations);
}

void CDlgUtPhaseAlcoholPart::DoDataExchange(CDataExchange& dx) {
  // The base exchanges the rows of kAlcohol; the model choice and the iteration limit are not in
  // that table and are exchanged separately.
  CUtPhasePage::DoDataExchange(dx);
  dlgDDXRadio(dx, {IDC_HIRASAKI, IDC_PROUVOST}, m_record.IALC);
  dlgDDXInt(dx, IDC_NALMAX, m_record.NALMAX);
}

void CDlgUtPhaseAlcoholPart::enableFields() {
  if (!used(CH_ALCOHOL1)) disable(this, {10, 12});
  if (!used(CH_ALCOHOL2)) {
    disable(this, {21, 13});
    // The two-alcohol iteration concerns a system with at least one alcohol.
    if (!used(CH_ALCOHOL1)) disable(this, {IDC_NALMAX, 17, IDC_HIRASAKI, IDC_PROUVOST});
  }
  if (!used(CH_SURFACTANT)) disable(this, {12, 13});
}

CDlgUtPhaseConcentrations::CDlgUtPhaseConcentrations(chphaserec& record, const std::array<bool, 8>& used)
    : CUtPhasePage(1398, "Concentrations", kConcentrations, record, used) {}

void CDlgUtPhaseConcentrations::enableFields() {
  if (!used(CH_OIL)) disable(this, {4, 6, 8});
}

CDlgUtPhaseBehavior::CDlgUtPhaseBehavior(const chphaserec& phase, const std::array<bool, 8>& used, QWidget* parent)
    : CPropertySheetZELT("Surfactant/Cosolvent Phase Behavior Data", 0, parent),
      record(phase),
      m_binodal(record, used),
      m_salinity(record, used),
      m_partition(record, used),
      m_alcohol(record, used),
      m_concentrations(record, used) {
  AddPage(&m_binodal);
  AddPage(&m_salinity);
  AddPage(&m_partition);
  AddPage(&m_alcohol);
  AddPage(&m_concentrations);
}

bool chPhaseBehaviorCommand() {
  chsimrec* sim = chGetSimulation();
  if (!sim) return false;
  CDlgUtPhaseBehavior sheet(sim->physical.phase, chUsedStandardComponents(*sim));
  if (sheet.DoModal() != 1) return false;
  // The sheet worked on its own copy, so leaving it without OK has changed nothing in the
  // simulation.
  sim->physical.phase = sheet.record;
  setProjectModifiedFlags(PM_UTCHEM, 1);
  return true;
}
