// The column drivers of the four stored tables and the node view, the rebuild that keeps the values
// of unchanged columns, and the initial values of new rows and columns.
#include <set>
#include <unordered_map>

#include "display/contour/ColorHelpers.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/CovAtts.h"
#include "map/features/FeatureRecords.h"

namespace {

EAttColumn idColumn() { return attColumn(ATT_ID_COLUMN, ATT_INT, ATT_EDIT_NONE); }
EAttColumn nameColumn() { return attColumn(ATT_NAME_COLUMN, ATT_STRING, ATT_EDIT_NONE); }

}  // namespace

void ECovAtts::BuildPointColumns(AttColumnIndex& index, AttColumns& columns) const {
  columns.push_back(idColumn());
  columns.push_back(nameColumn());
  if (attHas(m_obsTypes, "Cluster Name")) columns.push_back(attColumn("Cluster Name", ATT_STRING, ATT_EDIT_NONE));
  const std::string model = GetConModName();
  if (model == "MODFLOW")
    AddModflowPointColumns(columns);
  else if (model == "MODAEM")
    AddModaemPointColumns(columns);
  else if (model == "WASH123D")
    AddWashPointColumns(columns);
  else if (model == "FEMWATER")
    AddFemwaterPointColumns(columns);
  else if (model == "SEEP2D")
    AddSeep2dPointColumns(columns);
  AddObservationPointColumns(columns);
  IndexUniqueColumns(index, columns);
}

void ECovAtts::BuildNodeColumns(AttColumnIndex& index, AttColumns& columns) const {
  columns.push_back(idColumn());
  const std::string model = GetConModName();
  if (model == "MODFLOW")
    AddModflowNodeColumns(columns, 0);
  else if (model == "MODAEM")
    AddModaemNodeColumns(columns, 0);
  else if (model == "WASH123D")
    AddWashNodeColumns(columns, 0);
  else if (model == "FEMWATER")
    AddFemwaterNodeColumns(columns, 0);
  else if (model == "SEEP2D")
    AddSeep2dNodeColumns(columns, 0);
  IndexUniqueColumns(index, columns);
}

void ECovAtts::BuildArcColumns(AttColumnIndex& index, AttColumns& columns) const {
  columns.push_back(idColumn());
  columns.push_back(nameColumn());
  const std::string model = GetConModName();
  if (model == "MODFLOW")
    AddModflowArcColumns(columns);
  else if (model == "MODAEM")
    AddModaemArcColumns(columns);
  else if (model == "WASH123D")
    AddWashArcColumns(columns);
  else if (model == "FEMWATER")
    AddFemwaterArcColumns(columns);
  else if (model == "SEEP2D")
    AddSeep2dArcColumns(columns);
  else if (model == "Horizons")
    columns.push_back(attColumn("Outside Boundary", ATT_INT, ATT_EDIT_TOGGLE));
  IndexUniqueColumns(index, columns);
}

void ECovAtts::BuildPolygonColumns(AttColumnIndex& index, AttColumns& columns) const {
  columns.push_back(idColumn());
  columns.push_back(nameColumn());
  if (attHas(m_arealTypes, "Color")) columns.push_back(attColumn("Color", ATT_INT, ATT_EDIT_COLOR));
  const std::string model = GetConModName();
  if (model == "MODFLOW")
    AddModflowPolygonColumns(columns);
  else if (model == "MODAEM")
    AddModaemPolygonColumns(columns);
  else if (model == "WASH123D")
    AddWashPolygonColumns(columns);
  else if (model == "FEMWATER")
    AddFemwaterPolygonColumns(columns);
  else if (model == "SEEP2D")
    AddSeep2dPolygonColumns(columns);
  IndexUniqueColumns(index, columns);
}

void ECovAtts::RebuildTable(int kind) {
  AttColumns columns;
  AttColumnIndex index;
  switch (kind) {
    case FK_POINT:
      BuildPointColumns(index, columns);
      break;
    case FK_ARC:
      BuildArcColumns(index, columns);
      break;
    case FK_POLYGON:
      BuildPolygonColumns(index, columns);
      break;
    case FK_ARCGROUP:
      BuildArcGroupColumns(index, columns);
      break;
    default:
      return;
  }
  EAttTable& table = *GetTable(kind);
  const int rows = table.GetNumRows();
  std::vector<bool> kept(columns.size(), false);
  for (int c = 0; c < table.GetNumColumns(); ++c) {
    const auto found = index.find(table.GetColumnName(c));
    if (found == index.end()) continue;
    EAttColumn& column = columns[static_cast<size_t>(found->second)];
    if (column.GetValueType() != table.GetColumnValueType(c) ||
        column.GetXYSeriesFlag() != table.GetColumnXYSeriesFlag(c))
      continue;
    table.CopyColumnValues(c, column);
    kept[static_cast<size_t>(found->second)] = true;
  }
  table.Clear();
  for (size_t c = 0; c < columns.size(); ++c) {
    if (!kept[c]) columns[c].Resize(rows);
    table.AddColumn(columns[c]);
  }
  for (size_t c = 0; c < columns.size(); ++c)
    if (!kept[c]) SetColumnDefaults(kind, table, static_cast<int>(c), {});
  ResetInvalidFeatureTypes(kind);
}

void ECovAtts::RebuildTables() {
  for (int kind : {FK_POINT, FK_ARC, FK_ARCGROUP, FK_POLYGON}) RebuildTable(kind);
}

void ECovAtts::SyncWithCoverage(const coveragerec* coverage) {
  if (!coverage) return;
  RebuildTables();
  std::vector<int> ids;
  for (const fpointrec* p = coverage->points.head; p; p = p->next)
    if (p->info) ids.push_back(p->info->id);
  AddMissingRows(FK_POINT, ids);
  ids.clear();
  for (const farcrec* arc = coverage->arcs.head; arc; arc = arc->next) ids.push_back(arc->id);
  AddMissingRows(FK_ARC, ids);
  ids.clear();
  for (const farcgrouprec* group = coverage->arcGroups.head; group; group = group->next) ids.push_back(group->id);
  AddMissingRows(FK_ARCGROUP, ids);
  ids.clear();
  if (coverage->polygons.head)
    for (const fpolyrec* polygon = coverage->polygons.head->next; polygon; polygon = polygon->next)
      ids.push_back(polygon->id);
  AddMissingRows(FK_POLYGON, ids);
}

void ECovAtts::GetPointTableWithCoordinates(EAttTable& table) const {
  table.Clear();
  std::unordered_map<int, const fpointrec*> points;
  if (const coveragerec* coverage = GetCoverage())
    for (const fpointrec* p = coverage->points.head; p; p = p->next)
      if (p->info) points.emplace(p->info->id, p);
  std::vector<int> ids;
  m_pointTable.GetIntColumnValues(ATT_ID_COLUMN, ids);
  const bool named = m_pointTable.GetColumnName(0) == ATT_ID_COLUMN && m_pointTable.GetColumnName(1) == ATT_NAME_COLUMN;
  const int lead = named ? 2 : 0;
  EAttColumn column = idColumn();
  for (int c = 0; c < lead; ++c)
    if (m_pointTable.GetColumn(c, column)) table.AddColumn(column);
  for (double fpointrec::*axis : {&fpointrec::x, &fpointrec::y, &fpointrec::z}) {
    EAttColumn coordinates = attColumn(axis == &fpointrec::x   ? "X"
                                       : axis == &fpointrec::y ? "Y"
                                                               : "Z",
                                       ATT_DOUBLE, ATT_EDIT_DOUBLE);
    for (int r = 0; r < m_pointTable.GetNumRows(); ++r) {
      const auto found = r < static_cast<int>(ids.size()) ? points.find(ids[static_cast<size_t>(r)]) : points.end();
      coordinates.AppendDoubleValue(found == points.end() ? 0.0 : found->second->*axis);
    }
    table.AddColumn(coordinates);
  }
  for (int c = lead; c < m_pointTable.GetNumColumns(); ++c)
    if (m_pointTable.GetColumn(c, column)) table.AddColumn(column);
}

void ECovAtts::AddMissingRows(int kind, const std::vector<int>& ids) {
  EAttTable& table = *GetTable(kind);
  std::vector<int> tableIds;
  table.GetIntColumnValues(ATT_ID_COLUMN, tableIds);
  // A set answers whether a row exists, so that a coverage's worth of rows costs no scan each.
  std::set<int> have(tableIds.begin(), tableIds.end());
  for (int id : ids)
    if (have.insert(id).second) AppendFeatureRow(id, kind, table);
}

void ECovAtts::SetRowDefaults(int row, int, EAttTable& table) {
  // The model is looked up once per row, not once per column.
  const std::string model = GetConModName();
  for (int c = 0; c < table.GetNumColumns(); ++c)
    if (table.GetColumnName(c) != ATT_ID_COLUMN) SetModelColumnDefaults(model, table, c, {row});
}

void ECovAtts::SetColumnDefaults(int, EAttTable& table, int column, const std::vector<int>& rows) {
  SetModelColumnDefaults(GetConModName(), table, column, rows);
}

void ECovAtts::SetModelColumnDefaults(const std::string& model, EAttTable& table, int column,
                                      const std::vector<int>& rows) {
  if (!table.IsValidColumn(column)) return;
  const std::string name = table.GetColumnName(column);
  if (name == "Color") {
    if (rows.empty()) table.SetAllIntValues(column, static_cast<int>(GetNextDefaultColor()));
    for (int row : rows) table.SetIntValue(row, column, static_cast<int>(GetNextDefaultColor()));
  } else if (table.GetColumnXYSeriesFlag(column) != 0) {
    if (rows.empty()) table.SetAllIntValues(column, -1);
    for (int row : rows) table.SetIntValue(row, column, -1);
  }
  if (model == "MODFLOW")
    SetModflowDefaults(table, column, rows);
  else if (model == "MODAEM")
    SetModaemDefaults(table, column, rows);
  else if (model == "WASH123D")
    SetWash123dDefaults(table, column, rows);
  else if (model == "FEMWATER")
    SetFemwaterDefaults(table, column, rows);
  else if (model == "SEEP2D")
    SetSeep2dDefaults(table, column, rows);
  else if (model == "ART3D")
    SetArt3dDefaults(table, column, rows);
  SetObservationDefaults(table, column, rows);
}

void ECovAtts::GetSpeciesNames(std::vector<std::string>& names) const {
  if (const EConModKVX* model = GetConMod()) model->GetSpeciesNames(names);
}

void ECovAtts::GetParameterNames(std::vector<std::string>& names) const {
  if (const EConModKVX* model = GetConMod()) model->GetParameterNames(names);
}

void ECovAtts::GetActiveParameterNames(std::vector<std::string>& names) const {
  if (const EConModKVX* model = GetConMod()) model->GetActiveParameterNames(names);
}

void ECovAtts::GetChemNames(std::vector<std::string>& names) const {
  names.clear();
  if (const EConModKVX* model = GetConMod()) model->GetChemNames(names);
}

void ECovAtts::GetArt3dSpeciesNames(std::vector<std::string>& names) const {
  names.clear();
  if (const EConModKVX* model = GetConMod()) model->GetArt3dSpeciesNames(names);
}

bool ECovAtts::Has3dTransport() const {
  const EConModKVX* model = GetConMod();
  return model && model->m_transport3d != 0;
}

bool ECovAtts::Has3dFlow() const {
  const EConModKVX* model = GetConMod();
  return model && model->m_flow3d != 0;
}

bool ECovAtts::Has2dFlow() const {
  const EConModKVX* model = GetConMod();
  return model && model->m_flow2d != 0;
}

bool ECovAtts::Has1dFlow() const {
  const EConModKVX* model = GetConMod();
  return model && model->m_flow1d != 0;
}

void ECovAtts::GetFlowPackage(std::string& package) const {
  const EConModKVX* model = GetConMod();
  package = model ? model->GetFlowPackage() : "";
}

void ECovAtts::GetTransportModel(std::string& name) const {
  const EConModKVX* model = GetConMod();
  name = model ? model->GetTransportModel() : "";
}
