#pragma once
// The base of the mesh models' feature properties: polygon materials edited by their place in the
// material list, the "Mesh type" column of WASH123D coverages with meshing options, and the Patch
// method refused for polygons that cannot take it.
#include <functional>

#include "map/conmod/ui/CDlgFProp.h"

struct fpolyrec;

// The meshing options editor of one polygon (1 on OK); the program installs the mesh module's.
void fcSetPolygonMeshOptionsEditor(std::function<int(fpolyrec& polygon)> editor);

class CDlgFPropMesh : public CDlgFProp {
 public:
  explicit CDlgFPropMesh(coveragerec* coverage, QWidget* parent = nullptr) : CDlgFProp(coverage, parent) {}

  void GetCellChoices(int column, std::vector<std::string>& options) override;
  // The "Mesh opts." button of a polygon row edits its method, bias and material.
  void OnCellControl(int row, int column) override;
  void OnCellChanged(int row, int column) override;
  void StoreTables() override;
  void ApplyVisibility() override;

 protected:
  bool OnInitDialog() override;

 private:
  // The edited "Mesh type" cell, or every receiving row after an All-row edit, goes into
  // "Mesh opts." unless it asks for Patch on a polygon that cannot use it.
  void RestrictPatch(int row, int column);
  // The row's material, meshing type and bias and the nodes' options go into the feature records
  // for the editor, and what it leaves there comes back into the tables on OK.
  void EditPolygonMeshOptions(int row);
  void ExchangeNodeOptions(const fpolyrec& polygon, bool intoNodes);
};
