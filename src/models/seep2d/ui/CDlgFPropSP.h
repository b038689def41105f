#pragma once
// The feature properties of a SEEP2D coverage: the point types ("head", "flow rate", "exit face",
// "obs. pt") offered in the type cells of every kind and as the points' "BC type:" filter, the
// value cells a row's type lets the user edit, and headings with units.
#include <string>
#include <vector>

#include "map/conmod/ui/CDlgFPropMesh.h"

class CDlgFPropSP : public CDlgFPropMesh {
 public:
  explicit CDlgFPropSP(coveragerec* coverage, QWidget* parent = nullptr);

  void UpdateDependentCells() override;
  void GetCellChoices(int column, std::vector<std::string>& options) override;
  void FillTypeFilter() override;
  std::string GetColumnHeading(int column) override;
};

// The feature-properties command on a coverage of a "SEEP2D" conceptual model; true on OK, with
// the tables stored and the map marked for drawing.
bool fcEditSeep2dFeatureProps(coveragerec* coverage);
// Makes the map's feature-properties command open this dialog for SEEP2D coverages.
void spInstallFeatureProperties();
