/*
 * Builds a property sheet from the velocity and mass-flux pages and reduces its standard buttons
 * to a single one for closing.
 */
#include "data/tools/ui/DlgVelAndContamFluxCalc.h"

#include <QPushButton>

#include "data/tools/ui/DlgContamFluxDataSetTab.h"
#include "data/tools/ui/DlgVelocityDataSetTab.h"
#include "uikit/ControlHints.h"
#include "uikit/ui/KitControl.h"

CDlgVelAndContamFluxCalc::CDlgVelAndContamFluxCalc(QWidget* parent)
    : CPropertySheetZELT("Velocity / Mass Flux Calculator", 0, parent),
      m_velocity(new CDlgVelocityDataSetTab(this)),
      m_flux(new CDlgContamFluxDataSetTab(this)) {
  AddPage(m_velocity);
  AddPage(m_flux);
  // The pages make their datasets themselves: only a button that closes the sheet is left.
  if (QWidget* ok = kitDialogItem(this, IDC_KIT_OK)) ok->hide();
  // The Cancel button is the one kept, relabelled and made the default so that Enter closes the
  // sheet. Changing its text leaves its control id as it was.
  if (auto* cancel = dynamic_cast<QPushButton*>(kitDialogItem(this, IDC_KIT_CANCEL))) {
    cancel->setText("OK");
    cancel->setDefault(true);
  }
}

void fnVelocityMassFluxCalculator() {
  CDlgVelAndContamFluxCalc sheet;
  sheet.DoModal();
}
