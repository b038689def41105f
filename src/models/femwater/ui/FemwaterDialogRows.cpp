/*
 * Builds label, edit and units rows for the FEMWATER dialogs and moves radio and check box states
 * to and from plain variables. The real and integer rows differ only in the edit they create;
 * addRow does the placing for both.
 */
#include "models/femwater/ui/FemwaterDialogRows.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>

#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"

namespace {

QWidget* addRow(QGridLayout* grid, QWidget* dialog, const char* label, QWidget* edit, int unitsId, int labelId) {
  // An empty QGridLayout already reports one row, so the first row added lands in row 1 and row 0
  // stays empty.
  const int row = grid->rowCount();
  auto* text = new QLabel(label, dialog);
  if (labelId) setKitControlId(text, labelId);
  grid->addWidget(text, row, 0);
  grid->addWidget(edit, row, 1);
  if (unitsId) {
    // The units label starts without text and can be found later by its id.
    auto* units = new QLabel(dialog);
    setKitControlId(units, unitsId);
    grid->addWidget(units, row, 2);
  }
  return edit;
}

}  // namespace

QWidget* fwAddRealRow(QGridLayout* grid, QWidget* dialog, const char* label, int id, int unitsId, int labelId) {
  return addRow(grid, dialog, label, new CEditZELTFloat(id, dialog), unitsId, labelId);
}

QWidget* fwAddIntRow(QGridLayout* grid, QWidget* dialog, const char* label, int id, int unitsId, int labelId) {
  return addRow(grid, dialog, label, new CEditZELTInt(id, dialog), unitsId, labelId);
}

void fwPairRadios(QWidget* dialog, CRadioButtonZELT* first, CRadioButtonZELT* second) {
  // Without a group of their own, radio buttons with the same parent exclude each other across the
  // whole dialog.
  auto* group = new QButtonGroup(dialog);
  group->addButton(first);
  group->addButton(second);
}

void fwDDXRadioPair(CDataExchange& dx, int firstId, int secondId, int& value) {
  auto* first = qobject_cast<QAbstractButton*>(kitDialogItem(dx.dialog, firstId));
  auto* second = qobject_cast<QAbstractButton*>(kitDialogItem(dx.dialog, secondId));
  // If either button is missing, value is left unchanged.
  if (!first || !second) return;
  if (dx.m_bSaveAndValidate) {
    value = second->isChecked() ? 1 : 0;
  } else {
    // Any value other than 1 checks the first button, so 2 shows as the first and is saved back as
    // 0.
    first->setChecked(value != 1);
    second->setChecked(value == 1);
  }
}

void fwDDXCheck(CDataExchange& dx, int id, bool& value) {
  unsigned char byte = value ? 1 : 0;
  // The exchange works on a byte, so the flag is copied out and back; this serves both directions.
  dlgDDXCheckByte(dx, id, byte);
  value = byte != 0;
}
