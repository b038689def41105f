#pragma once
// "MODFLOW Packages": the flow package, the estimation engine, the solver and the boundary-condition
// packages of a simulation, on a copy of the choices.
#include "models/modflow/simulation/SimulationPackages.h"
#include "uikit/ui/DialogZELT.h"

class CDlgMf2kPackages : public CDialogZELT {
 public:
  explicit CDlgMf2kPackages(const mfpackagechoices& choices, QWidget* parent = nullptr);

  const mfpackagechoices& Choices() const { return m_choices; }
  void OnFlowPackage();
  void OnLmgChosen();

 protected:
  bool OnInitDialog() override;
  // Leaving the HUF gives up the HUF sets T-PROGS made, once the user agrees; No keeps the dialog.
  void OnOK() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  mfpackagechoices m_choices;
};

// Hands the dialog to the simulation's packages command.
void mfInstallPackagesDialog();
