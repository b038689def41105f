#pragma once
// The first step of a T-PROGS simulation: which materials take part (from the boreholes, or chosen
// from the project's materials when there are none), which of them is the background, the azimuth
// of the strike direction, and whether boreholes outside the 3D grid count.
#include <vector>

#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CEditZELTFloat;
class CSpreadSheetZELT;
class QCheckBox;
class QPushButton;

class CDlgMarkovOptions : public CDialogZELT, public GridNotifyHandler {
 public:
  explicit CDlgMarkovOptions(QWidget* parent = nullptr);

  // 2 after OK, 0 until then.
  int Result() const { return m_result; }
  CSpreadSheetZELT* Grid() const { return m_grid; }
  int OnGridNotify(QWidget* grid, int code, int row, int column) override;
  // Ticks or unticks a check box of the grid as a click would.
  void SetCheck(int row, int column, bool checked);
  bool IsChecked(int row, int column) const;

  void FillCandidates();
  void FillGrid();
  void UpdateBackgroundColumn();
  void OnMaterialsEditor();
  void OnIncludeOutside();

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void OnResize(int dx, int dy) override {}

 private:
  int OnNotify(int row, int column);
  int countTicked(int column) const;

  std::vector<int> m_candidates;
  int m_result = 0;
  CSpreadSheetZELT* m_grid;
  CEditZELTFloat* m_azimuth;
  QPushButton* m_materialsEditor;
  QCheckBox* m_includeOutside;
};

// The options step: runs the dialog, returns its step value.
int tpRunOptionsDialog();
