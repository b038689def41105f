#pragma once
// The attribute table of a MODAEM coverage: the feature-properties dialog with the MODAEM type
// names, the "BC type:" filter that hides the columns a type does not use and the rows of other
// types, the cells each row's type lets the user edit, and two-line titles with units.
#include <map>
#include <string>
#include <vector>

#include "map/conmod/ui/CDlgFProp.h"

class CDlgFPropMA : public CDlgFProp {
 public:
  explicit CDlgFPropMA(coveragerec* coverage, QWidget* parent = nullptr);
  ~CDlgFPropMA() override;

  void UpdateDependentCells() override;
  void GetCellChoices(int column, std::vector<std::string>& options) override;
  void OnCellChanged(int row, int column) override;
  void FillTypeFilter() override;
  int GetInitialTypeFilter() override;
  std::string GetColumnHeading(int column) override;
  void ApplyTypeFilter() override;

 private:
  std::string CurrentKind() const;

  std::map<std::string, std::vector<std::string>> m_types;  // "Points", "Arcs": the type names offered
};

// The attributes command on a coverage of a "MODAEM" conceptual model; true on OK, the tables
// stored and the map marked for drawing.
bool aemOpenFeatureProperties(coveragerec* coverage);
// Makes the map's attributes command open this table for MODAEM coverages.
void aemInstallFeatureProperties();
