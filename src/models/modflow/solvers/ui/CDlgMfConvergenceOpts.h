#pragma once
// The "Convergence Options" dialog: each control bound to one of the four program-wide settings;
// OK stores all four, Cancel none. The thickness edit stays enabled whatever "Prevent cell drying"
// says: the value is kept for when drying is prevented again.
#include "uikit/ui/DialogZELT.h"

class CDlgMfConvergenceOpts : public CDialogZELT {
 public:
  explicit CDlgMfConvergenceOpts(QWidget* parent = nullptr);

  unsigned char m_noStop = 0;
  unsigned char m_dryBottom = 0;
  unsigned char m_preventDrying = 0;
  double m_minimumThickness = 0.0;

 protected:
  void DoDataExchange(CDataExchange& dx) override;
};

// Convergence Options... (37738): the dialog on the current settings; OK stores them and marks the
// model data modified.
void mfEditConvergenceOptions();
