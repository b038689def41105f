/*
 * Builds the bottom button rows of dialogs laid out in code. The buttons are made as children of
 * the dialog and the row only places them; the caller adds the returned row to its layout.
 */
#include "uikit/ui/DialogButtons.h"

#include <QHBoxLayout>

#include "uikit/ControlHints.h"
#include "uikit/ui/ButtonZELT.h"

void kitAddOkCancel(QHBoxLayout* row, QWidget* dialog) {
  auto* ok = new CButtonZELT("OK", IDC_KIT_OK, dialog);
  ok->setDefault(true);
  row->addWidget(ok);
  row->addWidget(new CButtonZELT("Cancel", IDC_KIT_CANCEL, dialog));
}

QHBoxLayout* kitOkCancelRow(QWidget* dialog) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  kitAddOkCancel(row, dialog);
  return row;
}

QHBoxLayout* kitHelpOkCancelRow(QWidget* dialog, const char* helpLabel) {
  auto* row = new QHBoxLayout;
  row->addWidget(new CButtonZELT(helpLabel, IDC_KIT_HELP, dialog));
  row->addStretch();
  kitAddOkCancel(row, dialog);
  return row;
}
