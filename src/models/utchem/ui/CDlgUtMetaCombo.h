#pragma once
// "Define Metabolic Combinations": the substrate, electron acceptor and biological species of every
// combination, chosen by name, with Add and Delete. Works on a copy of the combinations.
#include <string>
#include <vector>

#include "models/utchem/UtchemRecord.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CButtonZELT;
class CSpreadSheetZELT;

class CDlgUtMetaCombo : public CDialogZELT, public GridNotifyHandler {
 public:
  enum { IDC_GRID = 3021, IDC_ADD = 48, IDC_DELETE = 17 };

  explicit CDlgUtMetaCombo(chsimrec& sim, QWidget* parent = nullptr);

  const std::vector<chmetcomborec>& Combinations() const { return m_combinations; }
  CSpreadSheetZELT* Grid() const { return m_grid; }
  int Current() const { return m_current; }
  void OnAdd();
  void OnDelete();
  int OnGridNotify(QWidget* grid, int code, int row, int column) override;

 protected:
  bool OnInitDialog() override;

 private:
  void rebuild();

  chsimrec& m_sim;
  std::vector<chmetcomborec> m_combinations;
  int m_current;
  CSpreadSheetZELT* m_grid;
  CButtonZELT* m_delete;
};

// UTCHEM > Biodegredation > Define Metabolic Combinations...: true on OK, the simulation's
// combinations replaced by the edited ones.
bool chDefineCombinationsCommand();
