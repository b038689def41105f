#pragma once
// The "General" page of the contour options: the contouring method, the interval option and its
// parameters, line and fill options, the bold and label intervals, and the contour values and their
// colours in a grid. Works on a copy of the slot's options and writes it back on OK; an interval
// that would give too many values keeps the page open with a warning.
#include <string>

#include "display/contour/ContourOptions.h"
#include "display/contour/ContourPageRules.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/PropertyPageZELT.h"

class CColorButtonLine;
class CComboBoxZELT;
class CSpreadSheetZELT;
class QLabel;

class CDlgGeneralContours : public CPropertyPageZELT, public GridNotifyHandler {
 public:
  // module: the module kind served; onFlag: the caller's contour check box, -1 when it has none.
  CDlgGeneralContours(int module, int onFlag, QWidget* parent = nullptr);

  bool OnKillActive() override;
  void OnOK() override;
  int OnGridNotify(QWidget* grid, int code, int row, int column) override;

  // The working copy, as the controls last gave it.
  const EContourOptions& Options() const { return m_options; }
  CSpreadSheetZELT* Grid() const { return m_grid; }

 protected:
  bool OnInitDialog() override;

 private:
  // Takes every control into the working copy, derives the values and refreshes what depends on them.
  void OnChange();
  void OnMethodChange();
  void OnColorRamp();
  void OnLabelOptions();
  void ReadControls();
  void ReadGrid();
  void FillGrid();
  void ApplyStates();
  void ShowDataInfo();

  int m_module;
  int m_slot;
  int m_onFlag;
  bool m_hasData = false;
  bool m_contoursOn = false;
  bool m_filling = false;
  EContourOptions m_options;
  ContourColorMap m_colors;
  CComboBoxZELT* m_method;
  CComboBoxZELT* m_interval;
  CComboBoxZELT* m_lineColorMethod;
  CColorButtonLine* m_lineStyle;
  QLabel* m_boldSuffix;
  QLabel* m_labelSuffix;
  CSpreadSheetZELT* m_grid;
};

// The text beside a "Bold every" or "Label every" count.
void cnSetOrdinalSuffixText(QLabel* control, int n);
