#pragma once
// "Point Source/Sink BC": the selected wells' flow rates and, with transport, concentrations; a
// curve only in a transient run. The row "All" sets no curve here.
#include "models/femwater/ui/CDlgFwBcTable.h"

class CDlgFPropFwPointSourceBc : public CDlgFwBcTable {
 public:
  CDlgFPropFwPointSourceBc(const EAttTable* table, bool transientAllowed, QWidget* parent = nullptr)
      : CDlgFwBcTable(table, 1, false, parent), m_transientAllowed(transientAllowed) {}

 protected:
  int UnitsOf(const std::string& column) const override;
  std::vector<std::string> ChoicesOf(const std::string& column) const override;

 private:
  bool m_transientAllowed;
};
