#pragma once
// "WASH123D Chemicals": the species of the 3D transport with their decay and diffusion constants,
// on a copy of the simulation's list. Rows are inserted and deleted from the tool bar or by the
// "Species:" count.
#include <vector>

#include "models/wash123d/WashOptions.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CSpreadSheetZELT;

class CDlgWsChemicals : public CDialogZELT, public GridNotifyHandler {
 public:
  enum { IDD = 3713, IDC_GRID = 1001, IDC_COUNT = 1002, IDC_COUNT_SPIN = 1003, ID_INSERT = 37765, ID_DELETE = 37766 };
  enum { COL_NAME = 0, COL_DECAY = 1, COL_DIFFUSION = 2 };
  explicit CDlgWsChemicals(const std::vector<EWsChemical>& list, QWidget* parent = nullptr);

  std::vector<EWsChemical> chemicals;

  int OnGridNotify(QWidget* grid, int code, int row, int column) override;
  void OnOK() override;
  void SetCount(int count);
  void OnInsert();
  void OnDelete();
  CSpreadSheetZELT* Grid() const { return m_grid; }

 protected:
  bool OnInitDialog() override;

 private:
  void FillGrid();
  int selectedChemical() const;

  CSpreadSheetZELT* m_grid;
};

// WASH123D > Chemicals...: on OK the edited list replaces the simulation's.
bool wsDoChemicals();
// The conceptual-model dialog's "Define chemicals..." opens this dialog on the model's chemicals.
void wsInstallConceptModelChemicalsEditor();
