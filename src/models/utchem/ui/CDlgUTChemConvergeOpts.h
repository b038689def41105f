#pragma once
// "Convergence Options" of the biodegradation solver: tolerances and the time-step control, edited
// on a copy of the biological data. One place shows the minimum time step (no or manual control) or
// the maximum acceptable error (automatic control); both values are kept.
#include "models/utchem/UtchemRecord.h"
#include "uikit/ui/DialogZELT.h"

class CComboBoxZELT;
class CEditZELTFloat;
class QLabel;

class CDlgUTChemConvergeOpts : public CDialogZELT {
 public:
  explicit CDlgUTChemConvergeOpts(const chbiodatarec& biology, QWidget* parent = nullptr);

  // The working copy; after OK it holds the result.
  chbiodatarec record;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void OnOK() override;

 private:
  void update();

  CComboBoxZELT* m_control;
  QLabel* m_firstLabel;
  CEditZELTFloat* m_minStep;
  CEditZELTFloat* m_maxError;
  CEditZELTFloat* m_maxStep;
};

// UTCHEM > Biodegredation > Convergence Options...
void chConvergenceOptionsCommand();
