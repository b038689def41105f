/*
 * Stores the attributes of a coverage's features in tables and ties rows to features by the id
 * column. Operations by kind go through GetTable, whose null for nodes and unknown kinds turns
 * into -1, false or no action. The coverage and its model are not held but looked up by GUID and
 * through the tree at each call, so the answers follow moves in the tree. Synchronising compares
 * the features' ids with the rows, appends what is missing and deletes what is left over.
 */
#include "map/conmod/CovAtts.h"

#include <utility>

#include "base/text/GuidText.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "plots/series/XYSeries.h"

namespace {

EAttColumn idColumn() { return EAttColumn({ATT_ID_COLUMN, ATT_INT, ATT_EDIT_NONE, 0}); }
EAttColumn nameColumn() { return EAttColumn({ATT_NAME_COLUMN, ATT_STRING, ATT_EDIT_NONE, 0}); }

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

void columnNamesWhere(const EAttTable& table, bool (*wanted)(const std::string&), std::vector<std::string>& names) {
  names.clear();
  for (int c = 0; c < table.GetNumColumns(); ++c)
    if (wanted(table.GetColumnName(c))) names.push_back(table.GetColumnName(c));
}

}  // namespace

ECovAtts::ECovAtts(const std::string& coverageGuid) : m_coverageGuid(coverageGuid) {
  // Arc groups get the id column alone, so code that handles several kinds cannot count on a name
  // column.
  for (EAttTable* table : {&m_pointTable, &m_arcTable, &m_polygonTable}) {
    table->AddColumn(idColumn());
    table->AddColumn(nameColumn());
  }
  m_arcGroupTable.AddColumn(idColumn());
}

// The switch exists once, in the const overload; casting const away is valid because this object
// is not const.
EAttTable* ECovAtts::GetTable(int kind) { return const_cast<EAttTable*>(std::as_const(*this).GetTable(kind)); }

const EAttTable* ECovAtts::GetTable(int kind) const {
  switch (kind) {
    case FK_POINT: return &m_pointTable;
    case FK_ARC: return &m_arcTable;
    case FK_POLYGON: return &m_polygonTable;
    case FK_ARCGROUP: return &m_arcGroupTable;
    default: return nullptr;
  }
}

coveragerec* ECovAtts::GetCoverage() const { return feFindCoverageByGuid(utParseGuid(m_coverageGuid), nullptr); }

EConModKVX* ECovAtts::GetConMod() const {
  const coveragerec* coverage = GetCoverage();
  if (!coverage || !coverage->treeItem) return nullptr;
  // The cast passes a null ancestor on as null, so a coverage outside any model ends up without
  // one. An entry whose model has been deleted gives null as well.
  auto* item = dynamic_cast<ETreeItemConMod*>(ptFindAncestorOfKind(coverage->treeItem, TI_CONMOD));
  return item ? item->GetModel() : nullptr;
}

std::string ECovAtts::GetConModName() const {
  const EConModKVX* model = GetConMod();
  return model ? model->GetModel() : CONMOD_NONE;
}

std::string ECovAtts::GetAemConModName() const {
  const ETreeItemConMod* item = m_conModGuid == CONMOD_NONE ? nullptr : fcFindConModItemByGuidText(m_conModGuid);
  // This is the entry's own name in the tree, whereas GetConModName gives the simulator text.
  return item ? item->GetName() : CONMOD_NONE;
}

void ECovAtts::SyncRowsWithCoverage(const coveragerec* coverage) {
  if (!coverage) coverage = GetCoverage();
  // An unknown coverage must leave the tables alone: going on with empty id lists would delete
  // their rows.
  if (!coverage) return;
  std::vector<int> ids;
  for (const fpointrec* p = coverage->points.head; p; p = p->next)
    if (p->info) ids.push_back(p->info->id);
  SyncRowsWithIds(FK_POINT, ids);
  ids.clear();
  for (const farcrec* arc = coverage->arcs.head; arc; arc = arc->next) ids.push_back(arc->id);
  SyncRowsWithIds(FK_ARC, ids);
  ids.clear();
  for (const farcgrouprec* group = coverage->arcGroups.head; group; group = group->next) ids.push_back(group->id);
  SyncRowsWithIds(FK_ARCGROUP, ids);
  ids.clear();
  // The first polygon in the list is skipped and gets no row. The head is tested first because its
  // next pointer is read to start the loop.
  if (coverage->polygons.head)
    for (const fpolyrec* polygon = coverage->polygons.head->next; polygon; polygon = polygon->next)
      ids.push_back(polygon->id);
  SyncRowsWithIds(FK_POLYGON, ids);
}

void ECovAtts::CopyXYSeries() {
  for (int kind : {FK_POINT, FK_ARC, FK_POLYGON, FK_ARCGROUP}) {
    EAttTable& table = *GetTable(kind);
    for (int c = 0; c < table.GetNumColumns(); ++c) {
      // XY series are referred to by an id in an integer cell of a flagged column; plain integer
      // columns must keep their numbers.
      if (table.GetColumnValueType(c) != ATT_INT || table.GetColumnXYSeriesFlag(c) == 0) continue;
      for (int r = 0; r < table.GetNumRows(); ++r) {
        int id = -1;
        // -1 means that the cell has no series. Cells are handled one by one, so two cells with
        // the same id each get a copy of their own, and a second call would copy the copies.
        if (table.GetIntValue(r, c, id) && id != -1) table.SetIntValue(r, c, xyCopySeries(id));
      }
    }
  }
}

int ECovAtts::GetColumnIndex(int kind, const std::string& name) const {
  const EAttTable* table = GetTable(kind);
  return table ? table->GetColumnIndex(name) : -1;
}

bool ECovAtts::HasColumn(int kind, const std::string& name) const { return GetColumnIndex(kind, name) != -1; }

bool ECovAtts::GetColumnValueType(int kind, const std::string& name, int& type) const {
  const int column = GetColumnIndex(kind, name);
  if (column == -1) return false;
  // GetTable cannot give null here, since a column was found in the table of this kind.
  type = GetTable(kind)->GetColumnValueType(column);
  return true;
}

bool ECovAtts::IsXYSeriesColumn(int kind, const std::string& name) const {
  const int column = GetColumnIndex(kind, name);
  return column != -1 && GetTable(kind)->GetColumnXYSeriesFlag(column) != 0;
}

void ECovAtts::GetColumnNames(int kind, std::vector<std::string>& names) const {
  // Clearing comes first, so a kind without a table gives an empty list and not the caller's old
  // names.
  names.clear();
  if (const EAttTable* table = GetTable(kind))
    for (int c = 0; c < table->GetNumColumns(); ++c) names.push_back(table->GetColumnName(c));
}

int ECovAtts::FindRow(int kind, int featureId) const {
  const EAttTable* table = GetTable(kind);
  return table ? table->FindRowById(featureId) : -1;
}

void ECovAtts::BuildValueIndex(int kind, const std::string& name) {
  if (EAttTable* table = GetTable(kind)) table->BuildValueIndex(name);
}

void ECovAtts::ClearValueIndex(int kind, const std::string& name) {
  if (EAttTable* table = GetTable(kind)) table->ClearValueIndex(name);
}

bool ECovAtts::GetIntValue(int kind, int featureId, const std::string& name, int& value) const {
  const EAttTable* table = GetTable(kind);
  return table && table->GetIntValueById(featureId, name, value);
}

bool ECovAtts::GetDoubleValue(int kind, int featureId, const std::string& name, double& value) const {
  const EAttTable* table = GetTable(kind);
  return table && table->GetDoubleValueById(featureId, name, value);
}

bool ECovAtts::GetStringValue(int kind, int featureId, const std::string& name, std::string& value) const {
  const EAttTable* table = GetTable(kind);
  return table && table->GetStringValueById(featureId, name, value);
}

bool ECovAtts::SetIntValue(int kind, int featureId, const std::string& name, int value) {
  EAttTable* table = GetTable(kind);
  return table && table->SetIntValueById(featureId, name, value);
}

bool ECovAtts::SetDoubleValue(int kind, int featureId, const std::string& name, double value) {
  EAttTable* table = GetTable(kind);
  return table && table->SetDoubleValueById(featureId, name, value);
}

bool ECovAtts::SetStringValue(int kind, int featureId, const std::string& name, const std::string& value) {
  EAttTable* table = GetTable(kind);
  // A missing table and a missing row both become -1, so the test of the row also guards the use
  // of the table pointer in the next line.
  const int row = table ? table->FindRowById(featureId) : -1;
  return row != -1 && table->SetStringValueByName(row, name, value);
}

bool ECovAtts::SetPointDoubleValue(int kind, int featureId, const std::string& name, float value) {
  EAttTable* table = GetTable(kind);
  const int row = table ? table->FindRowById(featureId) : -1;
  return row != -1 && table->SetDoubleValueByName(row, name, static_cast<double>(value));
}

void ECovAtts::AddRowToTable(int featureId, int kind, EAttTable& table) {
  // Node rows skip the search for the id: a node where arcs of two types meet needs two rows with
  // the same id.
  if (kind == FK_NODE || table.FindRowById(featureId) == -1) AppendFeatureRow(featureId, kind, table);
}

void ECovAtts::AppendFeatureRow(int featureId, int kind, EAttTable& table) {
  table.AppendRow();
  // The new row is the last one, which CopyFeatureAttsTo relies on to find it.
  const int row = table.GetNumRows() - 1;
  table.SetIntValueByName(row, ATT_ID_COLUMN, featureId);
  // Point 12, for example, is named "point_12"; rows of other kinds get no generated name here.
  if (kind == FK_POINT) table.SetStringValueByName(row, ATT_NAME_COLUMN, "point_" + std::to_string(featureId));
  SetRowDefaults(row, kind, table);
}

void ECovAtts::AddFeatureRow(int featureId, int kind) {
  if (EAttTable* table = GetTable(kind)) AddRowToTable(featureId, kind, *table);
}

void ECovAtts::DeleteFeatureRows(int featureId, int kind) {
  EAttTable* table = GetTable(kind);
  if (!table || !table->HasColumn(ATT_ID_COLUMN)) return;
  // Running from the last row up keeps the indexes still to be visited valid. Going down, erasing
  // row 3 would move row 4 into its place and the loop would step over it. The loop does not stop
  // at the first match, so repeated ids go too.
  for (int row = table->GetNumRows() - 1; row >= 0; --row) {
    int id = 0;
    if (table->GetIntValueByName(row, ATT_ID_COLUMN, id) && id == featureId) table->EraseRows(row, -1);
  }
}

bool ECovAtts::CopyFeatureAttsTo(ECovAtts& target, int kind, int sourceId, int targetId) const {
  const EAttTable* source = GetTable(kind);
  if (!source || !source->HasColumn(ATT_ID_COLUMN)) return false;
  const int sourceRow = source->FindRowById(sourceId);
  if (sourceRow == -1) return false;
  // The target has a table too, because GetTable chooses by kind alone and the source's was found.
  EAttTable& into = *target.GetTable(kind);
  int targetRow = into.FindRowById(targetId);
  if (targetRow == -1) {
    target.AddFeatureRow(targetId, kind);
    // AddFeatureRow has just appended the row, as the search above found none for this id. An
    // existing row is reused and its values are overwritten.
    targetRow = into.GetNumRows() - 1;
  }
  source->CopyRowValuesTo(sourceRow, into, targetRow);
  return true;
}

void ECovAtts::SyncRowsWithIds(int kind, const std::vector<int>& ids) {
  EAttTable* table = GetTable(kind);
  if (!table) return;
  std::vector<int> tableIds;
  // The ids are read before rows are added, so only the old rows are checked for deletion. With
  // rows 1, 2, 3 and given ids 2, 3, 5, row 5 is appended and row 1 deleted, leaving 2, 3, 5. An
  // empty list of ids empties the table.
  table->GetIntColumnValues(ATT_ID_COLUMN, tableIds);
  AddMissingRows(kind, ids);
  const std::set<int> given(ids.begin(), ids.end());
  for (int id : tableIds)
    if (!given.count(id)) DeleteFeatureRows(id, kind);
}

int ECovAtts::GetNodeColumnIndex(const std::string& name, int end) const {
  // The name "Type" with end 1 looks for "Node2 Type".
  return m_arcTable.GetColumnIndex((end == 0 ? "Node1 " : "Node2 ") + name);
}

bool ECovAtts::GetArcNodeIntValue(const farcrec* arc, const fpointrec* node, const std::string& name,
                                  int& value) const {
  // The comparison serves as the end number: false, 0, for the start node and true, 1, otherwise.
  // On a closed arc, whose start and end are the same node, the "Node1" value is read. A node that
  // is not on the arc is not detected and reads "Node2".
  return m_arcTable.GetArcNodeValue(arc->id, arc->startNode != node, name, value);
}

bool ECovAtts::GetArcNodeStringValue(const farcrec* arc, const fpointrec* node, const std::string& name,
                                     std::string& value) const {
  return m_arcTable.GetArcNodeValue(arc->id, arc->startNode != node, name, value);
}

bool ECovAtts::AddArcElevColumn() {
  const coveragerec* coverage = GetCoverage();
  if (!coverage) return false;
  EAttColumn elevations({"Arc_elev", ATT_DOUBLE, ATT_EDIT_NONE, 0});
  // Values are placed by position in the arc list, not by arc id as in AddArcElevationColumn. An
  // arc without a start node therefore still adds a value, 0.0, so that those after it do not
  // shift.
  for (const farcrec* arc = coverage->arcs.head; arc; arc = arc->next)
    elevations.AppendDoubleValue(arc->startNode ? arc->startNode->z : 0.0);
  m_arcTable.AddColumn(elevations);
  return true;
}

bool ECovAtts::RemoveArcElevColumn() { return m_arcTable.RemoveColumn(m_arcTable.GetColumnIndex("Arc_elev")); }

void ECovAtts::GetTransientPointColumns(std::vector<std::string>& names) const {
  columnNamesWhere(
      m_pointTable,
      [](const std::string& n) { return contains(n, "TS") || n == "Obs. flow rate" || n == "Obs. Trans. Head"; },
      names);
}

void ECovAtts::GetTransientArcColumns(std::vector<std::string>& names) const {
  columnNamesWhere(m_arcTable, [](const std::string& n) { return contains(n, "TS") || n == "Obs. flow rate"; }, names);
}

void ECovAtts::GetTransientPolygonColumns(std::vector<std::string>& names) const {
  columnNamesWhere(m_polygonTable, [](const std::string& n) { return contains(n, "TS"); }, names);
}

namespace {
constexpr const char* kArcElevationColumn = "Arc_elev";
}

bool ECovAtts::AddArcElevationColumn(const coveragerec* coverage) {
  EAttTable* table = GetTable(FK_ARC);
  // A column that already exists is left with its values, so RemoveArcElevationColumn has to run
  // before the elevations can be taken afresh.
  if (!table || !coverage || table->HasColumn(kArcElevationColumn)) return false;
  if (!table->AddColumn(EAttColumn({kArcElevationColumn, ATT_DOUBLE, ATT_EDIT_DOUBLE, 0}))) return false;
  const int column = table->GetColumnIndex(kArcElevationColumn);
  for (const farcrec* arc = coverage->arcs.head; arc; arc = arc->next)
    if (arc->startNode) table->SetDoubleValue(table->FindRowById(arc->id), column, arc->startNode->z);
  return true;
}

void ECovAtts::RemoveArcElevationColumn() {
  if (EAttTable* table = GetTable(FK_ARC)) table->RemoveColumn(table->GetColumnIndex(kArcElevationColumn));
}
