/*
 * Builds the wizard's first page, two radio buttons above a warning and a button row whose OK
 * reads "Next >", and ties the selected radio to the public choice field through the data
 * exchange.
 */
#include "gis/coords/ui/DlgCoordWiz.h"

#include <QLabel>
#include <QVBoxLayout>

#include "gis/coords/ui/WizardButtons.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogItems.h"

namespace {
// The second radio takes the next id, so 2772 must stay free within this dialog.
constexpr int IDC_CHOICE = 2771;
}

CDlgCoordWiz::CDlgCoordWiz(int initialChoice, QWidget* parent) : CDialogZELT(480, parent), choice(initialChoice) {
  setWindowTitle("Coordinate Transformation - Step 1");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new CRadioButtonZELT("Geographic system transformation", IDC_CHOICE, this));
  layout->addWidget(new CRadioButtonZELT("Translate, rotate, scale", IDC_CHOICE + 1, this));
  layout->addWidget(new QLabel("WARNING: Using this wizard will affect the position of your data.", this));
  layout->addLayout(csWizardButtonRow(this, "Next >"));
}

void CDlgCoordWiz::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXRadio(dx, IDC_CHOICE, choice);
}
