#pragma once
// "ART3D Output Control": the total simulation time, the number of output time steps and the
// reference date and time, edited on a copy.
#include "models/art3d/Art3dSimulation.h"
#include "uikit/ui/DialogZELT.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QTimeEdit;

class CDlgART3DOutputControl : public CDialogZELT {
 public:
  enum { IDD_ART3D_OUTPUT_CONTROL = 1977, IDC_USE_DATES = 32, IDC_TOTAL_TIME = 1828, IDC_NUM_STEPS = 1829,
         IDC_DATE = 1980, IDC_TIME = 1984, IDC_STEPS_SPIN = 2111 };

  explicit CDlgART3DOutputControl(const EArt3dOutputControl& control, QWidget* parent = nullptr);

  // The working copy; after OK it holds the result.
  EArt3dOutputControl control;

 protected:
  void DoDataExchange(CDataExchange& dx) override;
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void enablePickers(bool enable);

  QCheckBox* m_useDates;
  QDateEdit* m_date;
  QTimeEdit* m_time;
  QLabel* m_dateLabel;
  QLabel* m_timeLabel;
};

// ART3D > Output Control...
void artOutputControlCommand();
