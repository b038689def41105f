#pragma once
// The feature properties of a WASH123D "3D" (subsurface) coverage: the FEMWATER dialog's frame
// with the WASH123D flow and transport types, each chemical's concentration and mass-flux columns,
// the conveyance pipes, and "BC type:" derived again only from the "Type" column.
#include <string>
#include <vector>

#include "models/femwater/ui/CDlgFPropFW.h"

class CDlgFPropWS3D : public CDlgFPropFW {
 public:
  explicit CDlgFPropWS3D(coveragerec* coverage, QWidget* parent = nullptr);

  void UpdateDependentCells() override;
  void GetCellChoices(int column, std::vector<std::string>& options) override;
  void GetTypeColumnName(std::string& name) override { CDlgFProp::GetTypeColumnName(name); }
  void FillTypeFilter() override;
  std::string GetColumnHeading(int column) override;
  void ApplyTypeFilter() override;

  // The names of the chemicals' "conc." and "mass flux" columns that the shown table holds, in
  // chemical order.
  void GetSpeciesColumns(std::vector<std::string>& concentrations, std::vector<std::string>& massFluxes) const;

 private:
  void ApplyTransportRule(int tableRow, const std::vector<std::string>& concentrations,
                          const std::vector<std::string>& massFluxes);
};
