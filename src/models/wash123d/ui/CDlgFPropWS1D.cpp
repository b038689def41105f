/*
 * Drives the property tables of a channel coverage: on opening it derives the node table from the
 * arcs, clears conditions that do not belong at a node, and turns material ids into list
 * positions. While the user edits, the row's type texts and tick boxes decide which cells are
 * open, and a condition entered at the wrong node is set back with a warning. On storing, the
 * positions become ids again. The type filter's own steps are inherited and reach this class
 * through TypeColumnOf and ColumnsHiddenByType.
 */
#include "models/wash123d/ui/CDlgFPropWS1D.h"

#include <algorithm>

#include "base/Messages.h"
#include "base/units/Units.h"
#include "data/attributes/ui/AttSheet.h"
#include "data/materials/MaterialList.h"
#include "map/conmod/CovAtts.h"
#include "models/wash123d/maptowash/WashMapConceptualModel.h"
#include "uikit/ui/ComboBoxZELT.h"

namespace {

// The position of "specified flow" among the choices GetCellChoices offers for "Structure Rule",
// where "no rule" is 0; the two must change together.
constexpr int RULE_SPECIFIED_FLOW = 1;

}  // namespace

// The base constructor may already have stored the overland lists under these same keys, so they
// are dropped first. Without 1D flow the lists stay empty and no types are offered.
CDlgFPropWS1D::CDlgFPropWS1D(coveragerec* coverage, QWidget* parent) : CDlgFPropWS2D(coverage, parent) {
  m_bcTypeLists.clear();
  if (!m_atts || !m_atts->Has1dFlow()) return;
  for (const char* key : {"Points flow", "Nodes flow", "Arcs flow", "Polygons flow"}) StoreTypeList(key);
}

// The nodes carry their own condition in "Node bc"; their "Flow bc" is the type of their arcs.
std::string CDlgFPropWS1D::TypeColumnOf(const std::string& kind) const {
  // The inherited filter methods ask for this column, so the nodes are listed, hidden and first
  // filtered by their own condition and not by that of their arcs.
  return kind == "Nodes" ? "Node bc" : CDlgFPropWS2D::TypeColumnOf(kind);
}

// Takes a row of the table, not of the grid; a caller holding a grid row must subtract
// FirstDataRow() first.
bool CDlgFPropWS1D::IsRiverEnd(const EAttTable& nodes, int tableRow) const {
  int id = 0;
  std::string flow;
  nodes.GetIntValueByName(tableRow, ATT_ID_COLUMN, id);
  nodes.GetStringValueByName(tableRow, "Flow bc", flow);
  return wsIsRiverEndNode(m_coverage, id, flow);
}

bool CDlgFPropWS1D::OnInitDialog() {
  EAttTable *arcs = Table("Arcs"), *nodes = Table("Nodes");
  if (m_atts && arcs && nodes) {
    // The node rows are built from the arcs, so this has to come before the check of "Node bc"
    // below, and StoreNodeTable has to follow it to carry the resets back.
    m_atts->BuildNodeTable(*nodes, *arcs);
    for (int r = 0; r < nodes->GetNumRows(); ++r) {
      std::string type;
      nodes->GetStringValueByName(r, "Node bc", type);
      if (IsOneOf(type, {"spec. stage", "spec. depth", "spec. flow"}) && !IsRiverEnd(*nodes, r))
        nodes->SetStringValueByName(r, "Node bc", CONMOD_NONE);
    }
    m_atts->StoreNodeTable(*arcs, *nodes);
  }
  if (arcs && arcs->HasColumn("Material")) {
    for (int r = 0; r < arcs->GetNumRows(); ++r) {
      int id = 0;
      arcs->GetIntValueByName(r, "Material", id);
      const int index = mlGetMaterialIndex(id);
      // The cell holds a place in the material list while the dialog is open. With material ids 4,
      // 7 and 9, id 7 becomes 1; an index outside the list becomes 0, the first material.
      arcs->SetIntValueByName(r, "Material", index < 0 || index >= mlGetNumMaterials() ? 0 : index);
    }
  }
  return CDlgFPropMesh::OnInitDialog();
}

// Reverses the conversion of OnInitDialog, so with ids 4, 7 and 9 position 1 becomes 7 again. It
// must come before the base class stores the tables, and only once per opening, since a second
// pass would read ids as positions.
void CDlgFPropWS1D::StoreTables() {
  if (EAttTable* arcs = Table("Arcs"); arcs && arcs->HasColumn("Material")) {
    for (int r = 0; r < arcs->GetNumRows(); ++r) {
      int index = 0;
      arcs->GetIntValueByName(r, "Material", index);
      arcs->SetIntValueByName(r, "Material", mlGetMaterialId(index < 0 || index >= mlGetNumMaterials() ? 0 : index));
    }
  }
  CDlgFPropMesh::StoreTables();
}

void CDlgFPropWS1D::GetCellChoices(int column, std::vector<std::string>& options) {
  CDlgFPropWS2D::GetCellChoices(column, options);
  std::string name;
  GetColumnName(name, column);
  // The base class leaves the nodes out of its type choices, so the "Nodes flow" list is offered
  // here, for the one type column of a node that can be edited.
  if (name == "Node bc")
    if (const std::vector<std::string>* types = TypeList("Nodes flow"))
      options.insert(options.end(), types->begin(), types->end());
  if (name == "Structure Rule") options.insert(options.end(), {"no rule", "specified flow"});
}

std::string CDlgFPropWS1D::GetColumnHeading(int column) {
  std::string name;
  // OwnHeading also fills in the column's name, which the tests below rely on when it returns no
  // heading.
  if (std::string own = OwnHeading(column, name); !own.empty()) return own;
  if (IsOneOf(name, {"Head", "Stage", "Depth"})) return HeadingWithUnits(name, 20000);
  if (IsOneOf(name, {"Flux rate", "Flux"})) return HeadingWithUnits(name, 20100);
  if (IsOneOf(name, {"Flow rate", "Structure Flow"})) return HeadingWithUnits(name, 20200);
  // The blank becomes a line break, giving "Upstream" above "XSection" in the heading.
  if (IsOneOf(name, {"Upstream XSection", "Downstream XSection"})) std::replace(name.begin(), name.end(), ' ', '\n');
  return name;
}

void CDlgFPropWS1D::UpdateDependentCells() {
  const EAttTable* table = GetWorkingTable();
  if (!table) return;
  const std::string kind = CurrentKind();
  if (kind == "Arc Groups") TypeFilterCombo()->setEnabled(false);
  const int f = FirstDataRow();
  const bool flow = table->HasColumn("Flow bc");
  // t counts table rows and g grid rows, which start f rows lower; both limits are checked because
  // the grid may hold fewer rows than the table needs.
  for (int t = 0; t < table->GetNumRows() && t + f < m_grid->GetRowCount(); ++t) {
    const int g = t + f;
    const std::string type = RowText(t, "Flow bc");
    if (kind == "Points" && table->HasColumn("Refine")) {
      EnableByName(g, "Elem. size", RowTicked(t, "Refine"));
      ApplyPipeRule(t);
    } else if (kind == "Nodes" && flow) {
      const std::string node = RowText(t, "Node bc");
      // A node takes a condition of its own only where its arcs are of type "river"; the arcs'
      // type is shown beside it but stays closed.
      EnableByName(g, "Node bc", type == "river");
      EnableByName(g, "Flow bc", false);
      EnableByName(g, "Stage", IsOneOf(node, {"spec. stage", "spec. stage tidal"}));
      EnableByName(g, "Depth", IsOneOf(node, {"spec. depth", "spec. depth tidal"}));
      EnableByName(g, "Flow rate", IsOneOf(node, {"source/sink", "spec. flow"}));
      ApplyPipeRule(t);
    } else if (kind == "Arcs" && flow) {
      const bool river = type == "river";
      for (const char* column : {"Upstream XSection", "Downstream XSection", "Material", "Rainfall", "ET", "Source/sink"})
        EnableByName(g, column, river);
      // A rate needs both the river type and its tick: a river with "Rainfall" ticked and "ET" not
      // has "Rainfall rate" open and "ET rate" closed.
      EnableByName(g, "Rainfall rate", river && RowTicked(t, "Rainfall"));
      EnableByName(g, "ET rate", river && RowTicked(t, "ET"));
      EnableByName(g, "Flow rate", river && RowTicked(t, "Source/sink"));
      // Only a gate structure follows a rule, and only the specified-flow rule takes a flow.
      int rule = 0;
      table->GetIntValueByName(t, "Structure Rule", rule);
      const bool structure = IsOneOf(type, {"single gate structure", "mutiple gate structure"});
      EnableByName(g, "Structure Rule", structure);
      EnableByName(g, "Structure Flow", structure && rule == RULE_SPECIFIED_FLOW);
      ApplyPipeRule(t);
    } else if (kind == "Polygons" && flow) {
      for (const char* column : {"Depth v. Volume", "Time v. SS Rate", "Bottom"}) EnableByName(g, column, type == "lake");
      ApplyPipeRule(t);
    }
  }
  m_grid->Refresh();
}

// Called by the inherited ApplyTypeFilter with the type chosen in the filter; for nodes that is a
// "Node bc" value. A type without a case here hides no columns.
std::vector<std::string> CDlgFPropWS1D::ColumnsHiddenByType(const std::string& kind, const std::string& type) const {
  const bool stage = IsOneOf(type, {"spec. stage", "spec. stage tidal"});
  const bool depth = IsOneOf(type, {"spec. depth", "spec. depth tidal"});
  if (kind == "Points") {
    if (type == "source/sink") return {"Stage", "Depth"};
    if (type == "spec. stage") return {"Flux rate", "Depth"};
    if (type == "spec. depth") return {"Flux rate", "Stage"};
  } else if (kind == "Nodes") {
    if (stage) return {"Depth"};
    if (depth) return {"Stage"};
    if (IsOneOf(type, {"upstream flux bndy", "downstream flux bndy", "discharge x-sect."})) return {"Depth", "Stage"};
  } else if (kind == "Arcs") {
    if (stage || depth || type == "discharge x-sect.") return {"Flux rate"};
  } else if (kind == "Polygons") {
    if (type == "rainfall") return {"Stage", "Depth"};
    if (stage) return {"Flux rate", "Depth"};
    if (depth) return {"Flux rate", "Stage"};
  }
  return {};
}

// Each curve column gets axis titles in the current units. Other columns go straight to
// CDlgFPropMesh, so the rating curve of the 2D dialog does not apply here.
bool CDlgFPropWS1D::EditXYSeries(int& id, int column, int tableRow) {
  std::string name;
  GetColumnName(name, column);
  std::string length, time, units;
  gnFormatLengthUnits(length);
  gnFormatTimeUnits(time);
  if (IsOneOf(name, {"Upstream XSection", "Downstream XSection"}))
    return EditCurveAgainst(id, "X (" + length + ")", "Y (" + length + ")");
  if (name == "Time v. SS Rate") {
    gnGetUnitsLabel(20200, units);
    return EditCurveAgainst(id, "Time (" + time + ")", "SS Rate " + units);
  }
  if (name == "Depth v. Volume") {
    gnGetUnitsLabel(20400, units);
    return EditCurveAgainst(id, "Depth (" + length + ")", "Volume " + units);
  }
  return CDlgFPropMesh::EditXYSeries(id, column, tableRow);
}

// Calls CDlgFPropMesh and not the 2D handler, so no curve is forced on a "Flux" cell here. Only an
// edit of "Node bc" on the nodes goes past the first test.
void CDlgFPropWS1D::OnCellChanged(int row, int column) {
  CDlgFPropMesh::OnCellChanged(row, column);
  EAttTable* table = GetWorkingTable();
  std::string name;
  GetColumnName(name, column);
  if (!table || CurrentKind() != "Nodes" || name != "Node bc") return;
  const std::string entered = m_grid->GetItemText(row, column);
  if (!IsOneOf(entered, {"spec. stage", "spec. depth", "spec. flow", "spec. stage tidal", "spec. depth tidal", "dead end"}))
    return;
  const int f = FirstDataRow();
  std::vector<int> rows;
  if (!IsAllEdit(row)) rows.push_back(row);
  // An entry in the row that edits all rows is checked on each data row still showing; rows of
  // height 0 are hidden and are passed over. With f = 2 and five nodes, grid rows 2 to 6 are
  // looked at.
  for (int g = f; IsAllEdit(row) && g < f + table->GetNumRows() && g < m_grid->GetRowCount(); ++g)
    if (m_grid->rowHeight(g) > 0) rows.push_back(g);
  bool reset = false;
  for (int g : rows) {
    if (IsRiverEnd(*table, g - f)) continue;
    // Table and grid cell are both set, so that what is shown agrees with what will be stored.
    table->SetStringValueByName(g - f, "Node bc", CONMOD_NONE);
    m_grid->SetItemText(g, column, CONMOD_NONE);
    reset = true;
  }
  // The warning comes once, after all rows are done, however many were reset; the cell states are
  // then worked out again, as "Stage", "Depth" and "Flow rate" depend on the condition just
  // removed.
  if (!reset) return;
  utMessage(MSG_WARNING, std::string("One or more nodes have had an invalid boundary condition") +
                             " applied. These boundary conditions will be set to\"NONE\"");
  UpdateCellStates();
}
