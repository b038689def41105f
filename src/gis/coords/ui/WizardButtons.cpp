/*
 * Creates, connects and labels the buttons shared by the wizard's dialogs. The row must be built
 * first, because the other two functions find its buttons by id.
 */
#include "gis/coords/ui/WizardButtons.h"

#include <QHBoxLayout>

#include "uikit/ControlHints.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/DialogZELT.h"
#include "uikit/ui/KitControl.h"

QHBoxLayout* csWizardButtonRow(QWidget* dialog, const char* okText) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(new CButtonZELT("< Back", IDC_WIZARD_BACK, dialog));
  auto* ok = new CButtonZELT(okText, IDC_KIT_OK, dialog);
  ok->setDefault(true);
  row->addWidget(ok);
  row->addWidget(new CButtonZELT("Cancel", IDC_KIT_CANCEL, dialog));
  return row;
}

// The flag is captured by reference and must live as long as the dialog. It is set before OnCancel
// so that the caller can tell Back from a plain Cancel once the dialog has closed.
void csBindWizardBack(CDialogZELT* dialog, unsigned char& backPressed) {
  QObject::connect(static_cast<CButtonZELT*>(kitDialogItem(dialog, IDC_WIZARD_BACK)), &QAbstractButton::clicked,
                   dialog, [dialog, &backPressed] {
                     backPressed = 1;
                     dialog->OnCancel();
                   });
}

void csShowWizardStep2(QWidget* dialog, bool isStep2, const char* title, const char* step2Title) {
  dialog->setWindowTitle(isStep2 ? step2Title : title);
  dlgShowItem(dialog, IDC_WIZARD_BACK, isStep2);
  if (isStep2) dlgSetItemText(dialog, IDC_KIT_OK, "Finish");
}
