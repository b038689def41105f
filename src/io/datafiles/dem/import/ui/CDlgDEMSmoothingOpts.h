#pragma once
// "DEM Smoothing Options": filter size, passes, change limit, filter ratio and whether the limit
// counts from the elevations before the first pass.
#include "io/datafiles/dem/import/DemSmoothing.h"
#include "uikit/ui/DialogZELT.h"

class CEditZELTFloat;
class CEditZELTInt;
class CRadioButtonZELT;
class CToggleBoxZELT;

class CDlgDEMSmoothingOpts : public CDialogZELT {
 public:
  explicit CDlgDEMSmoothingOpts(DemSmoothingOptions& options, QWidget* parent = nullptr);

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  DemSmoothingOptions& m_options;
  CRadioButtonZELT *m_three, *m_five;
  CEditZELTInt* m_iterations;
  CEditZELTFloat *m_maxChange, *m_ratio;
  CToggleBoxZELT* m_store;
};

// Runs the dialog on the options; true on OK, which stores them.
bool dmRunSmoothingOptionsDialog(DemSmoothingOptions& options);
