#pragma once
// "Active/Inactive Flags": the values that mark a scalar dataset's entries inactive, listed from
// the current step or all steps. OK makes them the program's inactive-value list and rebuilds the
// dataset with an activity flag per value.
#include <memory>

#include "data/tools/InactiveValueLists.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CRadioButtonZELT;
class CSpreadSheetZELT;
class QAction;

class CDlgFnInactiveFlags : public CDialogZELT, public GridNotifyHandler {
 public:
  // The counts are the owning object's.
  CDlgFnInactiveFlags(functionrec* dataset, int numValues, int numCells, QWidget* parent = nullptr);

  // The dataset after OK: the rebuilt one when the flags were written. The old one is gone then.
  functionrec* GetDataSet() const { return m_dataset; }

  CSpreadSheetZELT* Sheet() const { return m_sheet; }
  CRadioButtonZELT* CurrentStepChoice() const { return m_current; }
  CRadioButtonZELT* AllStepsChoice() const { return m_all; }
  QAction* InsertRow() const { return m_insert; }
  QAction* DeleteRow() const { return m_delete; }
  const EInactiveValueLists& Lists() const { return *m_lists; }

  int OnGridNotify(QWidget* grid, int code, int row, int column) override;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void ShowList();
  void MarkCurrentRow();

  functionrec* m_dataset;
  int m_numValues, m_numCells;
  std::unique_ptr<EInactiveValueLists> m_lists;
  CSpreadSheetZELT* m_sheet;
  CRadioButtonZELT* m_current;
  CRadioButtonZELT* m_all;
  QAction* m_insert = nullptr;
  QAction* m_delete = nullptr;
};
