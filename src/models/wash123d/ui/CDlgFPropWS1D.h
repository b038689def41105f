#pragma once
// The feature properties of a WASH123D "1D" (channel network) coverage: the 2D dialog's type
// filter over the channel types, with the nodes filtered by their own "Node bc"; river cross
// sections, structures and lakes with their curves; the arcs' "Material" edited by its place in
// the material list; and the node types only a river end may carry reset elsewhere.
#include <string>
#include <vector>

#include "models/wash123d/ui/CDlgFPropWS2D.h"

class CDlgFPropWS1D : public CDlgFPropWS2D {
 public:
  explicit CDlgFPropWS1D(coveragerec* coverage, QWidget* parent = nullptr);

  void UpdateDependentCells() override;
  void GetCellChoices(int column, std::vector<std::string>& options) override;
  // The arcs' "Material" positions become material ids before the tables go back.
  void StoreTables() override;
  std::string GetColumnHeading(int column) override;
  bool EditXYSeries(int& id, int column, int tableRow) override;
  void OnCellChanged(int row, int column) override;

 protected:
  bool OnInitDialog() override;
  std::string TypeColumnOf(const std::string& kind) const override;
  std::vector<std::string> ColumnsHiddenByType(const std::string& kind, const std::string& type) const override;

 private:
  // The node of the table row is where a single river ends.
  bool IsRiverEnd(const EAttTable& nodes, int tableRow) const;
};
