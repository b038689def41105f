#pragma once
// "View Values": a read-only view of a cell-by-cell flow table. Only "Done" closes it, as a cancel,
// so nothing is ever written back.
#include "data/tools/ui/DlgTableDS.h"

class CDlgCCFProp : public CDlgTableDS {
 public:
  explicit CDlgCCFProp(const EAttTable* table, QWidget* parent = nullptr);

 protected:
  void DoDataExchange(CDataExchange& dx) override;
  void OnResize(int dx, int dy) override;
};

// Makes the flow nodes show their values table in this dialog.
void fnInstallCcfValuesDialog();
