#pragma once
// What the three FEMWATER assignment tables share: per data row, a group's value choice is enabled
// only while its check box (or face kind) is set, and then either its constant or its curve by that
// choice; headers carry the units of their quantity; the first columns name the entity and stay
// fixed. The node and face tables also let the row "All" give one curve to every row.
#include <map>
#include <string>
#include <vector>

#include "data/attributes/ui/DlgTable.h"

class CDlgFwBcTable : public CDlgTable {
 public:
  CDlgFwBcTable(const EAttTable* table, int fixedColumns, bool allRowCurves, QWidget* parent = nullptr);

  void UpdateDependentCells() override;
  void OnColumnsBuilt() override;
  void GetColumnHeader(std::string& header, int column) override;
  void GetColumnOptions(std::vector<std::string>& options, int column) override;
  void RefreshAllRow() override;

 protected:
  // The units-label id of a column's quantity (0 for none), and the choices of a choice column.
  virtual int UnitsOf(const std::string& column) const = 0;
  virtual std::vector<std::string> ChoicesOf(const std::string& column) const = 0;

 private:
  void EnableCell(int row, int column, bool enable);

  int m_fixedColumns;
  bool m_allRowCurves;
};
