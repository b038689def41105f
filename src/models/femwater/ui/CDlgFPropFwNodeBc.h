#pragma once
// "FEMWATER Node BC": the selected boundary nodes' heads and, with transport, concentrations, each
// constant or on a curve.
#include "models/femwater/ui/CDlgFwBcTable.h"

class CDlgFPropFwNodeBc : public CDlgFwBcTable {
 public:
  explicit CDlgFPropFwNodeBc(const EAttTable* table, QWidget* parent = nullptr)
      : CDlgFwBcTable(table, 1, true, parent) {}

 protected:
  int UnitsOf(const std::string& column) const override;
  std::vector<std::string> ChoicesOf(const std::string& column) const override;
};
