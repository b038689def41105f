#pragma once
// "Set Operations": the operation, the two operands (which can be switched), the result's name and
// which inputs to delete.
#include "app/solid/SetOperationsCommand.h"
#include "uikit/ui/DialogZELT.h"

class QLabel;

class CDlgSetOps : public CDialogZELT {
 public:
  CDlgSetOps(const SetOpsValues& values, QWidget* parent);
  SetOpsValues m_values;

 protected:
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void showOperands();
  QLabel* m_first;
  QLabel* m_second;
};

bool soRunSetOpsDialog(SetOpsValues& values);
