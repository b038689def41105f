#pragma once
// The attribute table of an ART3D coverage: the feature-properties dialog on the coverage's points
// only, offering the point types ART3D knows.
#include <map>
#include <string>
#include <vector>

#include "map/conmod/ui/CDlgFProp.h"

class CDlgART3DFProp : public CDlgFProp {
 public:
  explicit CDlgART3DFProp(coveragerec* coverage, QWidget* parent = nullptr);
  ~CDlgART3DFProp() override;

  void GetCellChoices(int column, std::vector<std::string>& options) override;
  void FillTypeFilter() override;

 private:
  std::map<std::string, std::vector<std::string>> m_types;  // feature kind -> type names offered
};

// The attributes command on a coverage of an "ART3D" conceptual model; true on OK, the tables
// stored and the map marked for drawing. Nothing without a coverage.
bool artOpenFeatureProperties(coveragerec* coverage);
// Makes the map's attributes command open this table for ART3D coverages.
void artInstallFeatureProperties();
