#pragma once
// "Cell Shading Options": where the shaded values come from (the active dataset or a model array)
// and the colour ranges, entered or computed. The dialog works on copies and stores them on OK.
#include "geom/grid/CellShading.h"
#include "geom/grid/DataSource.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CEditZELTInt;
class CGridDataSourceGroup;
class CSpreadSheetZELT;
class CToggleBoxZELT;

class CDlgCellShadingOpts : public CDialogZELT, public GridNotifyHandler {
 public:
  explicit CDlgCellShadingOpts(QWidget* parent = nullptr);

  datasourcerec m_source;
  shaderangesrec m_ranges;
  EDispAttFontKVX m_legendAtt;  // its on flag shows the legend; its font and format label it

  void OnAutoCompute();
  void OnNumberOfRanges();
  int OnGridNotify(QWidget* grid, int code, int row, int column) override;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void OnOK() override;

 private:
  void fillTable();
  void readTable();

  CGridDataSourceGroup* m_data;
  CToggleBoxZELT* m_autoCompute;
  CEditZELTInt* m_numRanges;
  CSpreadSheetZELT* m_table;
  bool m_filling = false;
};
