#pragma once
// "MODFLOW PCG2 Package": the preconditioned conjugate-gradient record edited in place on OK. The
// relaxation and decomposition edits serve the incomplete Cholesky preconditioner, the eigenvalue
// combo the polynomial one; only the chosen one's controls are enabled.
#include "uikit/ui/DialogZELT.h"

struct mfpcg2rec;

class CDlgModflowPCG2Package : public CDialogZELT {
 public:
  explicit CDlgModflowPCG2Package(mfpcg2rec& pcg, QWidget* parent = nullptr);

  void OnPreconditionerChange();
  void OnReset();
  void OnOK() override;

  int m_methodIndex;      // radio index: the preconditioning method - 1
  int m_eigenvalueIndex;  // combo index: 1 uses 2.0 as the upper bound

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void showCombos();
  mfpcg2rec& m_pcg;
};

// The solver command with PCG2 chosen; as mfEditSIPPackage, OK also storing the method (radio
// index + 1) and the eigenvalue option (2 or 0).
void mfEditPCG2Package();
