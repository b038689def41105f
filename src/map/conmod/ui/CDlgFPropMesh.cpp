#include "map/conmod/ui/CDlgFPropMesh.h"

#include "base/Messages.h"
#include "data/attributes/ui/AttSheet.h"
#include "data/materials/MaterialList.h"
#include "map/conmod/ColumnScheme.h"
#include "map/conmod/CovAtts.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PatchMeshing.h"
#include "map/meshgen/ArcPointSets.h"
#include "uikit/sheet/ComboCell.h"

namespace {

constexpr const char* POLYGONS = "Polygons";
constexpr const char* MESH_TYPE = "Mesh type";
constexpr const char* MESH_OPTIONS = "Mesh opts.";
constexpr const char* MATERIAL = "Material";
constexpr const char* NODE_OPTIONS = "Node opts.";
enum { METHOD_PATCH = 1 };

fpolyrec* polygonOfId(const coveragerec* coverage, int id) {
  for (fpolyrec* p = coverage ? coverage->polygons.head : nullptr; p; p = p->next)
    if (p->id == id) return p;
  return nullptr;
}

std::function<int(fpolyrec&)>& meshOptionsEditor() {
  static std::function<int(fpolyrec&)> editor;
  return editor;
}

}  // namespace

void fcSetPolygonMeshOptionsEditor(std::function<int(fpolyrec& polygon)> editor) {
  meshOptionsEditor() = std::move(editor);
}

bool CDlgFPropMesh::OnInitDialog() {
  MaterialIdsToPositions();
  if (EAttTable* polygons = Table(POLYGONS)) {
    if (m_atts && m_atts->GetArealTypes().count("Meshing options") && m_atts->GetConModName() == "WASH123D" &&
        polygons->HasColumn(MESH_OPTIONS) && !polygons->HasColumn(MESH_TYPE)) {
      std::vector<int> methods;
      polygons->GetIntColumnValues(MESH_OPTIONS, methods);
      polygons->AddColumn(attColumn(MESH_TYPE, ATT_INT, ATT_EDIT_COMBOBOX));
      const int column = polygons->GetColumnIndex(MESH_TYPE);
      for (int r = 0; r < static_cast<int>(methods.size()); ++r) polygons->SetIntValue(r, column, methods[r]);
    }
  }
  return CDlgFProp::OnInitDialog();
}

void CDlgFPropMesh::GetCellChoices(int column, std::vector<std::string>& options) {
  options.clear();
  std::string name;
  GetColumnName(name, column);
  if (name == MESH_TYPE) options = {"None", "Patch", "Adaptive Tessellation", "Paving"};
}

void CDlgFPropMesh::StoreTables() {
  MaterialPositionsToIds();
  CDlgFProp::StoreTables();
}

void CDlgFPropMesh::ApplyVisibility() {
  CDlgFProp::ApplyVisibility();
  std::string type;
  GetCurrentFeatureType(type);
  if (type == POLYGONS) HideColumn(GetWorkingTable()->GetColumnIndex("Bias"));
  if (type == "Nodes") HideColumn(GetWorkingTable()->GetColumnIndex(NODE_OPTIONS));
}

void CDlgFPropMesh::OnCellChanged(int row, int column) {
  CDlgFProp::OnCellChanged(row, column);
  RestrictPatch(row, column);
}

void CDlgFPropMesh::RestrictPatch(int row, int column) {
  std::string type, title;
  GetCurrentFeatureType(type);
  GetColumnName(title, column);
  EAttTable* table = GetWorkingTable();
  const int options = table->GetColumnIndex(MESH_OPTIONS), idColumn = table->GetColumnIndex(ATT_ID_COLUMN);
  if (type != POLYGONS || title != MESH_TYPE || options < 0 || idColumn < 0) return;
  const int f = FirstDataRow();
  const std::vector<int> rows = IsAllEdit(row) ? ReceivingRows(column) : std::vector<int>{row};
  std::string refused;
  for (int g : rows) {
    const int t = g - f;
    int method = 0, id = 0;
    if (t < 0 || !table->GetIntValue(t, column, method)) continue;
    table->GetIntValue(t, idColumn, id);
    const fpolyrec* polygon = polygonOfId(m_coverage, id);
    if (method != METHOD_PATCH || !polygon || meiCanUsePatch(polygon, false)) {
      table->SetIntValue(t, options, method);
      continue;
    }
    refused += std::to_string(id) + ", ";
    int previous = 0;
    table->GetIntValue(t, options, previous);
    table->SetIntValue(t, column, previous);
    if (auto* combo = dynamic_cast<CGridCellCombo*>(Grid()->GetCell(g, column))) combo->SetData(previous);
  }
  if (refused.empty()) return;
  refused.replace(refused.size() - 2, 1, ".");
  utMessage(MSG_WARNING, "Polygons with the following IDs can not use the \"Patch\" meshing option: " + refused);
  Grid()->Refresh();
}

void CDlgFPropMesh::OnCellControl(int row, int column) {
  std::string type, title;
  GetCurrentFeatureType(type);
  GetColumnName(title, column);
  if (type == POLYGONS && title == MESH_OPTIONS && !IsAllEdit(row))
    EditPolygonMeshOptions(row);
  else
    CDlgFProp::OnCellControl(row, column);
}

void CDlgFPropMesh::EditPolygonMeshOptions(int row) {
  EAttTable* table = GetWorkingTable();
  const int t = row - FirstDataRow();
  int id = 0;
  if (!meshOptionsEditor() || t < 0 || t >= table->GetNumRows() || !table->GetIntValueByName(t, ATT_ID_COLUMN, id))
    return;
  fpolyrec* polygon = polygonOfId(m_coverage, id);
  if (!polygon) return;
  int material = 0;
  table->GetIntValueByName(t, MESH_OPTIONS, polygon->props.meshType);
  table->GetDoubleValueByName(t, "Bias", polygon->props.factor);
  if (table->GetIntValueByName(t, MATERIAL, material)) polygon->props.materialId = mlGetMaterialId(material);
  ExchangeNodeOptions(*polygon, true);
  if (meshOptionsEditor()(*polygon) != 1) return;
  const int index = mlGetMaterialIndex(polygon->props.materialId);
  table->SetIntValueByName(t, MATERIAL, index < 0 ? 0 : index);
  table->SetIntValueByName(t, MESH_OPTIONS, polygon->props.meshType);
  table->SetDoubleValueByName(t, "Bias", polygon->props.factor);
  table->SetIntValueByName(t, MESH_TYPE, polygon->props.meshType);
  ExchangeNodeOptions(*polygon, false);
  // Materials made in the editor are offered at once.
  BuildColumns();
  FillRows();
  ApplyVisibility();
  UpdateCellStates();
}

void CDlgFPropMesh::ExchangeNodeOptions(const fpolyrec& polygon, bool intoNodes) {
  EAttTable* nodes = Table("Nodes");
  if (!nodes || !nodes->HasColumn(NODE_OPTIONS)) return;
  for (const farcrec* arc : meiPolygonArcs(&polygon))
    for (fpointrec* node : {arc->startNode, arc->endNode}) {
      const int r = node && node->info ? nodes->FindRowById(node->info->id) : -1;
      if (r < 0) continue;
      if (intoNodes)
        nodes->GetIntValueByName(r, NODE_OPTIONS, node->info->patchOption);
      else
        nodes->SetIntValueByName(r, NODE_OPTIONS, node->info->patchOption);
    }
}
