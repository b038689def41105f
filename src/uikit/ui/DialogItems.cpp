/*
 * Finds a dialog's controls by id and acts on them, treating a missing control as nothing to do.
 * Single-control helpers carry the work, and the range, inverted and by-id forms call them. Values
 * go to the kit's numeric edits through their own setters and to other controls as text. The
 * exchange functions run in the direction the context's save flag gives; a text that is not a
 * number is reported to the user and marks the context failed, but the exchange runs on to the
 * next control.
 */
#include "uikit/ui/DialogItems.h"

#include <QButtonGroup>

#include <QCheckBox>
#include <QRadioButton>
#include <vector>
#include <QLineEdit>

#include "base/Messages.h"
#include "base/text/FormatReal.h"
#include "base/text/ScanNumber.h"
#include "uikit/ui/BuddyValue.h"
#include "uikit/ui/ColorButton.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"

namespace {

QString controlText(QWidget* control) {
  if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text();
  // A control that is no line edit is read through its Qt "text" property; one without that
  // property gives an empty string.
  return control->property("text").toString();
}

void setControlText(QWidget* control, const QString& text) {
  // A kit edit judges the text itself: a numeric one refuses a text that is not a number.
  if (auto* kitEdit = dynamic_cast<CEditZELT*>(control))
    kitEdit->SetWindowText(text);
  else if (auto* edit = qobject_cast<QLineEdit*>(control))
    edit->setText(text);
  else
    control->setProperty("text", text);
}

}  // namespace

bool dlgEnableItem(QWidget* dialog, int id, bool enable) {
  QWidget* control = kitDialogItem(dialog, id);
  if (!control) return false;
  // The control's own state, not the one a disabled group box or page lends it: a control disabled
  // under a disabled parent stays disabled when the parent comes back.
  if (control->testAttribute(Qt::WA_ForceDisabled) == enable) {
    control->setEnabled(enable);
    control->update();
  }
  // True means that the control exists, not that its state changed.
  return true;
}

bool dlgSetItemEnabled(QWidget* dialog, int id, int enable) { return dlgEnableItem(dialog, id, enable != 0); }
bool dlgEnableItemOn(QWidget* dialog, int id) { return dlgEnableItem(dialog, id, true); }
bool dlgDisableItem(QWidget* dialog, int id, unsigned char disable) { return dlgEnableItem(dialog, id, disable == 0); }

// Ids without a control are skipped, not counted, and do not end the run: with 10, 11 and 13
// present, the range 10 to 13 answers 3. A first above last answers 0.
int dlgEnableItemRange(QWidget* parent, int first, int last, unsigned char enable) {
  int found = 0;
  for (int id = first; id <= last; ++id) found += dlgEnableItem(parent, id, enable != 0) ? 1 : 0;
  return found;
}

int dlgDisableItemRange(QWidget* parent, int first, int last, unsigned char disable) {
  return dlgEnableItemRange(parent, first, last, disable ? 0 : 1);
}

// Works for every checkable Qt button. A half-checked check box counts as checked here;
// dlgDDXBoolCheck tells the two apart.
bool dlgIsChecked(QWidget* dialog, int id) {
  auto* button = qobject_cast<QAbstractButton*>(kitDialogItem(dialog, id));
  return button && button->isChecked();
}

bool dlgShowItem(QWidget* dialog, int id, int show) {
  QWidget* control = kitDialogItem(dialog, id);
  if (!control) return false;
  control->setVisible(show != 0);
  return true;
}

bool dlgShowItemOn(QWidget* dialog, int id) { return dlgShowItem(dialog, id, 1); }

int dlgShowItemRange(QWidget* parent, int first, int last, unsigned char show) {
  int found = 0;
  for (int id = first; id <= last; ++id) found += dlgShowItem(parent, id, show) ? 1 : 0;
  return found;
}

bool dlgSetItemText(QWidget* parent, int id, const QString& text) {
  QWidget* control = kitDialogItem(parent, id);
  if (!control) return false;
  setControlText(control, text);
  return true;
}

bool dlgSetItemDouble(QWidget* dialog, int id, double value, int decimals) {
  QWidget* control = kitDialogItem(dialog, id);
  if (!control) return false;
  // The kit edit is tried first, so that it receives the number itself and not a text already
  // rounded to the decimals.
  if (auto* edit = dynamic_cast<CEditZELTFloat*>(control))
    edit->SetDouble(value, decimals);
  else
    setControlText(control, QString::fromStdString(ouFormatReal(value, decimals, 15, 0)));
  return true;
}

bool dlgSetItemInt(QWidget* dialog, int id, int value) {
  QWidget* control = kitDialogItem(dialog, id);
  if (!control) return false;
  if (auto* edit = dynamic_cast<CEditZELTFloat*>(control))
    edit->SetInt(value);
  else
    setControlText(control, QString::number(value));
  return true;
}

// Both controls are looked up before either is linked, so a missing or unsuitable one never leaves
// a one-sided link. Each stores the other's id, not a pointer.
bool dlgPairControls(QWidget* dialog, int firstId, int secondId) {
  auto* first = dynamic_cast<KitBuddy*>(kitDialogItem(dialog, firstId));
  auto* second = dynamic_cast<KitBuddy*>(kitDialogItem(dialog, secondId));
  if (!first || !second) return false;
  first->LinkBuddy(secondId);
  second->LinkBuddy(firstId);
  return true;
}

void dlgPushBuddyValue(QWidget* parent, int buddyId, const BuddyValue& value) {
  if (!parent || buddyId <= 0) return;
  // A kit buddy gets the whole value with its kind; the switch below serves plain controls, which
  // can only show it.
  if (auto* buddy = dynamic_cast<KitBuddy*>(kitDialogItem(parent, buddyId))) {
    buddy->TakeBuddyValue(value);
    return;
  }
  switch (value.kind) {
    case BuddyValue::Integer: dlgSetItemInt(parent, buddyId, value.integer); break;
    case BuddyValue::Real: dlgSetItemDouble(parent, buddyId, value.real, value.decimals); break;
    case BuddyValue::Text: dlgSetItemText(parent, buddyId, QString::fromUtf8(value.text ? value.text : "")); break;
  }
}

// The parent is only tested for null; the geometry counts from the control's own parent widget. A
// control at x 10 and 100 wide, moved with dx 5 and dw 20, ends at x 15 and 120 wide, so its right
// edge goes from 110 to 135.
bool dlgMoveControl(QWidget* parent, QWidget* control, int dx, int dy, int dw, int dh) {
  if (!parent || !control) return false;
  control->setGeometry(control->x() + dx, control->y() + dy, control->width() + dw, control->height() + dh);
  return true;
}

void dlgMoveItem(QWidget* parent, int id, int dx, int dy, int dw, int dh) {
  dlgMoveControl(parent, kitDialogItem(parent, id), dx, dy, dw, dh);
}

// Loading formats the value with the given decimals. Saving from a kit edit takes its number
// without a check here, while any other control's text must scan as a number or the exchange
// fails.
void dlgDDXDouble(CDataExchange& dx, int id, double& value, int decimals) {
  QWidget* control = kitDialogItem(dx.dialog, id);
  if (!control) return;
  if (auto* edit = dynamic_cast<CEditZELTFloat*>(control)) {
    // The integer edit is tested inside the float branch because it passes that cast too; its own
    // getter is then used in place of GetDouble.
    if (!dx.m_bSaveAndValidate)
      edit->SetDouble(value, decimals);
    else if (auto* integerEdit = dynamic_cast<CEditZELTInt*>(edit))
      value = integerEdit->GetInt();
    else
      value = edit->GetDouble();
    return;
  }
  if (!dx.m_bSaveAndValidate) {
    setControlText(control, QString::fromStdString(ouFormatReal(value, decimals, 15, 0)));
  } else if (scanDouble(controlText(control).toStdString(), value) != ScanResult::Converted) {
    utMessage(MSG_ERROR, "Please enter a number.");
    dx.Fail();
  }
}

// Follows the same paths as dlgDDXDouble. When a plain control's text does not scan as an integer,
// the value keeps what it held before.
void dlgDDXInt(CDataExchange& dx, int id, int& value) {
  QWidget* control = kitDialogItem(dx.dialog, id);
  if (!control) return;
  if (auto* edit = dynamic_cast<CEditZELTFloat*>(control)) {
    if (!dx.m_bSaveAndValidate)
      edit->SetInt(value);
    else if (auto* integerEdit = dynamic_cast<CEditZELTInt*>(edit))
      value = integerEdit->GetInt();
    else
      truncateToInteger(edit->GetDouble(), value);
    return;
  }
  // Scanned into a type wider than int, so that a number too large for int can still be read
  // before it is brought down to one.
  long long number = 0;
  if (!dx.m_bSaveAndValidate) {
    setControlText(control, QString::number(value));
  } else if (scanInteger(controlText(control).toStdString(), number) == ScanResult::Converted) {
    value = clampInteger<int>(number);
  } else {
    utMessage(MSG_ERROR, "Please enter an integer.");
    dx.Fail();
  }
}

// Any text is accepted, so this exchange never fails. The string is UTF-8 in both directions.
void dlgDDXText(CDataExchange& dx, int id, std::string& value) {
  QWidget* control = kitDialogItem(dx.dialog, id);
  if (!control) return;
  if (dx.m_bSaveAndValidate)
    value = controlText(control).toStdString();
  else
    setControlText(control, QString::fromStdString(value));
}

// Loading shows 2 as half-checked and any other non-zero value as checked, so a 5 is shown checked
// and comes back as 1.
void dlgDDXBoolCheck(CDataExchange& dx, int id, unsigned char& value) {
  auto* box = qobject_cast<QCheckBox*>(kitDialogItem(dx.dialog, id));
  if (!box) return;
  if (dx.m_bSaveAndValidate)
    value = static_cast<unsigned char>(box->checkState() == Qt::Checked ? 1 : box->checkState() == Qt::PartiallyChecked ? 2 : 0);
  else
    box->setCheckState(value == 2 ? Qt::PartiallyChecked : value ? Qt::Checked : Qt::Unchecked);
}

void dlgDDXCheckByte(CDataExchange& dx, int id, unsigned char& value) {
  dlgDDXBoolCheck(dx, id, value);
  // Only saving folds the half-checked 2 into 1; a 2 that is loaded still shows as half-checked.
  if (dx.m_bSaveAndValidate && value) value = 1;
}

namespace {
// Whether Qt makes the two buttons exclusive of each other: one button group, or without one, one parent.
bool oneRadioGroup(const QRadioButton* first, const QRadioButton* other) {
  // A button in a group is never exclusive with one outside it, even under the same parent, so the
  // parents count only when neither has a group.
  if (first->group() || other->group()) return first->group() == other->group();
  return first->parentWidget() == other->parentWidget();
}

// The buttons in value order; a missing one keeps its place.
void exchangeRadios(CDataExchange& dx, const std::vector<QRadioButton*>& group, int& value) {
  if (dx.m_bSaveAndValidate) {
    // Stays -1 when no button is checked. Should several be checked, which non-exclusive buttons
    // allow, the last one wins.
    value = -1;
    for (std::size_t i = 0; i < group.size(); ++i)
      if (group[i] && group[i]->isChecked()) value = static_cast<int>(i);
    return;
  }
  // Qt does not let the checked button of an exclusive group be unchecked directly. Going from 0
  // to 2, it is checking the third button that clears the first.
  for (std::size_t i = 0; i < group.size(); ++i)
    if (group[i]) group[i]->setChecked(static_cast<int>(i) == value);
}
}  // namespace

// Collects buttons until an id has no radio button or belongs to another group. With radio buttons
// at 100 to 102 and an edit at 103, the group has three, and value 1 means 101. If firstId itself
// is no radio button, saving stores -1 and loading does nothing.
void dlgDDXRadio(CDataExchange& dx, int firstId, int& value) {
  std::vector<QRadioButton*> group;
  for (int id = firstId;; ++id) {
    auto* radio = qobject_cast<QRadioButton*>(kitDialogItem(dx.dialog, id));
    if (!radio || (!group.empty() && !oneRadioGroup(group.front(), radio))) break;
    group.push_back(radio);
  }
  exchangeRadios(dx, group, value);
}

void dlgDDXRadio(CDataExchange& dx, std::initializer_list<int> ids, int& value) {
  std::vector<QRadioButton*> group;
  // A null is stored for a missing button so that later positions do not shift: for ids 200, 205
  // and 210 with 205 missing, a checked 210 still saves as 2.
  for (int id : ids) group.push_back(qobject_cast<QRadioButton*>(kitDialogItem(dx.dialog, id)));
  exchangeRadios(dx, group, value);
}

void dlgDDXColor(CDataExchange& dx, int id, unsigned char& red, unsigned char& green, unsigned char& blue) {
  auto* button = dynamic_cast<CColorButton*>(kitDialogItem(dx.dialog, id));
  if (!button) return;
  if (!dx.m_bSaveAndValidate) {
    // Red takes the lowest byte: red 10, green 20 and blue 30 give 10 + 5120 + 1966080 = 1971210,
    // or 0x1E140A.
    button->SetColor(static_cast<uint32_t>(red) | static_cast<uint32_t>(green) << 8 | static_cast<uint32_t>(blue) << 16);
    return;
  }
  // The masks undo that packing; anything above the low 24 bits is dropped.
  const uint32_t colour = button->GetColor();
  red = colour & 0xFF;
  green = (colour >> 8) & 0xFF;
  blue = (colour >> 16) & 0xFF;
}
