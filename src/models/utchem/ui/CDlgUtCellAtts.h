#pragma once
// "Cell Properties": the per-cell values of the UTCHEM cell arrays at the selected 3D grid cells.
// It shows the first cell's values, leaves blank every value on which the cells disagree, and on OK
// writes each value that is not blank into every selected cell. Works on copies.
#include <array>
#include <vector>

#include "models/utchem/UtchemRecord.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CSpreadSheetZELT;

// A selected cell by layer, column and row, each from 1.
struct chcellindex {
  int layer = 0, column = 0, row = 0;
};

class CDlgUtCellAtts : public CDialogZELT, public GridNotifyHandler {
 public:
  static constexpr int kFieldCount = 15;  // six edits, then the phase table by row

  CDlgUtCellAtts(const chphysrec& physical, const chreservoirrec& reservoir, const std::vector<chspeciesrec>& napl,
                 std::vector<chcellindex> cells, int IUNIT, QWidget* parent = nullptr);

  // The working copies; after OK they hold the result.
  chphysrec physical;
  chreservoirrec reservoir;
  std::vector<chspeciesrec> napl;

  int OnGridNotify(QWidget* grid, int code, int row, int column) override;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void OnOK() override;

 private:
  std::array<chcellarray*, kFieldCount> fieldArrays();
  // The stored value a table cell shows; false for a fixed cell.
  bool storedTableValue(QWidget* grid, int row, int column, double*& value);
  std::string shownText(QWidget* grid, int row, int column);

  std::vector<chcellindex> m_cells;
  int m_IUNIT;
  std::array<double, kFieldCount> m_values{};
  std::array<bool, kFieldCount> m_mixed{};
  std::vector<double> m_concentration, m_kd;
  std::vector<bool> m_concentrationMixed, m_kdMixed;
  CSpreadSheetZELT* m_phases;
  CSpreadSheetZELT* m_napls;
};

// UTCHEM > Cell Properties...: warns without selected 3D grid cells; fits the species' arrays, then
// edits the selection. True on OK.
bool chCellPropertiesCommand();
