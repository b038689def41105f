/*
 * Appends a Help button to the kit's OK and Cancel row; the caller must add the returned row to
 * its own layout.
 */
#include "core/view/ui/ViewDialogParts.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/KitControl.h"

QHBoxLayout* viewDialogButtonRow(QWidget* dialog) {
  QHBoxLayout* row = kitOkCancelRow(dialog);
  auto* help = new QPushButton("Help...", dialog);
  setKitControlId(help, 56565);
  row->addWidget(help);
  return row;
}
