/*
 * Shows a barrier check box and a hydraulic characteristic that can be typed only while the box is
 * checked. Both values are exchanged with members through their control ids, and UpdateControls
 * follows the box when the dialog opens and after each click.
 */
#include "models/modflow/packages/ui/CDlgModflowToggleFlowBarrier.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"

CDlgModflowToggleFlowBarrier::CDlgModflowToggleFlowBarrier(bool barrierOn, double hydraulicCharacteristic,
                                                           QWidget* parent)
    : CDialogZELT(IDD, parent),
      m_barrierOn(barrierOn ? 1 : 0),
      m_characteristic(hydraulicCharacteristic),
      m_box(new CToggleBoxZELT("Barrier", IDC_BARRIER, this)),
      m_edit(new CEditZELTFloat(IDC_CHARACTERISTIC, this)) {
  setWindowTitle("Horizontal Flow Barrier");
  auto* label = new QLabel("Hydraulic characteristic:", this);
  setKitControlId(label, IDC_LABEL);
  auto* grid = new QGridLayout;
  grid->addWidget(m_box, 0, 0, 1, 2);
  grid->addWidget(label, 1, 0);
  grid->addWidget(m_edit, 1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(kitHelpOkCancelRow(this));
  connect(m_box, &QCheckBox::clicked, this, [this] { UpdateControls(); });
}

void CDlgModflowToggleFlowBarrier::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  // The flag is kept as 1 or 0, set from the constructor's bool.
  dlgDDXCheckByte(dx, IDC_BARRIER, m_barrierOn);
  dlgDDXDouble(dx, IDC_CHARACTERISTIC, m_characteristic, -1);
}

bool CDlgModflowToggleFlowBarrier::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  // Reads the box, so it runs after the base initialisation.
  UpdateControls();
  return true;
}

// Unchecking disables the field but does not clear its number, which is back in use when the box
// is checked again.
void CDlgModflowToggleFlowBarrier::UpdateControls() { m_edit->setEnabled(m_box->isChecked()); }
