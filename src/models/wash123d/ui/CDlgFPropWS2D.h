#pragma once
// The feature properties of a WASH123D "2D" (overland) coverage: the overland types per feature
// kind, the stage, depth, flux and rate cells a row's type lets the user edit, the columns a chosen
// type hides, and the "Flux" of a downstream flux boundary kept a curve (a rating curve against
// depth for the downstream boundaries).
#include <string>
#include <vector>

#include "map/conmod/ui/CDlgFPropMesh.h"

class CDlgFPropWS2D : public CDlgFPropMesh {
 public:
  explicit CDlgFPropWS2D(coveragerec* coverage, QWidget* parent = nullptr);

  void UpdateDependentCells() override;
  void GetCellChoices(int column, std::vector<std::string>& options) override;
  void FillTypeFilter() override;
  int GetInitialTypeFilter() override;
  std::string GetColumnHeading(int column) override;
  void ApplyTypeFilter() override;
  bool EditXYSeries(int& id, int column, int tableRow) override;
  void OnCellChanged(int row, int column) override;

 protected:
  // The column that holds a row's type for the kind: "Type" for points, "Flow bc" for the others.
  virtual std::string TypeColumnOf(const std::string& kind) const;
  // The columns of the kind that the chosen type hides.
  virtual std::vector<std::string> ColumnsHiddenByType(const std::string& kind, const std::string& type) const;
  // Opens the curve editor on the series with the axis titles; true on OK.
  bool EditCurveAgainst(int& id, const std::string& xTitle, const std::string& yTitle);
  // The heading of the column as one line.
  std::string FlatHeading(int column);
  // Enables "Pipe name" exactly where "Conveyance pipe" is ticked.
  void ApplyPipeRule(int tableRow);
};
