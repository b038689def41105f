#pragma once
// A yes/no/cancel question with captions chosen by the caller; the caption "NONE" hides a button.
#include <QString>

#include "uikit/ui/DialogZELT.h"

class QLabel;
class CButtonZELT;

class CDlgYesNoCancel : public CDialogZELT {
 public:
  explicit CDlgYesNoCancel(QWidget* parent = nullptr);

  // 1 yes, 0 no, -1 cancel.
  int Answer() const { return m_answer; }
  // Runs with the layer's busy count at zero.
  int DoModal() override;

  QString m_text, m_yesCaption, m_noCaption, m_cancelCaption;
  int m_type = 0;  // 0 information, 1 question, 2 warning, 3 error, above 3 no icon

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

 private:
  QLabel* m_picture;
  QLabel* m_label;
  CButtonZELT* m_yes;
  CButtonZELT* m_no;
  CButtonZELT* m_cancel;
  int m_answer = 0;
};
