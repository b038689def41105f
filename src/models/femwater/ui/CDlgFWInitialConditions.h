#pragma once
// "FEMWATER Initial Conditions": a cold start from a constant or a data set file for the pressure
// head and the concentration, or a hot start from an earlier run; the formats of those files and,
// for a transport-only run, the flow field it is driven by. Only the controls the run type and the
// current choices use are enabled, and OK refuses while a file they need does not exist.
#include <vector>

#include "models/femwater/FemwaterRecord.h"
#include "uikit/ui/DialogZELT.h"

class CDlgFWInitialConditions : public CDialogZELT {
 public:
  enum {
    IDD = 1063, IDC_TOTAL_HEAD = 3, IDC_CONCENTRATION = 4, IDC_HOT_START_TIME = 5, IDC_HEAD_LABEL = 6,
    IDC_TOTAL_HEAD_LABEL = 7, IDC_CONCENTRATION_LABEL = 9, IDC_HOT_START_LABEL = 10, IDC_COLD_START = 17,
    IDC_HOT_START = 18, IDC_HEAD_CONSTANT = 20, IDC_HEAD_FROM_FILE = 21, IDC_CONC_CONSTANT = 23,
    IDC_CONC_FROM_FILE = 24, IDC_IC_ASCII = 26, IDC_IC_BINARY = 27, IDC_FLOW_ASCII = 29, IDC_FLOW_BINARY = 30,
    IDC_FLOW_STEADY = 32, IDC_FLOW_TRANSIENT = 140, IDC_IC_HEAD_FILE_LABEL = 38, IDC_IC_CONC_FILE_LABEL = 39,
    IDC_FLOW_FILE_LABEL = 40, IDC_GENERATE = 47, IDC_CONC_GROUP_LABEL = 49, IDC_IC_HEAD_FILE = 2928,
    IDC_IC_CONC_FILE = 2929, IDC_FLOW_FILE = 2930,
  };

  explicit CDlgFWInitialConditions(const femwaterrec& record, QWidget* parent = nullptr);

  // The initial-condition fields, the three paths as shown; after OK the result.
  femwaterrec record;

  virtual void UpdateControls();
  void OnOK() override;
  void OnGenerate();

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void Enable(const std::vector<int>& ids, bool enable);
  void TakePaths();
};

// FEMWATER > Initial Conditions...
bool fwEditInitialConditions();
