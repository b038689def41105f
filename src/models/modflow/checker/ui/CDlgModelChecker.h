#pragma once
// The one modeless model checker window: Run Check runs the shown model's checks and lists the
// report lines, a click on a line selects what it names (with Shift, what every record of its code
// names), the lines can be saved as text, and for MODFLOW the layer repair dialog is offered while
// layer elevation errors are known. The window deletes itself when closed.
#include "models/modflow/checker/CheckRecords.h"
#include "uikit/ui/DialogZELT.h"

class CDlgModelChecker : public CDialogZELT {
 public:
  // model: 1 MODFLOW, 2 FEMWATER, 3 MODPATH, 4 MT3D, 5 mesh quality, 6 SEEP2D.
  explicit CDlgModelChecker(int model);
  ~CDlgModelChecker() override;

  int Model() const { return m_model; }
  void OnRunCheck();
  void OnFixLayerErrors();
  void OnSaveMessages();
  // The line of the row was picked; with shift every record of its code is selected.
  void OnSelectLine(int row, bool shift);
  void OnListingOptions();
  void OnMaxLeft();

  const mcReportLines& Lines() const { return m_lines; }

 protected:
  bool OnInitDialog() override;
  void OnCancel() override;

 private:
  int maxField() const;

  int m_model;
  mcCheckCallbacks m_callbacks;
  mcErrorList m_records;
  mcReportLines m_lines;
  mcCheckOptions m_options;
};

// Focuses the window when it shows the model; otherwise closes the window there is and opens one.
void mcShowModelChecker(int model);
// The window, null while none is open.
CDlgModelChecker* mcCurrentModelChecker();
// The callbacks of MODFLOW and the other models, the window's closing for the simulation and when
// all data go, and the Check Simulation commands of the model menus.
void mcInstallModelChecker();
