#pragma once
// "Drift Coefficients": the nine drift terms of the kriging options.
#include "uikit/ui/DialogZELT.h"

class CDlgKrigdrift : public CDialogZELT {
 public:
  CDlgKrigdrift(bool is2D, QWidget* parent = nullptr);

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  bool m_is2D;
  unsigned char m_flags[9];
};

// The dialog on the kriging options; OK stores the flags and marks the project modified.
void krRunDriftDialog(bool is2D, QWidget* parent);
