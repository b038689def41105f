#pragma once
// "ART3D General Options": the simulation type, the estimation limits and tolerances, the number of
// stochastic runs, the source dimensions and the observation coverage, edited on a copy. Choosing
// estimation or stochastic mode widens the parameter ranges at once (Cancel keeps that).
#include "models/art3d/Art3dSimulation.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CSpreadSheetZELT;

class CDlgART3DRunOpts : public CDialogZELT, public GridNotifyHandler {
 public:
  enum { IDD_ART3D_RUN_OPTS = 1962, IDC_SOURCE_YS = 1963, IDC_SOURCE_ZS = 1964, IDC_FORWARD = 1965,
         IDC_ESTIMATION = 1966, IDC_STOCHASTIC = 1967, IDC_ABS_TOL = 1968, IDC_RUNS_SPIN = 1969, IDC_NUM_RUNS = 1970,
         IDC_MAX_ITER = 1972, IDC_MAX_FUN_CALLS = 1973, IDC_ITER_SPIN = 1974, IDC_CALLS_SPIN = 1975,
         IDC_REL_TOL = 1976, IDC_RUNS_LABEL = 1985, IDC_COVERAGES = 2010, IDC_ITER_LABEL = 2121,
         IDC_CALLS_LABEL = 2122, IDC_ABS_LABEL = 2123, IDC_REL_LABEL = 2124 };

  explicit CDlgART3DRunOpts(const EArt3dRunOpts& options, QWidget* parent = nullptr);

  // The working copy; after OK it holds the result.
  EArt3dRunOpts options;

 protected:
  void DoDataExchange(CDataExchange& dx) override;
  bool OnInitDialog() override;
  void OnOK() override;
  int OnGridNotify(QWidget* grid, int code, int row, int column) override;

 private:
  void enableGroups(int simType);
  void chooseType(int simType);
  void onCoverageChecked(int row);

  CSpreadSheetZELT* m_coverages;
};

// ART3D > General Options...
void artGeneralOptionsCommand();
