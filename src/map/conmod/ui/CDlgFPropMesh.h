#pragma once
// The base of the mesh models' feature properties: polygon materials edited by their place in the
// material list, the "Mesh type" column of WASH123D coverages with meshing options, and the Patch
// method refused for polygons that cannot take it.
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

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

  static bool IsOneOf(const std::string& text, std::initializer_list<const char*> names);

 protected:
  bool OnInitDialog() override;

  // The mesh models' type filter: the type lists of the coverage ("Points", "Arcs flow", ...) kept
  // by key, their names added to "BC type:" with "NONE" shown once, first, as "ANY/NONE".
  static constexpr const char* kAnyType = "ANY/NONE";
  void StoreTypeList(const std::string& key);
  const std::vector<std::string>* TypeList(const std::string& key) const;
  void AddTypesToFilter(const std::string& key);
  // The filter entry of the one type that the shown rows hold in the columns (all rows, or the
  // selected ones while "Show:" is on "Selected"): the first entry beginning with it, any case; 0
  // for a missing column, no type or several.
  int FilterIndexOfRowTypes(const std::vector<std::string>& columns);
  // The "BC type:" text; empty without a selection.
  std::string FilterType() const;
  std::string CurrentKind() const;
  // The working table's text, int and tick of a row by column name (empty, 0, false when absent).
  std::string RowText(int tableRow, const std::string& column) const;
  bool RowTicked(int tableRow, const std::string& column) const;
  void EnableByName(int gridRow, const std::string& column, bool enable);
  void HideColumnsByName(const std::vector<std::string>& columns);
  // Hides each visible data row whose value in the column is not the type; nothing without the column.
  void HideRowsNotOfType(const std::string& column, const std::string& type);
  // The heading the base gives the column when it has one of its own (observation columns), else
  // empty; the column's name goes into name.
  std::string OwnHeading(int column, std::string& name);
  // The name and, on a second line, the units label of the quantity code.
  static std::string HeadingWithUnits(const std::string& name, int unitsCode);

  std::map<std::string, std::vector<std::string>> m_bcTypeLists;

 private:
  // The edited "Mesh type" cell, or every receiving row after an All-row edit, goes into
  // "Mesh opts." unless it asks for Patch on a polygon that cannot use it.
  void RestrictPatch(int row, int column);
  // The row's material, meshing type and bias and the nodes' options go into the feature records
  // for the editor, and what it leaves there comes back into the tables on OK.
  void EditPolygonMeshOptions(int row);
  void ExchangeNodeOptions(const fpolyrec& polygon, bool intoNodes);
  // The polygons' meshing types between the table and the polygon records; out of the polygons, only
  // the edited row and the rows whose type the editor changed are written.
  void ExchangeMeshTypes(EAttTable& table, bool intoPolygons, int editedRow);
};
