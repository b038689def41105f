#pragma once
// "ADH Analysis Options": the physics component of the ADH simulation, 3D Navier Stokes or 3D
// Groundwater, stored in the simulation on OK.
#include "uikit/ui/DialogZELT.h"

class QRadioButton;

enum { IDD_ADH_ANALYSIS_OPTS = 3186, IDC_ADH_PHYSICS_GROUP = 8, IDC_ADH_NAVIER_STOKES = 4, IDC_ADH_GROUNDWATER = 5 };

class CDlgADHAnalysisOpts : public CDialogZELT {
 public:
  explicit CDlgADHAnalysisOpts(QWidget* parent = nullptr);

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  QRadioButton* m_navierStokes;
  QRadioButton* m_groundwater;
};

// ADH > Analysis Options...: the dialog, then on OK the removal of the conditions the new component
// cannot use (after a question) and the project marked modified.
void adAnalysisOptionsCommand();
