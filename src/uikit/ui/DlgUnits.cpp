/*
 * Lets the user pick the project's units from five drop-down lists. The rows of kRows drive
 * everything: row i gives list i its quantity, control id and label, so the constructor, the
 * filling and the OK step must all walk the same five rows in the same order. Nothing takes effect
 * while the dialog is open; the choices are passed on together in OnOK.
 */
#include "uikit/ui/DlgUnits.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "base/units/Units.h"
#include "uikit/KitFrame.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/ComboBoxZELT.h"

namespace {

struct UnitsRow {
  UnitsQuantity quantity;
  int controlId;
  const char* label;
};

// The five lists with their control ids and labels.
const UnitsRow kRows[] = {{UNITS_LENGTH, 4, "Length:"},
                          {UNITS_TIME, 6, "Time:"},
                          {UNITS_MASS, 8, "Mass:"},
                          {UNITS_FORCE, 12, "Force:"},
                          {UNITS_CONCENTRATION, 10, "Concentration:"}};

}  // namespace

CDlgUnits::CDlgUnits(QWidget* parent) : CDialogZELT(4228, parent) {
  setWindowTitle("Units");
  auto* form = new QFormLayout;
  for (int i = 0; i < 5; ++i) {
    m_combos[i] = new CComboBoxZELT(kRows[i].controlId, this);
    form->addRow(kRows[i].label, m_combos[i]);
  }
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(new CButtonZELT("OK", IDC_KIT_OK, this));
  buttons->addWidget(new CButtonZELT("Cancel", IDC_KIT_CANCEL, this));
  buttons->addWidget(new CButtonZELT("Help...", IDC_KIT_HELP, this));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttons);
  // Holds the dialog at the size its contents ask for, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool CDlgUnits::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  for (int i = 0; i < 5; ++i) {
    // Emptied first, so that a second initialisation would not list the names twice.
    m_combos[i]->clear();
    for (int n = 0; n < gnUnitsTableSize(kRows[i].quantity); ++n)
      m_combos[i]->AddString(gnUnitsName(kRows[i].quantity, n));
    // A list position doubles as the index into the quantity's units table, here and in OnOK, so
    // the names must stay in table order.
    m_combos[i]->setCurrentIndex(gnCurrentUnitsIndex(kRows[i].quantity));
  }
  return result;
}

void CDlgUnits::OnOK() {
  for (int i = 0; i < 5; ++i) gnSelectUnits(kRows[i].quantity, m_combos[i]->currentIndex());
  CDialogZELT::OnOK();
}

void gnDoUnitsDialog() {
  CDlgUnits dialog;
  // Cancel leaves the project's modified flags alone.
  if (dialog.DoModal() == 1) kitFrame().setProjectModifiedFlags(0x1);  // general project data
}
