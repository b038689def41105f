#pragma once
// The "Node Duplicate Options" dialog: the duplicate tolerance and whether duplicates are selected or
// removed. The duplicate-vertex check keeps them for the whole run and changes them only on OK.
#include "uikit/ui/DialogZELT.h"

class CDlgDuplicate : public CDialogZELT {
 public:
  // The dialog key keeps each caller's remembered place apart.
  CDlgDuplicate(double tolerance, int action, int dialogKey, QWidget* parent = nullptr);

  double m_tolerance;
  int m_action;

 protected:
  void DoDataExchange(CDataExchange& dx) override;
};

// Runs the dialog; OK stores the options, marks the project modified (bit 1) and answers true.
bool gnDoDuplicateDialog();
