#pragma once
// "View Values": the numbers behind a plot in a read-only spreadsheet, one x and one y column per
// subset under the subset labels and the axis titles, one row per point.
#include "plots/widget/PlotValuesTable.h"
#include "uikit/ui/DialogZELT.h"

class CSpreadSheetZELT;

class CDlgPlotViewValues : public CDialogZELT {
 public:
  explicit CDlgPlotViewValues(const plValuesTable& table, QWidget* parent = nullptr);
  CSpreadSheetZELT* Sheet() const { return m_sheet; }

 protected:
  bool OnInitDialog() override;

 private:
  void FillTable();

  plValuesTable m_table;
  CSpreadSheetZELT* m_sheet;
};
