#pragma once
// The "MT3D" page of "3D Grid Cell Properties", shown while a transport simulation exists: the
// selected cells' transport values in two tables, the cell values above (ICBUND, HTOP, porosity,
// dispersivity, bulk density, immobile porosity and the RT3D reaction parameters) and one column
// per species and population below. A value on which the cells differ is blank and OK leaves it
// alone unless it was edited; with one cell selected every value is written back.
#include <vector>

#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/PropertyPageZELT.h"

class CSpreadSheetZELT;
struct gridcellrec;
struct mtcellrec;

class CDlgCellPropertiesMT3D : public CPropertyPageZELT, public GridNotifyHandler {
 public:
  enum { IDC_UPPER = 2957, IDC_LOWER = 2956 };
  enum UpperRow { ROW_ICBUND = 1, ROW_HTOP, ROW_POROSITY, ROW_DISPERSIVITY, ROW_BULK_DENSITY, ROW_IMMOBILE_POROSITY,
                  ROW_FIRST_PARAMETER };
  enum LowerRow { ROW_START_CONC = 1, ROW_SORBED, ROW_SORPTION1, ROW_SORPTION2, ROW_RATE_DISSOLVED, ROW_RATE_SORBED,
                  LOWER_ROWS };
  // Which reaction record holds its values per cell.
  enum Mode { MODE_NONE, MODE_MT3DMS, MODE_RT3D };

  explicit CDlgCellPropertiesMT3D(const std::vector<gridcellrec*>& cells, QWidget* parent = nullptr);
  const std::vector<gridcellrec*>& Cells() const { return m_cells; }
  CSpreadSheetZELT* Upper() const { return m_upper; }
  CSpreadSheetZELT* Lower() const { return m_lower; }
  bool Mixed(int row) const { return m_upperMixed[row] != 0; }
  bool Mixed(int row, int column) const { return m_lowerMixed[row][column - 1] != 0; }
  bool ReadOnly(const CSpreadSheetZELT* table, int row, int column) const;

  void FillTables();
  void OnBeginEdit(CSpreadSheetZELT* table, int row, int column);
  void OnEndEdit(CSpreadSheetZELT* table, int row, int column);
  void OnOK() override;
  int OnGridNotify(QWidget* grid, int code, int row, int column) override;

 private:
  void FillUpper(const mtcellrec& first);
  void FillLower(const mtcellrec& first);
  void EnableUpper();
  void EnableLower();
  double* UpperDouble(int row);
  std::vector<double>* LowerList(int row);
  const std::vector<double>* LowerList(int row) const;
  void ShowUpper(int row);
  void ShowLower(int row, int column);
  // Whether a lower row other than the starting concentration applies to a species column.
  bool LowerApplies(int row, int column) const;
  void WriteCell(mtcellrec& cell, bool all, bool& icbundChanged) const;

  std::vector<gridcellrec*> m_cells;
  CSpreadSheetZELT* m_upper;
  CSpreadSheetZELT* m_lower;
  int m_icbund = 1;
  double m_htop = 0, m_prsity = 0, m_al = 0, m_rhob = 0, m_prsity2 = 0;
  std::vector<double> m_params, m_startConc, m_srconc, m_sp1, m_sp2, m_rc1, m_rc2;
  std::vector<unsigned char> m_upperMixed;
  std::vector<std::vector<unsigned char>> m_lowerMixed;  // [row][column - 1]
  bool m_showRhob = false, m_showPrsity2 = false;
  int m_species = 0, m_mobile = 0, m_populations = 0, m_reducers = 0, m_parameterRows = 0;
  Mode m_mode = MODE_NONE;
  int m_sorption = 0;
};
