#pragma once
// "GMG Solver": the geometric multigrid settings edited on a copy; "Relaxation:" is open only for
// coarsening 4.
#include "models/modflow/simulation/Simulation.h"
#include "uikit/ui/DialogZELT.h"

class CSpinButtonCtrlZELT;

class CDlgMF2KGMGSolver : public CDialogZELT {
 public:
  explicit CDlgMF2KGMGSolver(const mfgmgsettings& gmg, QWidget* parent = nullptr);

  const mfgmgsettings& Settings() const { return m_gmg; }
  void OnCoarseningChange();

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  mfgmgsettings m_gmg;
  CSpinButtonCtrlZELT* m_spin;
};

// The solver command with GMG chosen: nothing without a simulation; OK stores the copy and marks
// the project modified.
void mfEditGMG();
