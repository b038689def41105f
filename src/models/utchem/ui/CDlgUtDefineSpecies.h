#pragma once
// "Define Species": which standard components are used, how many species of the four further kinds
// exist, and their names. Works on its own entry list and writes the simulation's species on OK.
#include <string>
#include <vector>

#include "models/utchem/UtchemRecord.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CEditZELTInt;
class CSpinButtonCtrlZELT;
class CSpreadSheetZELT;
class CToggleBoxZELT;

class CDlgUtDefineSpecies : public CDialogZELT, public GridNotifyHandler {
 public:
  explicit CDlgUtDefineSpecies(chsimrec& sim, QWidget* parent = nullptr);

  const std::vector<chspeciesdef>& Entries() const { return m_entries; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  int OnGridNotify(QWidget* grid, int code, int row, int column) override;

 private:
  // The header row "Names", then one row per used entry.
  void fillNames();
  void readChecks();
  void countChanged(int slot);

  chsimrec& m_sim;
  std::vector<chspeciesdef> m_entries;
  CToggleBoxZELT* m_checks[8];
  CEditZELTInt* m_counts[4];
  CSpinButtonCtrlZELT* m_spins[4];
  CSpreadSheetZELT* m_names;
  std::string m_editedText;
  bool m_ready = false;
};
