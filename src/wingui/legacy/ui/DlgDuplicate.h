#pragma once
// The options of the duplicate-node check: the tolerance and whether duplicates are selected or
// removed. They live for the whole run and change only on OK.
#include "uikit/ui/DialogZELT.h"

class CDlgDuplicate : public CDialogZELT {
 public:
  explicit CDlgDuplicate(QWidget* parent = nullptr);

  double m_tolerance;
  int m_action;

 protected:
  void DoDataExchange(CDataExchange& dx) override;
};

// Runs the dialog; OK stores the options, marks the project modified (bit 1) and answers true.
bool gnDoDuplicateDialog();
