#pragma once
// "ART3D Effective Yield Coefficients": the yield matrix, one row and one column per species;
// cell (i, j) is species i's yield from species j, the diagonal unused.
#include "uikit/ui/DialogZELT.h"

class CSpreadSheetZELT;

class CDlgART3DConstants : public CDialogZELT {
 public:
  enum { IDD_ART3D_CONSTANTS = 1999, IDC_YIELDS = 2033 };

  explicit CDlgART3DConstants(QWidget* parent = nullptr);

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  CSpreadSheetZELT* m_yields;
};

// ART3D > Yield Coefficients...
void artYieldCoefficientsCommand();
