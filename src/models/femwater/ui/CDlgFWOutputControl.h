#pragma once
// "FEMWATER Output Control": what the run prints and saves and when (every n-th step or at listed
// times), in ASCII or binary. Controls that do not apply to the run type are disabled. Works on a
// copy of the output record; the time lists reach the simulation only on OK.
#include "models/femwater/FemwaterRecord.h"
#include "uikit/ui/DialogZELT.h"

class CDlgFWOutputControl : public CDialogZELT {
 public:
  enum {
    IDD = 4499, IDC_PRINT_TIMES = 3, IDC_SAVE_TIMES = 4, IDC_PRINT_INTERVAL = 5, IDC_SAVE_INTERVAL = 6,
    IDC_DIAGNOSTICS = 7, IDC_CYCLIC = 8, IDC_PRINT_FLOW = 9, IDC_PRINT_TOTAL_HEAD = 10, IDC_PRINT_PRESSURE_HEAD = 11,
    IDC_PRINT_CONCENTRATION = 12, IDC_PRINT_FLUX = 13, IDC_PRINT_MOISTURE = 14, IDC_PRINT_VELOCITY = 15,
    IDC_SAVE_PRESSURE_HEAD = 16, IDC_SAVE_MOISTURE = 18, IDC_SAVE_VELOCITY = 19, IDC_SAVE_CONCENTRATION = 20,
    IDC_PRINT_STEP_LABEL = 22, IDC_SAVE_STEP_LABEL = 24, IDC_PRINT_EVERY = 34, IDC_PRINT_AT_TIMES = 35,
    IDC_ASCII = 37, IDC_BINARY = 38, IDC_SAVE_EVERY = 40, IDC_SAVE_AT_TIMES = 41, IDC_SAVE_FLUX = 42,
  };

  CDlgFWOutputControl(const fwoutputrec& output, int simulationType, int steadyTransient, QWidget* parent = nullptr);

  fwoutputrec output;

  void OnPrintTimes();
  void OnSaveTimes();

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void UpdateEnabling();
  // The time-list editor on one list and its generation settings; true when accepted.
  bool EditTimes(std::vector<double>& times, std::array<double, 4>& init);

  int m_simulationType;
  int m_steadyTransient;
  bool m_listAccepted = false;
};

// FEMWATER > Output Control...
bool fwEditOutputControl();
