#pragma once
// "Redistribute Layers": one row per layer with its share of the total thickness; ticked rows keep
// what the user typed, the others share the rest. Optional top and bottom elevations.
#include <vector>

#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CEditZELTInt;
class CSpreadSheetZELT;
class CToggleBoxZELT;

class CDlgRedistributeLays : public CDialogZELT, public GridNotifyHandler {
 public:
  explicit CDlgRedistributeLays(QWidget* parent = nullptr);

  bool specifyTop = false, specifyBottom = false;
  int top = 0, bottom = 0;
  std::vector<double> fractions;  // layer 1 first

  void UpdateControls();
  // Keeps the fractions summing to one after an edit of the row (1-based).
  void UpdateFractions(int row);
  int OnGridNotify(QWidget* grid, int code, int row, int column) override;
  void OnOK() override;
  CSpreadSheetZELT* Sheet() const { return m_sheet; }

 protected:
  bool OnInitDialog() override;

 private:
  std::vector<bool> ticked() const;
  void readFractions();
  void showFractions();

  int m_layers = 0;
  CToggleBoxZELT* m_topBox;
  CEditZELTInt* m_top;
  CToggleBoxZELT* m_bottomBox;
  CEditZELTInt* m_bottom;
  CSpreadSheetZELT* m_sheet;
};

// 3D Grid > "Redistribute Layers...".
void geRedistributeLayers();
