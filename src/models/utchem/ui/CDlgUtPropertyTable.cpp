/*
 * Hands a table built from the simulation to the shared dialog and, on OK, passes the edited table
 * to the supplied apply function before the base class finishes.
 */
#include "models/utchem/ui/CDlgUtPropertyTable.h"

CDlgUtPropertyTable::CDlgUtPropertyTable(chsimrec& sim, const EAttTable& table, Apply apply, const std::string& title,
                                         QWidget* parent)
    : CDlgTableDS(&table, IDD_TABLE, parent), m_sim(sim), m_apply(apply) {
  SetAllRow(false);
  SetTitle(title);
}

void CDlgUtPropertyTable::GetColumnOptions(std::vector<std::string>& options, int column) {
  const auto found = m_choices.find(column);
  // A column without registered choices empties the caller's list.
  options = found == m_choices.end() ? std::vector<std::string>() : found->second;
}

void CDlgUtPropertyTable::OnOK() {
  m_apply(m_sim, *GetWorkingTable());
  CDlgTableDS::OnOK();
}
