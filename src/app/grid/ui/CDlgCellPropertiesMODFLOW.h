#pragma once
// The "MODFLOW" page of "3D Grid Cell Properties", shown while a MODFLOW simulation exists: the
// selected cells' MODFLOW properties in a 17-row table, one value per property, blank where the
// cells differ; only the rows the flow package uses for the selected layers are shown. OK writes
// every property that is not blank into all selected cells.
#include <string>
#include <vector>

#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/PropertyPageZELT.h"

class CSpreadSheetZELT;
class QLabel;
struct gridcellrec;

class CDlgCellPropertiesMODFLOW : public CPropertyPageZELT, public GridNotifyHandler {
 public:
  enum { IDC_TABLE = 1783, IDC_NOTICE = 2751 };
  enum Row {
    ROW_TOP = 1, ROW_BOTTOM, ROW_HK, ROW_ANISOTROPY, ROW_VERTICAL, ROW_PRIMARY, ROW_SECONDARY, ROW_TRANSMISSIVITY,
    ROW_WETDRY, ROW_IBOUND, ROW_IBOUND_VALUE, ROW_START_HEAD, ROW_POROSITY, ROW_ZONE_CODE, ROW_ZONE_BUDGET, ROW_LAKE,
    ROW_COUNT
  };

  explicit CDlgCellPropertiesMODFLOW(const std::vector<gridcellrec*>& cells, QWidget* parent = nullptr);
  const std::vector<gridcellrec*>& Cells() const { return m_cells; }
  CSpreadSheetZELT* Table() const { return m_table; }
  QLabel* Notice() const { return m_notice; }
  bool Differs(int row) const { return m_differs[row] != 0; }
  int Ibound() const { return m_ibound; }
  int ZoneCode() const { return m_zoneCode; }
  int ZoneBudgetId() const { return m_zoneBudget; }

  void FillTable();
  void OnBeginEdit(int row);
  void OnEndEdit(int row);
  void OnOK() override;
  int OnGridNotify(QWidget* grid, int code, int row, int column) override;

 protected:
  bool OnInitDialog() override;

 private:
  // The page's value of a double row (1-9, 12, 13).
  double* DoubleOf(int row);
  void ShowValue(int row);
  void ShowIbound();
  void SetReadOnly(int row, bool readOnly);
  void HideRow(int row);

  std::vector<gridcellrec*> m_cells;
  CSpreadSheetZELT* m_table;
  QLabel* m_notice;
  double m_top = 0, m_bottom = 0, m_hk = 0, m_anisotropy = 0, m_vertical = 0, m_primary = 0, m_secondary = 0,
         m_transmissivity = 0, m_wetDry = 0, m_porosity = 0, m_startHead = 0;
  int m_ibound = 1, m_zoneCode = 1, m_zoneBudget = 1, m_lake = 0, m_material = 0;
  unsigned char m_differs[ROW_COUNT];
  unsigned m_elevationChanged = 0;
  // IBOUND was last given as a zone code: OK gives each cell the code with its own sign.
  bool m_iboundByZoneCode = false;
  std::vector<bool> m_layers;
  bool m_materialsDiffer = true;
};
