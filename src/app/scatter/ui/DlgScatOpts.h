#pragma once
// "Properties" of selected scatter points: their label and fixed-pilot-point flag in a table whose
// row-number and id columns cannot be edited.
#include "data/tools/ui/DlgTableDS.h"

class CDlgScatOpts : public CDlgTableDS {
 public:
  explicit CDlgScatOpts(const EAttTable* table, QWidget* parent = nullptr);

 protected:
  bool OnInitDialog() override;
};

// Makes the scatter point properties command show its table in this dialog.
void scInstallScatOptsDialog();
