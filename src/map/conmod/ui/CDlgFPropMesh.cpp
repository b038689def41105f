/*
 * Adds the meshing columns of polygons and nodes to the feature properties dialog, together with
 * helpers for filtering rows by boundary-condition type. On opening, material ids become list
 * positions and some coverages gain a "Mesh type" column; storing turns the positions back into
 * ids before the base stores the tables. A method picked in "Mesh type" is copied to "Mesh opts."
 * if the polygon can take it, and is otherwise set back. The button in "Mesh opts." copies table
 * values into the feature records, runs the installed editor on the polygon and, on OK, copies the
 * results back and rebuilds the grid.
 */
#include "map/conmod/ui/CDlgFPropMesh.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "base/Messages.h"
#include "base/units/Units.h"
#include "data/attributes/ui/AttSheet.h"
#include "data/materials/MaterialList.h"
#include "map/conmod/ColumnScheme.h"
#include "map/conmod/CovAtts.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PatchMeshing.h"
#include "map/meshgen/ArcPointSets.h"
#include "uikit/sheet/ComboCell.h"
#include "uikit/ui/ComboBoxZELT.h"

namespace {

constexpr const char* FPROP_MESH_POLYGONS = "Polygons";
constexpr const char* MESH_TYPE = "Mesh type";
constexpr const char* MESH_OPTIONS = "Mesh opts.";
constexpr const char* MATERIAL = "Material";
constexpr const char* NODE_OPTIONS = "Node opts.";
// The position of "Patch" in the list from GetCellChoices. Mesh type cells hold such positions, so
// reordering that list would make RestrictPatch test the wrong method.
enum { METHOD_PATCH = 1 };

// Walks the coverage's linked list from its head. Returns null for a null coverage or an id that
// no polygon has, and callers check for this.
fpolyrec* polygonOfId(const coveragerec* coverage, int id) {
  for (fpolyrec* p = coverage ? coverage->polygons.head : nullptr; p; p = p->next)
    if (p->id == id) return p;
  return nullptr;
}

// The function-local static is built on first use, so an editor can be installed at any point of
// start-up. Until then it is empty, and EditPolygonMeshOptions returns without doing anything.
std::function<int(fpolyrec&)>& meshOptionsEditor() {
  static std::function<int(fpolyrec&)> editor;
  return editor;
}

}  // namespace

void fcSetPolygonMeshOptionsEditor(std::function<int(fpolyrec& polygon)> editor) {
  meshOptionsEditor() = std::move(editor);
}

bool CDlgFPropMesh::OnInitDialog() {
  // Has to precede the base's initialisation, so that the tables already hold list positions when
  // the dialog is set up from them.
  MaterialIdsToPositions();
  if (EAttTable* polygons = Table(FPROP_MESH_POLYGONS)) {
    if (m_atts && m_atts->GetArealTypes().count("Meshing options") && m_atts->GetConModName() == "WASH123D" &&
        polygons->HasColumn(MESH_OPTIONS) && !polygons->HasColumn(MESH_TYPE)) {
      std::vector<int> methods;
      polygons->GetIntColumnValues(MESH_OPTIONS, methods);
      polygons->AddColumn(attColumn(MESH_TYPE, ATT_INT, ATT_EDIT_COMBOBOX));
      const int column = polygons->GetColumnIndex(MESH_TYPE);
      // The new column starts as a copy of "Mesh opts.", row by row. From here on the two are kept
      // equal: RestrictPatch and ExchangeMeshTypes write both.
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
  // Hidden but still in use: EditPolygonMeshOptions reads the bias from this column and writes it
  // back.
  if (type == FPROP_MESH_POLYGONS) HideColumn(GetWorkingTable()->GetColumnIndex("Bias"));
  if (type == "Nodes") HideColumn(GetWorkingTable()->GetColumnIndex(NODE_OPTIONS));
}

void CDlgFPropMesh::OnCellChanged(int row, int column) {
  // RestrictPatch reads the chosen method from the table, not from the grid, so the base handles
  // the edit first.
  CDlgFProp::OnCellChanged(row, column);
  RestrictPatch(row, column);
}

void CDlgFPropMesh::RestrictPatch(int row, int column) {
  std::string type, title;
  GetCurrentFeatureType(type);
  GetColumnName(title, column);
  EAttTable* table = GetWorkingTable();
  const int options = table->GetColumnIndex(MESH_OPTIONS), idColumn = table->GetColumnIndex(ATT_ID_COLUMN);
  if (type != FPROP_MESH_POLYGONS || title != MESH_TYPE || options < 0 || idColumn < 0) return;
  const int f = FirstDataRow();
  const std::vector<int> rows = IsAllEdit(row) ? ReceivingRows(column) : std::vector<int>{row};
  std::string refused;
  for (int g : rows) {
    // Grid rows are offset from table rows by the rows above the data: with FirstDataRow() at 2,
    // grid row 5 is table row 3.
    const int t = g - f;
    int method = 0, id = 0;
    if (t < 0 || !table->GetIntValue(t, column, method)) continue;
    table->GetIntValue(t, idColumn, id);
    const fpolyrec* polygon = polygonOfId(m_coverage, id);
    // Only Patch can be refused. A row whose id matches no polygon is accepted as it is.
    if (method != METHOD_PATCH || !polygon || meiCanUsePatch(polygon, false)) {
      table->SetIntValue(t, options, method);
      continue;
    }
    refused += std::to_string(id) + ", ";
    int previous = 0;
    // "Mesh opts." still holds the last accepted method, which makes it the undo value. If it
    // holds 3 and the user picks 1 on an unsuitable polygon, "Mesh type" and its combo cell both
    // return to 3.
    table->GetIntValue(t, options, previous);
    table->SetIntValue(t, column, previous);
    if (auto* combo = dynamic_cast<CGridCellCombo*>(Grid()->GetCell(g, column))) combo->SetData(previous);
  }
  if (refused.empty()) return;
  // Each id was added with a comma and a space, so the second last character is the final comma:
  // "4, 7, " becomes "4, 7. ".
  refused.replace(refused.size() - 2, 1, ".");
  utMessage(MSG_WARNING, "Polygons with the following IDs can not use the \"Patch\" meshing option: " + refused);
  Grid()->Refresh();
}

void CDlgFPropMesh::OnCellControl(int row, int column) {
  std::string type, title;
  GetCurrentFeatureType(type);
  GetColumnName(title, column);
  if (type == FPROP_MESH_POLYGONS && title == MESH_OPTIONS && !IsAllEdit(row))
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
  table->GetDoubleValueByName(t, "Bias", polygon->props.factor);
  // The table holds a list position, while the polygon record needs the material id.
  if (table->GetIntValueByName(t, MATERIAL, material)) polygon->props.materialId = mlGetMaterialId(material);
  ExchangeNodeOptions(*polygon, true);
  // The editor may demote a three-sided patch next to the polygon: every polygon goes in with the type
  // this table gives it, and a type the editor changed comes back into the table with the polygon's own.
  ExchangeMeshTypes(*table, true, t);
  // With any result but 1 the tables keep the values they had before the editor ran.
  if (meshOptionsEditor()(*polygon) != 1) return;
  const int index = mlGetMaterialIndex(polygon->props.materialId);
  // A material that the list lacks is stored as position 0, the same convention as when the dialog
  // opens.
  table->SetIntValueByName(t, MATERIAL, index < 0 ? 0 : index);
  table->SetDoubleValueByName(t, "Bias", polygon->props.factor);
  ExchangeMeshTypes(*table, false, t);
  ExchangeNodeOptions(*polygon, false);
  // Materials made in the editor are offered at once.
  BuildColumns();
  FillRows();
  ApplyVisibility();
  UpdateCellStates();
}

void CDlgFPropMesh::ExchangeMeshTypes(EAttTable& table, bool intoPolygons, int editedRow) {
  for (int r = 0; r < table.GetNumRows(); ++r) {
    int id = 0, stored = 0;
    fpolyrec* polygon = table.GetIntValueByName(r, ATT_ID_COLUMN, id) ? polygonOfId(m_coverage, id) : nullptr;
    if (!polygon) continue;
    const bool read = table.GetIntValueByName(r, MESH_OPTIONS, stored);
    if (intoPolygons) {
      // A row whose value can't be read leaves the polygon's own type alone.
      if (read) polygon->props.meshType = stored;
    } else if (r == editedRow || (read && stored != polygon->props.meshType)) {
      table.SetIntValueByName(r, MESH_OPTIONS, polygon->props.meshType);
      table.SetIntValueByName(r, MESH_TYPE, polygon->props.meshType);
    }
  }
}

void CDlgFPropMesh::ExchangeNodeOptions(const fpolyrec& polygon, bool intoNodes) {
  EAttTable* nodes = Table("Nodes");
  if (!nodes || !nodes->HasColumn(NODE_OPTIONS)) return;
  // Options belong to the end nodes of the polygon's arcs. A node shared by two arcs is visited
  // twice, which is harmless because the same value is copied again.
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

// ------------------------------------------------------------------------------------------------
// The type filter and the row rules of the mesh models

void CDlgFPropMesh::StoreTypeList(const std::string& key) {
  // The index operator creates the entry, so a stored key is found by TypeList even if its list is
  // empty. Without attributes nothing is stored and TypeList gives null.
  if (m_atts) m_atts->GetFeatureTypes(m_bcTypeLists[key], key);
}

const std::vector<std::string>* CDlgFPropMesh::TypeList(const std::string& key) const {
  const auto found = m_bcTypeLists.find(key);
  return found == m_bcTypeLists.end() ? nullptr : &found->second;
}

void CDlgFPropMesh::AddTypesToFilter(const std::string& key) {
  const std::vector<std::string>* types = TypeList(key);
  CComboBoxZELT* combo = TypeFilterCombo();
  for (std::size_t i = 0; types && i < types->size(); ++i) {
    const std::string& type = (*types)[i];
    // NONE is added only to an empty combo. When several lists are added in turn, only a NONE that
    // comes before all other entries appears, and later ones are dropped.
    if (type != CONMOD_NONE)
      combo->AddString(QString::fromStdString(type));
    else if (combo->count() == 0)
      combo->AddString(kAnyType);
  }
}

int CDlgFPropMesh::FilterIndexOfRowTypes(const std::vector<std::string>& columns) {
  const std::string kind = CurrentKind();
  const EAttTable* table = Table(kind);
  if (!table) return 0;
  // The flags are null when nothing is selected, and then all rows count even under "Selected".
  const std::vector<int>* selected = ShowCombo()->currentIndex() == 1 ? SelectionFlags(kind) : nullptr;
  std::set<std::string> values;
  for (const std::string& column : columns) {
    if (!table->HasColumn(column)) return 0;
    for (int r = 0; r < table->GetNumRows(); ++r) {
      // Rows beyond the end of the flags count as not selected.
      if (selected && (r >= static_cast<int>(selected->size()) || !(*selected)[static_cast<std::size_t>(r)])) continue;
      std::string value;
      table->GetStringValueByName(r, column, value);
      values.insert(value);
    }
  }
  // Values from all the columns are pooled, so two columns must agree on one type. Rows with
  // "Flow" and "Head" give two values and hence entry 0.
  if (values.size() != 1) return 0;
  const auto lower = [](std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
  };
  const std::string value = lower(*values.begin());
  CComboBoxZELT* combo = TypeFilterCombo();
  // A prefix match, first hit wins: "flow" picks "Flow rate" if that stands before "Flow". An
  // empty value matches the first entry.
  for (int i = 0; i < combo->count(); ++i)
    if (lower(combo->itemText(i).toStdString()).rfind(value, 0) == 0) return i;
  return 0;
}

std::string CDlgFPropMesh::FilterType() const {
  const CComboBoxZELT* combo = TypeFilterCombo();
  return combo->currentIndex() < 0 ? std::string() : combo->currentText().toStdString();
}

std::string CDlgFPropMesh::CurrentKind() const {
  std::string kind;
  GetCurrentFeatureType(kind);
  return kind;
}

std::string CDlgFPropMesh::RowText(int tableRow, const std::string& column) const {
  std::string text;
  if (const EAttTable* table = GetWorkingTable()) table->GetStringValueByName(tableRow, column, text);
  return text;
}

bool CDlgFPropMesh::RowTicked(int tableRow, const std::string& column) const {
  int value = 0;
  const EAttTable* table = GetWorkingTable();
  return table && table->GetIntValueByName(tableRow, column, value) && value != 0;
}

void CDlgFPropMesh::EnableByName(int gridRow, const std::string& column, bool enable) {
  if (const EAttTable* table = GetWorkingTable()) EnableCell(gridRow, table->GetColumnIndex(column), enable);
}

void CDlgFPropMesh::HideColumnsByName(const std::vector<std::string>& columns) {
  const EAttTable* table = GetWorkingTable();
  for (const std::string& column : columns)
    if (table) HideColumn(table->GetColumnIndex(column));
}

void CDlgFPropMesh::HideRowsNotOfType(const std::string& column, const std::string& type) {
  const EAttTable* table = GetWorkingTable();
  if (!table || !table->HasColumn(column)) return;
  const int f = FirstDataRow();
  // Rows already at height 0 are skipped and none is shown again, so this narrows whatever earlier
  // filters left visible.
  for (int t = 0; t < table->GetNumRows() && t + f < m_grid->GetRowCount(); ++t)
    if (m_grid->rowHeight(t + f) > 0 && RowText(t, column) != type) m_grid->setRowHeight(t + f, 0);
}

std::string CDlgFPropMesh::OwnHeading(int column, std::string& name) {
  GetColumnName(name, column);
  const std::string heading = CDlgFProp::GetColumnHeading(column);
  // A heading equal to the plain name means the base has nothing special for the column, and the
  // empty result lets the caller build its own.
  return heading == name ? std::string() : heading;
}

std::string CDlgFPropMesh::HeadingWithUnits(const std::string& name, int unitsCode) {
  std::string units;
  gnGetUnitsLabel(unitsCode, units);
  return name + "\n" + units;
}

bool CDlgFPropMesh::IsOneOf(const std::string& text, std::initializer_list<const char*> names) {
  return std::any_of(names.begin(), names.end(), [&text](const char* name) { return text == name; });
}
