#pragma once
// "Query File Import Options": add the file's queries to the end of the list, or replace it.
#include "uikit/ui/DialogZELT.h"

class CRadioButtonZELT;

class CImportQueryOptionsDialog : public CDialogZELT {
 public:
  explicit CImportQueryOptionsDialog(QWidget* parent = nullptr);

  int DoModal() override;
  void OnOK() override;

  // 0 add to the end, 1 replace.
  int m_choice = 0;

  CRadioButtonZELT* AddButton() const { return m_add; }
  CRadioButtonZELT* ReplaceButton() const { return m_replace; }

 private:
  CRadioButtonZELT* m_add;
  CRadioButtonZELT* m_replace;
};
