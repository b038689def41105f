#pragma once
// "Reports": a list of the reports; "Create Report" builds the chosen one into the text box.
#include "uikit/ui/DialogZELT.h"

class CListCtrlZELT;
class QPlainTextEdit;

class CDlgReports : public CDialogZELT {
 public:
  explicit CDlgReports(QWidget* parent = nullptr);

 protected:
  bool OnInitDialog() override;

 private:
  // Replaces the text box's contents by the report of the first selected row; nothing without one.
  void OnCreateReport();

  CListCtrlZELT* m_list;
  QPlainTextEdit* m_text;
};

// Runs the dialog modally on the UI thread, from either thread.
void gnDoReportsDialog();

// Binds the accelerator command 37824 (Ctrl+Shift+Alt+R, on no menu) to the dialog and gives the
// contour report the contours of the TIN, mesh and grid modules.
void ptInstallReportsCommand();
