#include "uikit/ui/DialogButtons.h"

#include <QHBoxLayout>

#include "uikit/ControlHints.h"
#include "uikit/ui/ButtonZELT.h"

QHBoxLayout* kitOkCancelRow(QWidget* dialog) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  auto* ok = new CButtonZELT("OK", IDC_KIT_OK, dialog);
  ok->setDefault(true);
  row->addWidget(ok);
  row->addWidget(new CButtonZELT("Cancel", IDC_KIT_CANCEL, dialog));
  return row;
}
