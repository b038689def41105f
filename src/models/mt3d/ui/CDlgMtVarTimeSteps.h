#pragma once
// "Variable Time Steps": a list of times edited cell by cell, with insert and delete of the selected
// row and "Initialize Values..." to generate the whole list. At OK the list is tidied (no zero
// times, no repeats, ascending).
#include <string>
#include <vector>

#include "models/mt3d/TransportTimeLists.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CSpreadSheetZELT;

class CDlgMtVarTimeSteps : public CDialogZELT, public GridNotifyHandler {
 public:
  // Takes the first count times of the list (fewer when it is shorter).
  CDlgMtVarTimeSteps(int count, const std::vector<double>& list, const mttimegeneration& generation,
                     QWidget* parent = nullptr);

  // After OK: the edited list and the generation settings.
  std::vector<double> times;
  mttimegeneration settings;

  int OnGridNotify(QWidget* grid, int code, int row, int column) override;
  void OnOK() override;
  void OnInitializeValues();
  // Before, and of, the selected row (from 1).
  void OnInsert();
  void OnDelete();
  CSpreadSheetZELT* Grid() const { return m_grid; }

 protected:
  bool OnInitDialog() override;

 private:
  void FillGrid();
  int selectedRow();

  CSpreadSheetZELT* m_grid;
  int m_selectedRow = 1;
  std::string m_editedText;
};
