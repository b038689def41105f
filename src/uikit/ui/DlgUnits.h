#pragma once
// The units dialog (Edit > Units...): one drop-down list per quantity.
#include "uikit/ui/DialogZELT.h"

class CComboBoxZELT;

class CDlgUnits : public CDialogZELT {
 public:
  explicit CDlgUnits(QWidget* parent = nullptr);

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  CComboBoxZELT* m_combos[5];
};

// Shows the units dialog; on OK the new units are in effect and the project is marked modified.
void gnDoUnitsDialog();
