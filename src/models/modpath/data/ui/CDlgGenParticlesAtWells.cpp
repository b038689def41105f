/*
 * Asks for the settings of particle generation around wells and hands them back through the
 * dialog's public members. The constructor builds the controls and settles the starting well type
 * from the two well counts, OnInitDialog loads the members into the controls, and OnOK checks the
 * chosen type and writes the controls back. The result is there for the caller to read after OK;
 * no project data is changed here.
 */
#include "models/modpath/data/ui/CDlgGenParticlesAtWells.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "base/Messages.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/SpinButtonCtrlZELT.h"

namespace {

enum {
  IDD_GEN_PARTICLES_AT_WELLS = 3391, IDC_COUNT = 1828, IDC_SPIN = 2050, IDC_DISTANCE = 1829, IDC_DISTANCE_LABEL = 2538,
  IDC_INJECTION = 2051, IDC_EXTRACTION = 2052, IDC_ALL_CELLS = 2053, IDC_SELECTED_CELLS = 2054,
};

}  // namespace

// The two well counts serve only as tests for zero. Passing kSearchSelectedCells as scope is what
// unlocks the scope choice: with kSearchAllCells both scope buttons are disabled in OnInitDialog
// and the scope stays at all cells.
CDlgGenParticlesAtWells::CDlgGenParticlesAtWells(int perWell, int type, int injectionWells, int extractionWells,
                                                 int scope, double wellDistance, QWidget* parent)
    : CDialogZELT(IDD_GEN_PARTICLES_AT_WELLS, parent),
      particlesPerWell(perWell),
      wellType(type),
      searchScope(scope),
      distance(wellDistance),
      m_injectionWells(injectionWells),
      m_extractionWells(extractionWells),
      m_scopeChoice(scope == kSearchSelectedCells),
      m_count(new CEditZELTInt(IDC_COUNT, this)),
      m_spin(new CSpinButtonCtrlZELT(IDC_SPIN, this)),
      m_distanceLabel(new QLabel("Distance from well:", this)),
      m_distance(new CEditZELTFloat(IDC_DISTANCE, this)),
      m_injection(new CRadioButtonZELT("Injection wells", IDC_INJECTION, this)),
      m_extraction(new CRadioButtonZELT("Extraction wells", IDC_EXTRACTION, this)),
      m_allCells(new CRadioButtonZELT("All cells", IDC_ALL_CELLS, this)),
      m_selectedCells(new CRadioButtonZELT("Selected cells", IDC_SELECTED_CELLS, this)) {
  setWindowTitle("Generate Particles at Wells");
  setKitControlId(m_distanceLabel, IDC_DISTANCE_LABEL);
  // Only one kind of well present decides the type.
  if (m_extractionWells > 0 && m_injectionWells == 0) wellType = kExtractionWells;
  // With 0 extraction and 3 injection wells, a passed kExtractionWells becomes kInjectionWells
  // here. With both kinds present, or neither, the caller's type stands.
  if (m_extractionWells == 0 && m_injectionWells > 0) wellType = kInjectionWells;
  auto* values = new QGridLayout;
  values->addWidget(new QLabel("Number of particles per well:", this), 0, 0);
  values->addWidget(m_count, 0, 1);
  values->addWidget(m_spin, 0, 2);
  values->addWidget(m_distanceLabel, 1, 0);
  values->addWidget(m_distance, 1, 1);
  auto* typeBox = new QGroupBox("Well Type", this);
  auto* typeLayout = new QVBoxLayout(typeBox);
  typeLayout->addWidget(m_injection);
  typeLayout->addWidget(m_extraction);
  auto* search = new QGroupBox("Search for wells in", this);
  auto* searchLayout = new QVBoxLayout(search);
  searchLayout->addWidget(m_allCells);
  searchLayout->addWidget(m_selectedCells);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(values);
  layout->addWidget(typeBox);
  layout->addWidget(search);
  layout->addLayout(kitOkCancelRow(this));
}

bool CDlgGenParticlesAtWells::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  dlgPairControls(this, IDC_COUNT, IDC_SPIN);
  m_count->SetIntRange(1, 100);
  m_spin->SetRange(1, 100);
  m_spin->SetPos(particlesPerWell);
  m_count->SetInt(particlesPerWell);
  // Zero is a real distance and keeps the row visible. With -1.0 the label and the edit are hidden
  // and the edit is not filled.
  const bool hasDistance = distance >= 0.0;
  m_distanceLabel->setVisible(hasDistance);
  m_distance->setVisible(hasDistance);
  if (hasDistance) m_distance->SetDouble(distance, -1);
  (wellType == kExtractionWells ? m_extraction : m_injection)->setChecked(true);
  (searchScope == kSearchSelectedCells ? m_selectedCells : m_allCells)->setChecked(true);
  m_allCells->setEnabled(m_scopeChoice);
  m_selectedCells->setEnabled(m_scopeChoice);
  return result;
}

void CDlgGenParticlesAtWells::OnOK() {
  const int type = m_extraction->isChecked() ? kExtractionWells : kInjectionWells;
  // Neither type button is disabled when its wells are missing, so the choice is checked here.
  // Returning before the base OnOK leaves the dialog open and the members as they were.
  if (type == kExtractionWells && m_extractionWells == 0) {
    utMessage(MSG_WARNING, "There are no extraction wells (or they all have a 0.0 flow rate).");
    return;
  }
  if (type == kInjectionWells && m_injectionWells == 0) {
    utMessage(MSG_WARNING, "There are no injection wells (or they all have a 0.0 flow rate).");
    return;
  }
  wellType = type;
  particlesPerWell = m_count->GetInt();
  searchScope = m_selectedCells->isChecked() ? kSearchSelectedCells : kSearchAllCells;
  // The hidden edit was never given a value, so a negative distance must go back to the caller
  // unchanged.
  if (distance >= 0.0) distance = m_distance->GetDouble();
  CDialogZELT::OnOK();
}
