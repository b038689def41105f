#pragma once
// "WASH123D Output Control": what the run prints and saves and when, one page per switched-on
// domain on copies of the records. The times are chosen from the time control's periods in the
// time-list editor; a steady run has no timing to choose.
#include <vector>

#include "models/wash123d/WashOptions.h"
#include "uikit/ui/DialogZELT.h"
#include "uikit/ui/PropertyPageZELT.h"

class CTabDialogZELT;
class EWsSimulation;

// The print, save and cross-section groups every page has, bound to the page's copy.
class CWsOutputPage : public CPropertyPageZELT {
 public:
  enum {
    IDC_PRINT_DIAGNOSTIC = 1001, IDC_PRINT_EVERY, IDC_PRINT_INTERVAL, IDC_PRINT_STEP_LABEL, IDC_PRINT_AT_TIMES,
    IDC_PRINT_TIMES, IDC_SAVE_EVERY, IDC_SAVE_INTERVAL, IDC_SAVE_STEP_LABEL, IDC_SAVE_AT_TIMES, IDC_SAVE_TIMES,
    IDC_XSECT_EVERY, IDC_XSECT_INTERVAL, IDC_XSECT_STEP_LABEL, IDC_XSECT_AT_TIMES, IDC_XSECT_TIMES,
    IDC_FIRST_SAVE_SWITCH = 1030,
  };
  // Each timing group's ids follow one another: "every" radio, its edit, its label, "at times" radio,
  // times button.
  struct Fields {
    bool* printDiagnostic;
    std::int32_t *printMode, *printEvery, *saveMode, *saveEvery, *xsectMode, *xsectEvery, *hasCrossSections;
    std::vector<double>*printTimes, *saveTimes, *xsectTimes;
  };
  struct Switch {
    const char* text;
    bool* field;
    bool printGroup;  // in "Printed output file", else in "Data set files"
  };
  CWsOutputPage(int templateId, const char* caption, Fields fields, std::vector<Switch> switches,
                const EWsTimeControl& timeControl, bool transient);

  // Edits one time list of the page's copy; Cancel in the editor keeps it.
  void wsiEditOutputTimes(std::vector<double>& times);

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void UpdateControls();

  Fields m_fields;
  std::vector<Switch> m_switches;
  EWsTimeControl m_timeControl;
  bool m_transient;
};

class CDlg3DOutputControl : public CWsOutputPage {
 public:
  CDlg3DOutputControl(const EWs3DOutputControl& record, const EWsTimeControl& timeControl, bool transient);
  EWs3DOutputControl output;
};

class CDlg2DOutputControl : public CWsOutputPage {
 public:
  CDlg2DOutputControl(const EWsFlowOutputControl& record, const EWsTimeControl& timeControl, bool transient,
                      const char* caption = "2D Flow");
  EWsFlowOutputControl output;
};

// The 1D page has the 2D page's controls under its own caption.
class CDlg1DOutputControl : public CDlg2DOutputControl {
 public:
  CDlg1DOutputControl(const EWsFlowOutputControl& record, const EWsTimeControl& timeControl, bool transient)
      : CDlg2DOutputControl(record, timeControl, transient, "1D Flow") {}
};

class CDlgOutputControl : public CDialogZELT {
 public:
  enum { IDD = 3730, IDC_TABS = 1010 };
  explicit CDlgOutputControl(const EWsSimulation& sim, QWidget* parent = nullptr);

  CDlg3DOutputControl* page3D;
  CDlg2DOutputControl* page2D;
  CDlg1DOutputControl* page1D;

 private:
  CTabDialogZELT* m_tabs;
};

// WASH123D > Output Control...: OK writes back all three records.
bool wsDoOutputControl();
