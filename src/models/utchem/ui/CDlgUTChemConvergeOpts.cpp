/*
 * Edits the convergence settings on a copy of the whole biological record. The numbers travel
 * through DoDataExchange, but the time-step mode is loaded in OnInitDialog and read back in OnOK.
 * update() derives the visible and enabled fields from the combo box, so it runs at the start and
 * after each change of selection.
 */
#include "models/utchem/ui/CDlgUTChemConvergeOpts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "core/project/ProjectState.h"
#include "models/utchem/UtchemSimulation.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDD_CONVERGENCE_OPTIONS = 1430, IDC_CMIN = 4, IDC_EPSBIO = 6, IDC_TIME_STEP = 9, IDC_BIORME = 11, IDC_BTMIN = 12,
  IDC_BTMAX = 13, IDC_FIRST_LABEL = 2950, IDC_BTMAX_LABEL = 2951,
};

}  // namespace

CDlgUTChemConvergeOpts::CDlgUTChemConvergeOpts(const chbiodatarec& biology, QWidget* parent)
    : CDialogZELT(IDD_CONVERGENCE_OPTIONS, parent),
      record(biology),
      m_control(new CComboBoxZELT(IDC_TIME_STEP, this)),
      m_firstLabel(new QLabel("Max acceptable error:", this)),
      m_minStep(new CEditZELTFloat(IDC_BTMIN, this)),
      m_maxError(new CEditZELTFloat(IDC_BIORME, this)),
      m_maxStep(new CEditZELTFloat(IDC_BTMAX, this)) {
  setWindowTitle("Convergence Options");
  setKitControlId(m_firstLabel, IDC_FIRST_LABEL);
  auto* maxLabel = new QLabel("Max time step:", this);
  setKitControlId(maxLabel, IDC_BTMAX_LABEL);
  auto* fields = new QGridLayout;
  fields->addWidget(new QLabel("Min. conc. of interest:", this), 0, 0);
  fields->addWidget(new CEditZELTFloat(IDC_CMIN, this), 0, 1);
  fields->addWidget(new QLabel("Convergence tolerance:", this), 1, 0);
  fields->addWidget(new CEditZELTFloat(IDC_EPSBIO, this), 1, 1);
  auto* step = new QGroupBox("Time step", this);
  auto* stepLayout = new QGridLayout(step);
  stepLayout->addWidget(m_control, 0, 0, 1, 2);
  stepLayout->addWidget(m_firstLabel, 1, 0);
  // Both edits occupy the same grid cell; update() keeps exactly one of them visible.
  stepLayout->addWidget(m_minStep, 1, 1);
  stepLayout->addWidget(m_maxError, 1, 1);
  stepLayout->addWidget(maxLabel, 2, 0);
  stepLayout->addWidget(m_maxStep, 2, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(step);
  layout->addLayout(kitOkCancelRow(this));
  // The position in this list is the stored IBTIM: 0 for none, 1 for manual, 2 for automatic.
  for (const char* name : {"No time step control", "Manual time step control", "Automatic time step control"})
    m_control->AddString(name);
  connect(m_control, &QComboBox::currentIndexChanged, this, [this] { update(); });
}

bool CDlgUTChemConvergeOpts::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  // An IBTIM outside 0 to 2 shows the first entry; a stored 5, for instance, becomes 0 after OK.
  m_control->setCurrentIndex(record.IBTIM >= 0 && record.IBTIM <= 2 ? record.IBTIM : 0);
  // Needed even after setCurrentIndex, which sends no signal when the index stays the same.
  update();
  return result;
}

void CDlgUTChemConvergeOpts::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXDouble(dx, IDC_CMIN, record.CMIN, -1);
  dlgDDXDouble(dx, IDC_EPSBIO, record.EPSBIO, -1);
  // The minimum step and the error are both exchanged whatever the mode, so the hidden one keeps
  // its value.
  dlgDDXDouble(dx, IDC_BTMIN, record.BTMIN, -1);
  dlgDDXDouble(dx, IDC_BIORME, record.BIORME, -1);
  dlgDDXDouble(dx, IDC_BTMAX, record.BTMAX, -1);
}

// With selection 0 the minimum step is visible but disabled, as is the maximum step. Selection 1
// enables both, and selection 2 swaps the minimum step for the error.
void CDlgUTChemConvergeOpts::update() {
  const int selection = m_control->currentIndex();
  const bool automatic = selection == 2;
  m_minStep->setVisible(!automatic);
  m_maxError->setVisible(automatic);
  m_minStep->setEnabled(selection == 1);
  m_maxError->setEnabled(automatic);
  m_maxStep->setEnabled(selection != 0);
  m_firstLabel->setText(automatic ? "Max acceptable error" : "Min time step");
}

void CDlgUTChemConvergeOpts::OnOK() {
  // If an edit cannot be read, the dialog stays open and IBTIM is left unchanged.
  if (!UpdateData(true)) return;
  record.IBTIM = m_control->currentIndex();
  EndDialog(1);
}

void chConvergenceOptionsCommand() {
  chsimrec* sim = chGetSimulation();
  if (!sim) return;
  CDlgUTChemConvergeOpts dialog(sim->biology);
  if (dialog.DoModal() != 1) return;
  sim->biology = dialog.record;
  setProjectModifiedFlags(PM_UTCHEM, 1);
}
