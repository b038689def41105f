#pragma once
// "Experimental Variogram": the kind, lags and direction of one experimental variogram.
#include "uikit/ui/DialogZELT.h"

class CComboBoxZELT;
class EExpVariogram;

class CDlgKrigvaropts : public CDialogZELT {
 public:
  CDlgKrigvaropts(EExpVariogram& variogram, bool is2D, QWidget* parent = nullptr);

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  EExpVariogram& m_variogram;
  bool m_is2D;
  CComboBoxZELT* m_types;
};

// Names the variogram "variogram" and runs the dialog; OK marks the project modified and, when the
// name was left, names it by the index and its type. The type list stores at once, even on Cancel.
bool krRunExpVariogramDialog(EExpVariogram& variogram, bool is2D, int nameIndex, QWidget* parent);
