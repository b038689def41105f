/*
 * Asks how the optimiser should start and holds the answer in its own copy of the settings.
 * DoDataExchange moves that answer between the copy and the two radio buttons, and the caller
 * reads it through Settings() after accepting.
 */
#include "geom/borehole/horizons/ui/CDlgAutoHor.h"

#include <QRadioButton>
#include <QVBoxLayout>

#include "geom/borehole/horizons/ui/CDlgHorizonsEditor.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitControl.h"

namespace {

enum { IDD_AUTO_HOR = 698, IDC_USE_EXISTING = 5, IDC_FROM_SCRATCH = 3081, IDC_EDIT_HORIZONS = 15, IDOK_RUN = 1 };

QRadioButton* radio(QWidget* dialog, int id) { return qobject_cast<QRadioButton*>(kitDialogItem(dialog, id)); }

}  // namespace

CDlgAutoHor::CDlgAutoHor(const EAutoHorSettings& settings, EHorizonTable& table, QWidget* parent)
    : CDialogZELT(IDD_AUTO_HOR, parent), m_settings(settings), m_table(table) {
  setWindowTitle("Auto-assign Horizons");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new CRadioButtonZELT("Use existing horizon assignments", IDC_USE_EXISTING, this));
  layout->addWidget(new CRadioButtonZELT("Start from scratch", IDC_FROM_SCRATCH, this));
  auto* edit = new CButtonZELT("Edit Horizons...", IDC_EDIT_HORIZONS, this);
  connect(edit, &QPushButton::clicked, this, [this] { OnEditHorizons(); });
  layout->addWidget(edit);
  layout->addLayout(kitOkCancelRow(this));
  // The button is found by its id, so this must follow the row that creates it.
  if (auto* run = qobject_cast<QAbstractButton*>(kitDialogItem(this, IDOK_RUN))) run->setText("Run...");
}

bool CDlgAutoHor::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  dlgShowItem(this, IDC_EDIT_HORIZONS, 0);
  return true;
}

void CDlgAutoHor::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  if (dx.m_bSaveAndValidate) {
    // One button settles the choice, as the two radio buttons stand for the two states of a single
    // flag.
    m_settings.startFromScratch = radio(this, IDC_FROM_SCRATCH)->isChecked() ? 1 : 0;
    return;
  }
  radio(this, IDC_FROM_SCRATCH)->setChecked(m_settings.startFromScratch != 0);
  radio(this, IDC_USE_EXISTING)->setChecked(m_settings.startFromScratch == 0);
}

void CDlgAutoHor::OnEditHorizons() {
  EHorizonTable accepted;
  // m_table is a reference, so an accepted edit reaches the caller's table at once, however this
  // dialog ends; a cancelled edit leaves it alone.
  if (bhRunHorizonsEditorDialog(m_table, accepted)) m_table = accepted;
}
