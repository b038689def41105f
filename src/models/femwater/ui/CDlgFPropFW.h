#pragma once
// The feature properties of a FEMWATER coverage: the flow and transport types each feature kind
// offers in "BC type:" and in its type cells, the cells a row's types let the user edit, the columns
// and rows a chosen type hides, headings with units, and the arcs' "Zones" edited as "All zones" or
// a material of the list.
#include <string>
#include <vector>

#include "map/conmod/ui/CDlgFPropMesh.h"

class CDlgFPropFW : public CDlgFPropMesh {
 public:
  explicit CDlgFPropFW(coveragerec* coverage, QWidget* parent = nullptr);

  void UpdateDependentCells() override;
  void GetCellChoices(int column, std::vector<std::string>& options) override;
  // The arcs' "Zones" positions become material ids (-1 for "All zones") before the tables go back.
  void StoreTables() override;
  void GetTypeColumnName(std::string& name) override { name = "Flow bc"; }
  void FillTypeFilter() override;
  int GetInitialTypeFilter() override;
  std::string GetColumnHeading(int column) override;
  void ApplyTypeFilter() override;

 protected:
  bool OnInitDialog() override;
  // The choices of "Zones", "Material", "Type", "Flow bc" and "Transport bc" from the kind's lists.
  void AddTypeAndMaterialChoices(const std::string& column, std::vector<std::string>& options) const;
};

// The feature-properties command on a coverage of a "FEMWATER" conceptual model; true on OK, with
// the tables stored and the map marked for drawing.
bool fcEditFemwaterFeatureProps(coveragerec* coverage);
// Makes the map's feature-properties command open this dialog for FEMWATER coverages.
void fwInstallFeatureProperties();
