#pragma once
// Every horizontal flow barrier of the simulation in one table of layer, the two cells' rows and
// columns and the hydraulic characteristic. OK checks the rows against the grid and, when they pass,
// rebuilds the barrier data from them in pair order; Reset empties the table.
#include <vector>

#include "models/modflow/simulation/BarrierPairs.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CSpreadSheetZELT;

class CDlgHFBPackage : public CDialogZELT, public GridNotifyHandler {
 public:
  enum { IDD = 4376, IDC_SHEET = 2446, IDC_RESET = 3 };
  enum { COLUMN_K = 1, COLUMN_I1, COLUMN_J1, COLUMN_I2, COLUMN_J2, COLUMN_HC, NUM_COLUMNS };

  explicit CDlgHFBPackage(QWidget* parent = nullptr);

  int OnGridNotify(QWidget* grid, int code, int row, int column) override;
  void OnOK() override;
  void OnReset();
  // Marks the bad cells yellow, the others white; true when any row is bad.
  bool ValidateBarriers(const std::vector<mfbarrierrow>& rows);

  CSpreadSheetZELT* Sheet() const { return m_sheet; }

 protected:
  bool OnInitDialog() override;

 private:
  std::vector<mfbarrierrow> ReadRows() const;

  CSpreadSheetZELT* m_sheet;
  bool m_modified = false;
  bool m_reset = false;
};
