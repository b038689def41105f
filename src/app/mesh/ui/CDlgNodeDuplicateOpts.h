#pragma once
// The "Node Duplicate Options" dialog of Find Duplicate Nodes...: the duplicate tolerance and whether
// the duplicates are selected or removed.
#include "uikit/ui/DialogZELT.h"

class CDlgNodeDuplicateOpts : public CDialogZELT {
 public:
  CDlgNodeDuplicateOpts(double tolerance, int removeOption, QWidget* parent = nullptr);

  double m_tolerance;
  int m_removeOption;  // 0 select duplicate nodes, 1 remove them

 protected:
  void DoDataExchange(CDataExchange& dx) override;
};

// Installs the dialog as the one Find Duplicate Nodes asks.
void meInstallNodeDuplicateOptionsDialog();
