#pragma once
// The Window Bounds dialog: the world range shown in plan, front or side view. The labels follow
// the view's axes; the range choice enables the edges the user gives.
#include "uikit/ui/DialogZELT.h"

class CEditZELTFloat;
class CRadioButtonZELT;
class QLabel;

class CDlgWindbounds : public CDialogZELT {
 public:
  // mode: the view mode (plan, front or side) whose axes the labels name.
  explicit CDlgWindbounds(int mode, QWidget* parent = nullptr);

  double m_dLeft = 0.0, m_dRight = 0.0, m_dBottom = 0.0, m_dTop = 0.0;
  int m_nChoice = 2;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void applyChoice(int choice);

  int m_nMode;
  CRadioButtonZELT* m_choices[3];
  QLabel* m_labels[4];  // left, top, right, bottom
  CEditZELTFloat* m_left;
  CEditZELTFloat* m_top;
  CEditZELTFloat* m_right;
  CEditZELTFloat* m_bottom;
};
