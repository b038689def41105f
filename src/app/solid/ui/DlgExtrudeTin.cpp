/*
 * Edits either a base elevation or an offset distance through one shared field, below a read-only
 * elevation range. m_values.offsetMode says which of the two numbers the field holds at the
 * moment, so code that reads the field must go by that flag. Switching stores one number and shows
 * the other, and OK tests a copy before the dialog may close.
 */
#include "app/solid/ui/DlgExtrudeTin.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "base/Messages.h"
#include "base/text/FormatReal.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/EditZELTFloat.h"

namespace {

enum { IDC_LABEL = 2810, IDC_MAXIMUM = 2847, IDC_MINIMUM = 2848, IDC_VALUE = 2849, IDC_BASE = 3070, IDC_OFFSET = 3071 };

}  // namespace

CDlgExtrudeTin::CDlgExtrudeTin(const ExtrudeTinValues& values, QWidget* parent)
    : CDialogZELT(512, parent),
      m_values(values),
      m_valueLabel(new QLabel("Base elevation:", this)),
      m_valueEdit(new CEditZELTFloat(IDC_VALUE, this)) {
  setWindowTitle("Extrude/Offset Tin->Solid");
  auto* form = new QFormLayout;
  auto status = [this, form](const char* label, int id, double value) {
    auto* text = new QLabel(QString::fromStdString(ouFormatReal(value, -1, 15, 0)), this);
    setKitControlId(text, id);
    form->addRow(label, text);
  };
  status("TIN maximum elevation:", IDC_MAXIMUM, values.maximum);
  status("TIN minimum elevation:", IDC_MINIMUM, values.minimum);
  auto* base = new CRadioButtonZELT("Extrude to specified base elevation", IDC_BASE, this);
  auto* offset = new CRadioButtonZELT("Offset TIN(s) by specified distance", IDC_OFFSET, this);
  form->addRow(base);
  form->addRow(offset);
  setKitControlId(m_valueLabel, IDC_LABEL);
  form->addRow(m_valueLabel, m_valueEdit);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(kitHelpOkCancelRow(this));
  connect(offset, &QRadioButton::toggled, this, [this](bool on) { switchMode(on); });
}

void CDlgExtrudeTin::switchMode(bool offset) {
  // Loading checks the button for the mode already stored; without this return the field's number,
  // not yet loaded, would overwrite the stored one.
  if (offset == m_values.offsetMode) return;
  (m_values.offsetMode ? m_values.distance : m_values.base) = m_valueEdit->GetDouble();
  // The old number is stored under the old mode, so the flag may change only after that. With base
  // 100 and distance 5, typing 120 and picking offset keeps 120 as the base and shows 5.
  m_values.offsetMode = offset;
  m_valueLabel->setText(offset ? "Distance:" : "Base elevation:");
  m_valueEdit->SetDouble(offset ? m_values.distance : m_values.base, -1);
}

void CDlgExtrudeTin::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  int mode = m_values.offsetMode ? 1 : 0;
  dlgDDXRadio(dx, IDC_BASE, mode);
  m_values.offsetMode = mode == 1;
  // The conditional yields the member itself, so saving writes only the chosen number; offsetMode
  // must be settled first.
  dlgDDXDouble(dx, IDC_VALUE, m_values.offsetMode ? m_values.distance : m_values.base, -1);
}

void CDlgExtrudeTin::OnOK() {
  // m_values lacks what was typed since loading or the last switch, so the check runs on a copy
  // that takes the field's number. An empty refusal means accepted; otherwise the dialog stays
  // open.
  ExtrudeTinValues entered = m_values;
  (entered.offsetMode ? entered.distance : entered.base) = m_valueEdit->GetDouble();
  if (const std::string refusal = spCheckExtrusion(entered); !refusal.empty()) {
    utMessage(MSG_ERROR, refusal);
    return;
  }
  CDialogZELT::OnOK();
}

bool spRunExtrudeTinDialog(ExtrudeTinValues& values) {
  CDlgExtrudeTin dialog(values, QApplication::activeWindow());
  if (dialog.DoModal() != 1) return false;
  values = dialog.m_values;
  return true;
}
