#pragma once
// "FEMWATER Run Options": the type of simulation, steady or transient, the numerical choices and the
// relaxation parameters. A combo's choice goes into its member at once; with "Flow Only" there is
// no sorption to choose.
#include "models/femwater/FemwaterRecord.h"
#include "uikit/ui/DialogZELT.h"

class CDlgFWRunOptions : public CDialogZELT {
 public:
  enum {
    IDD = 518, IDC_SIMULATION_TYPE = 26, IDC_STEADY_TRANSIENT = 30, IDC_QUADRATURE = 37, IDC_WEIGHTING = 42,
    IDC_SORPTION = 45, IDC_SOLVER = 33, IDC_MASS_LUMPING = 7, IDC_MID_DIFFERENCE = 8, IDC_SPLINE = 9,
    IDC_NONLINEAR = 4, IDC_RELAX_MIN = 2915, IDC_RELAX_MAX = 2916, IDC_INCREMENT = 12, IDC_REDUCTION = 13,
    IDC_LINEAR = 6, IDC_UNITS = 74,
  };

  explicit CDlgFWRunOptions(QWidget* parent = nullptr);

  fwrunoptionsrec runOptions;
  int simulationType = 0;
  int steadyTransient = 0;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void UpdateEnabling();
};

// FEMWATER > Run Options... (and New Simulation): true when accepted.
bool fwRunOptionsDialog();
