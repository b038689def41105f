/*
 * Connects the feature table rules to the dialog's grid: it collects the model's settings from the
 * coverage, describes each row to the rules and applies the answers as editable cells, hidden
 * columns, hidden rows, choices and headings. The settings are read once, in the constructor, and
 * used by the later overrides. Table rows and grid rows differ by FirstDataRow(), which has to be
 * added or subtracted at each crossing. Material ids are turned into list positions before the
 * base dialog initialises and back before the tables are stored.
 */
#include "models/modflow/featuretable/ui/CDlgFPropMF.h"

#include <algorithm>
#include <set>

#include "data/attributes/ui/AttSheet.h"
#include "data/materials/MaterialList.h"
#include "map/conmod/CovAtts.h"
#include "map/features/FeatureRecords.h"
#include "map/features/TopologyLinks.h"
#include "uikit/ui/ComboBoxZELT.h"

CDlgFPropMF::CDlgFPropMF(coveragerec* coverage, QWidget* parent) : CDlgFProp(coverage, parent) {
  // Without attributes the type lists stay empty and the model keeps its defaults.
  if (!m_atts) return;
  // Nodes are not asked for: FillTypeFilter takes their types from the table rows.
  for (const char* kind : {"Points", "Arcs", "Polygons"}) m_atts->GetFeatureTypes(m_types[kind], kind);
  m_atts->GetSpeciesNames(m_model.species);
  m_atts->GetFlowPackage(m_model.flowPackage);
  m_model.transport = m_atts->Has3dTransport();
  m_model.observationOption = m_atts->m_obsOption;
}

std::string CDlgFPropMF::CurrentKind() const {
  std::string kind;
  GetCurrentFeatureType(kind);
  return kind;
}

bool CDlgFPropMF::OnInitDialog() {
  // Must run before the base class initialises, so that it starts from positions; StoreTables
  // reverses it, also ahead of the base call.
  MaterialIdsToPositions();
  return CDlgFProp::OnInitDialog();
}

void CDlgFPropMF::StoreTables() {
  MaterialPositionsToIds();
  CDlgFProp::StoreTables();
}

// The returned row refers to the table instead of copying it, so it must not be used after the
// table is gone.
FeatureTableRow CDlgFPropMF::RowOf(const EAttTable& table, int tableRow) const {
  FeatureTableRow row;
  row.type = CDlgFProp::TypeOfRow(table, tableRow);
  row.isSet = [&table, tableRow](const std::string& column) {
    const int c = table.GetColumnIndex(column);
    // A column the table lacks counts as not set.
    if (c < 0) return false;
    int i = 0;
    double d = 0.0;
    std::string s;
    // The value is tried as text, then as an integer, then as a real number. Text counts as set
    // when it isn't empty, so the text "0" is set while the number 0 is not.
    if (table.GetStringValue(tableRow, c, s)) return !s.empty();
    if (table.GetIntValue(tableRow, c, i)) return i != 0;
    return table.GetDoubleValue(tableRow, c, d) && d != 0.0;
  };
  return row;
}

void CDlgFPropMF::UpdateDependentCells() {
  const EAttTable* table = GetWorkingTable();
  if (!table) return;
  const std::string kind = CurrentKind();
  const int f = FirstDataRow();
  // Stops at the end of the table or of the grid, whichever comes first: with f = 1, table row 0
  // is grid row 1.
  for (int t = 0; t < table->GetNumRows() && t + f < m_grid->GetRowCount(); ++t)
    for (const auto& [column, on] : mfRowCellStates(kind, RowOf(*table, t), m_model))
      EnableCell(t + f, table->GetColumnIndex(column), on);
  // Comes after the row rules, because it sets "Diversion" and "Inc. flow" again from what the
  // neighbouring arcs hold.
  if (kind == "Arcs") ApplyStreamDiversionRule(*table);
  m_grid->Refresh();
}

// Say stream arcs A and B leave the same node, A with "Diversion" 1 and B with 0. For A, B is
// undiverted, so A's cell is editable; if the list for B holds just A, B's cell is locked and one
// arc keeps the undiverted flow.
void CDlgFPropMF::ApplyStreamDiversionRule(const EAttTable& arcs) {
  if (!m_coverage) return;
  const int diversion = arcs.GetColumnIndex("Diversion"), incoming = arcs.GetColumnIndex("Inc. flow");
  // An arc without a table row is not taken for a stream, so the lookups by row that follow this
  // test have a valid row.
  const auto isStream = [&](const farcrec* arc) {
    const int row = arcs.FindRowById(arc->id);
    return row >= 0 && CDlgFProp::TypeOfRow(arcs, row) == "stream";
  };
  const int f = FirstDataRow();
  for (const farcrec* arc = m_coverage->arcs.head; arc; arc = arc->next) {
    const int row = arcs.FindRowById(arc->id);
    if (row < 0 || !isStream(arc)) continue;
    std::vector<farcrec*> others;
    feGetArcsAtNode(arc, others, arc->startNode);
    bool undivertedSibling = false, upstream = false;
    for (const farcrec* other : others) {
      if (!isStream(other)) continue;
      int diverts = 0;
      if (other->startNode == arc->startNode && arcs.GetIntValueByName(arcs.FindRowById(other->id), "Diversion", diverts) &&
          diverts == 0)
        undivertedSibling = true;
      // A stream arc that ends where this one starts feeds it, so this one is no headwater.
      if (other->endNode == arc->startNode) upstream = true;
    }
    EnableCell(row + f, diversion, undivertedSibling);
    // With an undiverted sibling, "Inc. flow" keeps the state from the row rules, where it follows
    // the arc's own "Diversion".
    if (!undivertedSibling) EnableCell(row + f, incoming, !upstream);
  }
}

void CDlgFPropMF::GetCellChoices(int column, std::vector<std::string>& options) {
  std::string name;
  GetColumnName(name, column);
  const std::string kind = CurrentKind();
  std::vector<std::string> materials;
  // The material list is fetched for its own column only; for the others an empty list is passed.
  if (name == "Material") mlGetMaterialNames(materials);
  const auto types = m_types.find(kind);
  options = mfColumnChoices(kind, name, types == m_types.end() ? std::vector<std::string>{} : types->second, materials);
}

void CDlgFPropMF::OnCellChanged(int row, int column) {
  // The base class handles the edit first; what follows reads the new value back from the table.
  CDlgFProp::OnCellChanged(row, column);
  EAttTable* table = GetWorkingTable();
  const int t = row - FirstDataRow();
  // Edits above the data rows give a negative t and end here.
  if (!table || t < 0 || t >= table->GetNumRows()) return;
  std::string name;
  GetColumnName(name, column);
  int autoAssign = 0;
  // A well takes its layers from its screen or its layer range, never from an automatic choice.
  if (CurrentKind() == "Points" && name == "Auto assign layer" && CDlgFProp::TypeOfRow(*table, t) == "well" &&
      table->GetIntValue(t, column, autoAssign) && autoAssign != 0) {
    table->SetIntValue(t, column, 0);
    // The reset is made in the table, so the row is filled again to show it in the grid.
    FillRow(*table, t, FirstDataRow());
  }
  // Needed after any edit, since a type or a check box decides which other cells are open.
  UpdateCellStates();
}

void CDlgFPropMF::FillTypeFilter() {
  CComboBoxZELT* combo = TypeFilterCombo();
  combo->clear();
  const std::string kind = CurrentKind();
  if (kind == "Nodes") {
    const EAttTable* nodes = Table(kind);
    std::set<std::string> distinct;
    for (int r = 0; nodes && r < nodes->GetNumRows(); ++r) distinct.insert(CDlgFProp::TypeOfRow(*nodes, r));
    distinct.erase(CONMOD_NONE);
    // Without a typed node the list stays empty, and ApplyTypeFilter then hides nothing.
    if (distinct.empty()) return;
    combo->AddString(kAnyType);
    for (const std::string& type : distinct) combo->AddString(QString::fromStdString(type));
    return;
  }
  const auto types = m_types.find(kind);
  if (types == m_types.end()) return;
  for (const std::string& type : types->second)
    combo->AddString(QString::fromStdString(type == CONMOD_NONE ? kAnyType : type));
}

// Picks the filter for the one type shared by the rows counted; mixed types, no rows or no match
// give entry 0.
int CDlgFPropMF::GetInitialTypeFilter() {
  const std::string kind = CurrentKind();
  const EAttTable* table = Table(kind);
  if (!table || !table->HasColumn(CDlgFProp::kTypeColumn)) return 0;
  const std::vector<int>* selected = ShowCombo()->currentIndex() == 1 ? SelectionFlags(kind) : nullptr;
  std::set<std::string> types;
  // Without selection flags all rows count. With them, a row beyond the end of the flags counts as
  // not selected.
  for (int r = 0; r < table->GetNumRows(); ++r)
    if (!selected || (r < static_cast<int>(selected->size()) && (*selected)[static_cast<std::size_t>(r)]))
      types.insert(CDlgFProp::TypeOfRow(*table, r));
  if (types.size() != 1) return 0;
  const QString only = QString::fromStdString(*types.begin());
  CComboBoxZELT* combo = TypeFilterCombo();
  for (int i = 0; i < combo->count(); ++i)
    if (combo->itemText(i).startsWith(only)) return i;
  return 0;
}

std::string CDlgFPropMF::GetColumnHeading(int column) {
  std::string name;
  GetColumnName(name, column);
  const std::string header = mfColumnTitle(CurrentKind(), name, m_model.species);
  // The rules return the bare name when they have nothing to add, and the base class heading is
  // used then.
  return header == name ? CDlgFProp::GetColumnHeading(column) : header;
}

void CDlgFPropMF::AutoSizeColumns() {
  CDlgFProp::AutoSizeColumns();
  const EAttTable* table = GetWorkingTable();
  const int column = table ? table->GetColumnIndex("Auto assign layer") : -1;
  // A hidden column stays hidden.
  if (column >= 0 && m_grid->columnWidth(column) > 0) m_grid->resizeColumnToContents(column);
}

void CDlgFPropMF::ApplyTypeFilter() {
  const EAttTable* table = GetWorkingTable();
  // An empty filter text skips both kinds of hiding but still runs the base class step.
  const std::string type = TypeFilterCombo()->currentText().toStdString();
  const int typeColumn = table ? table->GetColumnIndex(CDlgFProp::kTypeColumn) : -1;
  if (!type.empty() && typeColumn >= 0) {
    for (const std::string& name : mfColumnsHiddenByType(CurrentKind(), type, m_model))
      HideColumn(table->GetColumnIndex(name));
    const int f = FirstDataRow();
    // "ANY/NONE" may hide columns but no rows. For another choice, rows of other types are hidden
    // by a height of 0.
    if (type != kAnyType)
      for (int t = 0; t < table->GetNumRows() && t + f < m_grid->GetRowCount(); ++t)
        if (CDlgFProp::TypeOfRow(*table, t) != type) m_grid->setRowHeight(t + f, 0);
  }
  CDlgFProp::ApplyTypeFilter();
  m_grid->Refresh();
}
