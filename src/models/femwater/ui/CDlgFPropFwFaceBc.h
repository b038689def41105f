#pragma once
// "FEMWATER Face BC": the selected boundary faces' flows and, with transport, concentrations, each
// of a kind (variable, flux or flux gradient), constant or on a curve.
#include "models/femwater/ui/CDlgFwBcTable.h"

class CDlgFPropFwFaceBc : public CDlgFwBcTable {
 public:
  explicit CDlgFPropFwFaceBc(const EAttTable* table, QWidget* parent = nullptr)
      : CDlgFwBcTable(table, 2, true, parent) {}

 protected:
  int UnitsOf(const std::string& column) const override;
  std::vector<std::string> ChoicesOf(const std::string& column) const override;
};
