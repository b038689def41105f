#pragma once
// The UTCHEM property tables on the shared table dialog: one row per item with its name read-only,
// no "All" row, choice columns over fixed lists, and the table applied to the simulation on OK.
#include <map>
#include <string>
#include <vector>

#include "data/tools/ui/DlgTableDS.h"
#include "models/utchem/UtchemRecord.h"

class CDlgUtPropertyTable : public CDlgTableDS {
 public:
  using Apply = void (*)(chsimrec&, const EAttTable&);
  // An empty title keeps "Properties".
  CDlgUtPropertyTable(chsimrec& sim, const EAttTable& table, Apply apply, const std::string& title,
                      QWidget* parent = nullptr);

  void GetColumnOptions(std::vector<std::string>& options, int column) override;
  void OnOK() override;

 protected:
  void SetColumnChoices(int column, const std::vector<std::string>& choices) { m_choices[column] = choices; }

 private:
  chsimrec& m_sim;
  Apply m_apply;
  std::map<int, std::vector<std::string>> m_choices;
};

// Runs a property table dialog on the simulation; true when it ended with OK.
template <typename Dialog>
bool chRunPropertyTable(chsimrec* sim) {
  if (!sim) return false;
  Dialog dialog(*sim);
  return dialog.DoModal() == 1;
}
