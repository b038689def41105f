#pragma once
// "Translate, Rotate or Scale": one translation, rotation (about a point or the origin) or scaling.
// OK stores the values in the local transform and sets the local matrix to that one operation.
#include "uikit/ui/DialogZELT.h"

class CDlgLocalSys : public CDialogZELT {
 public:
  explicit CDlgLocalSys(QWidget* parent = nullptr);

  unsigned char isStep2 = 0;
  unsigned char backPressed = 0;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void UpdateEnabling();
  void ReadValues();
};
