#pragma once
// The attribute table of a MODFLOW coverage: the feature-properties dialog with the "BC type:"
// filter that hides the rows of other types and the columns the type does not use, the cells each
// row's type lets the user edit, the drop-down choices, the titles with units and the polygons'
// materials by their place in the material list.
#include <map>
#include <string>
#include <vector>

#include "map/conmod/ui/CDlgFProp.h"
#include "models/modflow/featuretable/FeatureTableRules.h"

class CDlgFPropMF : public CDlgFProp {
 public:
  explicit CDlgFPropMF(coveragerec* coverage, QWidget* parent = nullptr);

  void UpdateDependentCells() override;
  void GetCellChoices(int column, std::vector<std::string>& options) override;
  void OnCellChanged(int row, int column) override;
  void StoreTables() override;
  void FillTypeFilter() override;
  int GetInitialTypeFilter() override;
  std::string GetColumnHeading(int column) override;
  void ApplyTypeFilter() override;
  // The layer choice fits what the rows show rather than its longest choice.
  void AutoSizeColumns() override;

 protected:
  bool OnInitDialog() override;

 private:
  std::string CurrentKind() const;
  FeatureTableRow RowOf(const EAttTable& table, int tableRow) const;
  // A stream arc's "Diversion" is editable only beside another stream arc that leaves its start
  // node without a diversion; a headwater arc without one takes an incoming flow instead.
  void ApplyStreamDiversionRule(const EAttTable& arcs);

  std::map<std::string, std::vector<std::string>> m_types;
  FeatureTableModel m_model;
};
