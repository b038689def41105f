#pragma once
// A table dialog over a dataset-like table whose leading identifier columns can never be edited.
#include "data/attributes/ui/DlgTable.h"

class CDlgTableDS : public CDlgTable {
 public:
  // Template -1 is the table dialog.
  CDlgTableDS(const EAttTable* table, int templateId = -1, QWidget* parent = nullptr);

  // The base's states, then every cell of the leading columns read-only.
  void UpdateCellStates() override;

 protected:
  int m_numReadOnlyColumns = 1;
};
