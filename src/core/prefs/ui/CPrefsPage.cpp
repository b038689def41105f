/*
 * Gives preference pages their form layout and the helpers that add a labelled control as its next
 * row, so rows appear in the order of the calls.
 */
#include "core/prefs/ui/CPrefsPage.h"

#include <limits>

#include "uikit/ui/ControlPageZELT.h"

CPrefsPage::CPrefsPage(PreferencesRecord& record, QWidget* parent)
    : QWidget(parent), record_(record), form_(new QFormLayout(this)) {
  // As in the kit's pages, Return typed into a page does not close the Preferences dialog.
  dlgKeepReturnInPage(this);
}

QCheckBox* CPrefsPage::AddCheck(const QString& text) {
  auto* check = new QCheckBox(text, this);
  form_->addRow(check);
  return check;
}

QSpinBox* CPrefsPage::AddInt(const QString& label, int low, int high) {
  auto* edit = new QSpinBox(this);
  edit->setRange(low, high);
  form_->addRow(label, edit);
  return edit;
}

QDoubleSpinBox* CPrefsPage::AddDouble(const QString& label, double low, double high) {
  auto* edit = new QDoubleSpinBox(this);
  // Set before the range, because setRange rounds its limits to the current decimals: at the
  // default two, 1e-6 would become 0.
  edit->setDecimals(6);
  edit->setRange(low, high);
  form_->addRow(label, edit);
  return edit;
}
