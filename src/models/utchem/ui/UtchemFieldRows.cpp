/*
 * Builds one caption, edit and unit row in a dialog's grid layout and later switches it as a whole
 * through the same control ids.
 */
#include "models/utchem/ui/UtchemFieldRows.h"

#include <QGridLayout>
#include <QLabel>

#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"

namespace {

QLabel* labelOf(QWidget* dialog, const char* text, int id) {
  auto* label = new QLabel(text, dialog);
  // A label with id 0 gets no control id, so chEnableFieldRow passes over it.
  if (id != 0) setKitControlId(label, id);
  return label;
}

}  // namespace

void chAddFieldRow(QWidget* dialog, QGridLayout* grid, int row, const chfieldrow& field) {
  grid->addWidget(labelOf(dialog, field.caption, field.captionId), row, 0);
  grid->addWidget(new CEditZELTFloat(field.editId, dialog), row, 1);
  if (field.unitsId != 0) grid->addWidget(labelOf(dialog, field.units, field.unitsId), row, 2);
}

void chEnableFieldRow(QWidget* dialog, const chfieldrow& field, bool enable) {
  for (int id : {field.captionId, field.editId, field.unitsId})
    if (id != 0) dlgEnableItem(dialog, id, enable);
}
