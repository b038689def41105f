#pragma once
// "Sensitivity": the scratch files and the saving and printing of the sensitivity arrays.
#include "uikit/ui/DialogZELT.h"

class EMfSimulation;

class CDlgMf2kSensitivity : public CDialogZELT {
 public:
  explicit CDlgMf2kSensitivity(EMfSimulation& simulation, QWidget* parent = nullptr);

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  EMfSimulation& m_simulation;
};

// The Sensitivity... command: nothing without a simulation; OK marks the project modified.
void mfEditSensitivityOptions();
