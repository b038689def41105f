#pragma once
// "LINK-AMG (LMG) Package": the algebraic multigrid settings edited on a copy; the acceleration
// type opens the acceleration values it uses, Reset brings back the defaults.
#include "models/modflow/simulation/Simulation.h"
#include "uikit/ui/DialogZELT.h"

class CDlgMF2KLMGSolver : public CDialogZELT {
 public:
  explicit CDlgMF2KLMGSolver(const mflmgsettings& lmg, QWidget* parent = nullptr);

  const mflmgsettings& Settings() const { return m_lmg; }
  void OnAccelerationChange();
  void OnReset();

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void OnOK() override;

 private:
  void showCombos();

  mflmgsettings m_lmg;
};

// The solver command with LMG chosen; as mfEditGMG.
void mfEditLMG();
