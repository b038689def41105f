#pragma once
// "Coordinate Transformation - Step 1": a geographic system transformation (0) or a translate,
// rotate or scale (1).
#include "uikit/ui/DialogZELT.h"

class CDlgCoordWiz : public CDialogZELT {
 public:
  explicit CDlgCoordWiz(int choice, QWidget* parent = nullptr);
  int choice;

 protected:
  void DoDataExchange(CDataExchange& dx) override;
};
