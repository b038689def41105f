#pragma once
// "3D Data Set -> 2D Data Set": the 3D grid's dataset and time step to convert, how each ij column
// becomes one value, and the layer for "Value from k layer".
#include "geom/grid/GridDataSetTo2D.h"
#include "uikit/ui/DialogZELT.h"

class CComboBoxZELT;
class CEditZELTInt;
class CSpinButtonCtrlZELT;
class QLabel;

class CDlgConvertGridDataset : public CDialogZELT {
 public:
  explicit CDlgConvertGridDataset(QWidget* parent = nullptr);

  int method = 2;
  int layer = 1;
  bool allSteps = true;
  int timeStep = -1;
  functionrec* dataset = nullptr;

  void OnMethodChange();
  void OnChooseDataset();

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void showChoice();

  CComboBoxZELT* m_method;
  CEditZELTInt* m_layer;
  CSpinButtonCtrlZELT* m_spin;
  QLabel* m_choice;
};

// Runs the dialog on the choices; the grid interface installs it for the conversion command.
bool fdiRunConvertGridDatasetDialog(GridDataSetConversion& choices);
