#pragma once
// "Create Finite Difference Grid": per axis origin, length, and either a number of cells with a
// bias or base and limit cell sizes; orientation type, rotation and grid type below. Works on a
// copy of the parameters; OK keeps the dialog open while a length or a bias setting is invalid.
#include <array>

#include "geom/grid/GridCreate.h"
#include "uikit/ui/DialogZELT.h"

class CComboBoxZELT;
class CEditZELTFloat;
class CEditZELTInt;
class CRadioButtonZELT;
class CToggleBoxZELT;
class QLabel;
class QPushButton;

class CDlgCreateGrid : public CDialogZELT {
 public:
  explicit CDlgCreateGrid(const gridcreaterec& params, QWidget* parent = nullptr);

  gridcreaterec m_params;

  void UpdateControls();
  void EnableXControls(bool on);
  void EnableYControls(bool on);
  void EnableZControls(bool on);
  void OnOrientationType();
  void OnUseBaseX();
  void OnUseBaseY();
  void OnUseBaseZ();
  void OnOrientation();

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  // The controls of one axis column and the parameter fields behind them.
  struct Axis {
    char letter;
    CEditZELTFloat *origin, *length, *bias, *base, *limit;
    CEditZELTInt* cells;
    CToggleBoxZELT* useBase;
    QLabel *lengthLabel, *biasLabel, *cellsLabel, *baseLabel, *limitLabel;
  };
  Axis makeAxis(char letter, int firstId, int baseId, int limitId, int useBaseId);
  void enableAxis(int axis, bool on);
  void writeControls();
  void readControls();
  bool axisInUse(int axis) const;
  // The axis's cell sizes come from refine points (x and y of the map form).
  bool refinedAxis(int axis) const;

  std::array<Axis, 3> m_axes;
  CComboBoxZELT* m_orientationType;
  CEditZELTFloat* m_rotation;
  CRadioButtonZELT* m_meshCentred;
  CRadioButtonZELT* m_cellCentred;
  QPushButton* m_orientation;
};

// Runs the dialog on the parameters; true on OK with the accepted values in them.
bool fdiShowCreateGridDialog(gridcreaterec& params);
