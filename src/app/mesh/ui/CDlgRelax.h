#pragma once
// The "Relax Elements" dialog: the iteration count, the two relaxation switches and the relax type.
#include "uikit/ui/DialogZELT.h"

class CDlgRelax : public CDialogZELT {
 public:
  CDlgRelax(int iterations, int preserve, unsigned char interpolate, QWidget* parent = nullptr);

  int m_relaxType = 0;  // 0 "Angle", 1 "Area", 2 "Density"; always "Angle" when the dialog opens
  int m_iterations;
  unsigned char m_preserve;
  unsigned char m_interpolate;

 protected:
  void DoDataExchange(CDataExchange& dx) override;
};

// Relax Elements... (37893): the dialog on the current settings; OK relaxes the 2D mesh with them.
void meRelaxElementsCommand();
// The entry the Mesh menu and the 2D mesh root's Modify menu call.
void meRelaxElements();
