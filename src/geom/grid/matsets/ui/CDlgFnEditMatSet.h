#pragma once
// The cell table of a material set: one row per cell ("id", "k", "i", "j", "Mat. ID"), layer by
// layer, row by row, column by column. Only "Mat. ID" can be edited, and only when the set may be.
#include <vector>

#include "uikit/ui/DialogZELT.h"

class QTableWidget;

class CDlgFnEditMatSet : public CDialogZELT {
 public:
  CDlgFnEditMatSet(const std::string& setName, double stepTime, const std::vector<int>& ids, bool editable,
                   QWidget* parent = nullptr);

  QTableWidget* Table() const { return m_table; }
  // The ids in cell order as the table holds them after OK.
  const std::vector<int>& Ids() const { return m_ids; }

 protected:
  void OnOK() override;

 private:
  std::vector<int> m_ids;
  std::vector<int> m_rowCell;  // cell index (cell order) of each row
  QTableWidget* m_table;
};
