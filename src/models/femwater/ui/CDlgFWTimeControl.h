#pragma once
// "FEMWATER Time Control": the length of the run, a constant time step or a curve of variable time
// steps, and whether times are shown as dates from a reference date and time.
#include "data/RefTime.h"
#include "uikit/ui/DialogZELT.h"

class QDateEdit;
class QTimeEdit;

class CDlgFWTimeControl : public CDialogZELT {
 public:
  enum {
    IDD = 517, IDC_VARIABLE_TIMES = 5, IDC_MAX_TIME = 7, IDC_CONSTANT_STEP = 8, IDC_CONSTANT = 10, IDC_VARIABLE = 11,
    IDC_USE_DATES = 1018, IDC_DATE = 2907, IDC_TIME = 2908, IDC_DATE_LABEL = 2909, IDC_TIME_LABEL = 2910,
  };

  explicit CDlgFWTimeControl(QWidget* parent = nullptr);

  double maxSimulationTime = 12.0;
  double constantTimeStep = 1.0;
  int variableTimeSteps = 0;
  int variableTimeStepSeries = -1;
  bool used = false;
  EDate date;

  // The used flag and the date flag of the FEMWATER condition curves follow the check box, once
  // the numbers have been accepted: a refused OK changes nothing.
  void OnOK() override;
  void OnVariableTimes();

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void OnStepKind(bool variable);
  void EnableDates(bool on);
  // A picker changed: the two together are the reference, and both show its parts.
  void OnPickerChanged();
  void ShowDate();

  QDateEdit* m_datePicker;
  QTimeEdit* m_timePicker;
};

// FEMWATER > Time Control...
bool fwEditTimeControl();
