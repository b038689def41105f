/*
 * Adapts the general feature-properties dialog to FEMWATER's flow and transport boundary types.
 * The constructor stores type lists under keys such as "Arcs flow" and "Polygons tran", and the
 * type filter and the cell choices later build the same keys from the current kind. "Zones" holds
 * material ids in the stored tables but combo positions while the dialog is open: OnInitDialog
 * converts one way and StoreTables the other. UpdateDependentCells opens cells by each row's
 * types, and ApplyTypeFilter hides columns and rows by the chosen one.
 */
#include "models/femwater/ui/CDlgFPropFW.h"

#include "data/attributes/ui/AttSheet.h"
#include "data/materials/MaterialList.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/ui/FeatureProperties.h"
#include "uikit/ui/ComboBoxZELT.h"

namespace {

// The texts must match those of the type lists exactly. For nodes, arcs and polygons, a type in
// neither this group nor the transport one makes ApplyTypeFilter hide nothing of its own.
bool isFlowType(const std::string& type) {
  return CDlgFPropMesh::IsOneOf(type, {"spec. head", "spec. flux", "variable flux"});
}
bool isTransportType(const std::string& type) {
  return CDlgFPropMesh::IsOneOf(type, {"spec. conc.", "variable conc.", "spec. mass flux"});
}

}  // namespace

CDlgFPropFW::CDlgFPropFW(coveragerec* coverage, QWidget* parent) : CDlgFPropMesh(coverage, parent) {
  if (!m_atts) return;
  // Point types are stored whatever is simulated; arc and polygon types depend on flow or
  // transport being on.
  StoreTypeList("Points");
  if (m_atts->Has3dFlow())
    for (const char* key : {"Arcs flow", "Polygons flow"}) StoreTypeList(key);
  if (m_atts->Has3dTransport())
    for (const char* key : {"Arcs tran", "Polygons tran"}) StoreTypeList(key);
}

bool CDlgFPropFW::OnInitDialog() {
  // "Zones" is edited as a position of the combo: 0 "All zones", k the k-th material.
  if (EAttTable* arcs = Table("Arcs"); arcs && arcs->HasColumn("Zones")) {
    for (int r = 0; r < arcs->GetNumRows(); ++r) {
      int id = -1;
      arcs->GetIntValueByName(r, "Zones", id);
      // With material ids 3, 7 and 9 in list order, id 7 has index 1 and becomes position 2. An id
      // outside the list becomes 0 and so is stored as -1.
      const int index = id == -1 ? -1 : mlGetMaterialIndex(id);
      arcs->SetIntValueByName(r, "Zones", index < 0 || index >= mlGetNumMaterials() ? 0 : index + 1);
    }
  }
  // Comes after the conversion, so that the base class starts from positions.
  return CDlgFPropMesh::OnInitDialog();
}

void CDlgFPropFW::StoreTables() {
  if (EAttTable* arcs = Table("Arcs"); arcs && arcs->HasColumn("Zones")) {
    for (int r = 0; r < arcs->GetNumRows(); ++r) {
      int position = 0;
      arcs->GetIntValueByName(r, "Zones", position);
      // Position 2 takes index 1 of the list, so the list must keep its order while the dialog is
      // open. The table is rewritten in place: a second run would take ids for positions.
      arcs->SetIntValueByName(r, "Zones", position == 0 ? -1 : mlGetMaterialId(position - 1));
    }
  }
  CDlgFPropMesh::StoreTables();
}

void CDlgFPropFW::FillTypeFilter() {
  TypeFilterCombo()->clear();
  const std::string kind = CurrentKind();
  const EAttTable* table = Table(kind);
  if (kind == "Points" && table && table->HasColumn("Type")) AddTypesToFilter("Points");
  // Nodes have no list of their own: they borrow the arcs' flow types and are offered no transport
  // types.
  if (kind == "Nodes") AddTypesToFilter("Arcs flow");
  if (kind == "Arcs" || kind == "Polygons") {
    AddTypesToFilter(kind + " flow");
    AddTypesToFilter(kind + " tran");
  }
}

int CDlgFPropFW::GetInitialTypeFilter() {
  std::vector<std::string> columns;
  if (m_atts && m_atts->Has3dFlow()) columns.push_back("Flow bc");
  if (m_atts && m_atts->Has3dTransport() && CurrentKind() != "Nodes") columns.push_back("Transport bc");
  return columns.empty() ? 0 : FilterIndexOfRowTypes(columns);
}

void CDlgFPropFW::AddTypeAndMaterialChoices(const std::string& column, std::vector<std::string>& options) const {
  const std::string kind = CurrentKind();
  const auto append = [&options](const std::vector<std::string>* names) {
    if (names) options.insert(options.end(), names->begin(), names->end());
  };
  std::vector<std::string> materials;
  if (column == "Zones" || column == "Material") mlGetMaterialNames(materials);
  // "All zones" has to come first, with the materials after it in list order, because the index of
  // a choice is the position that StoreTables decodes.
  if (column == "Zones") options.push_back("All zones");
  if (column == "Zones" || column == "Material") options.insert(options.end(), materials.begin(), materials.end());
  if (column == "Type") append(TypeList("Points"));
  // Nodes get no choices, in keeping with their "Flow bc" cell being locked in
  // UpdateDependentCells.
  if (column == "Flow bc" && (kind == "Arcs" || kind == "Polygons")) append(TypeList(kind + " flow"));
  if (column == "Transport bc" && (kind == "Arcs" || kind == "Polygons")) append(TypeList(kind + " tran"));
}

void CDlgFPropFW::GetCellChoices(int column, std::vector<std::string>& options) {
  options.clear();
  std::string name;
  GetColumnName(name, column);
  AddTypeAndMaterialChoices(name, options);
}

std::string CDlgFPropFW::GetColumnHeading(int column) {
  std::string name;
  if (std::string own = OwnHeading(column, name); !own.empty()) return own;
  if (name == "Head") return HeadingWithUnits(name, 20000);
  if (name == "Flux rate") return HeadingWithUnits(name, 20100);
  if (name == "Flow rate") return HeadingWithUnits(name, 20200);
  if (name == "Mass flux") return HeadingWithUnits(name, 20800);
  return name;
}

void CDlgFPropFW::UpdateDependentCells() {
  const EAttTable* table = GetWorkingTable();
  if (!table) return;
  const std::string kind = CurrentKind();
  const int f = FirstDataRow();
  const bool flow = table->HasColumn("Flow bc"), transport = table->HasColumn("Transport bc");
  // Table row t sits in grid row t + f: with f of 2, table row 0 is grid row 2. The second bound
  // stops the loop where the grid has fewer rows.
  for (int t = 0; t < table->GetNumRows() && t + f < m_grid->GetRowCount(); ++t) {
    const int g = t + f;
    const std::string type = RowText(t, kind == "Points" ? "Type" : "Flow bc");
    if (kind == "Points") {
      const bool well = CDlgFPropMesh::IsOneOf(type, {"well", "well (super node)"});
      for (const char* column : {"Top scr.", "Bot. scr.", "Flow rate", "Conc."}) EnableByName(g, column, well);
      if (table->HasColumn("Refine")) EnableByName(g, "Elem. size", RowTicked(t, "Refine"));
    } else if (kind == "Nodes") {
      // A node's flow type cannot be changed here, yet it still decides whether "Head" is open.
      EnableByName(g, "Flow bc", false);
      EnableByName(g, "Head", type == "spec. head");
    } else if (kind == "Arcs" || kind == "Polygons") {
      if (flow) {
        EnableByName(g, "Flux rate", CDlgFPropMesh::IsOneOf(type, {"spec. flux", "variable flux"}));
        // Arc rows get no "Head" switch; heads are opened on node and polygon rows.
        if (kind == "Polygons") EnableByName(g, "Head", type == "spec. head");
      }
      if (transport) {
        const std::string tran = RowText(t, "Transport bc");
        EnableByName(g, "Conc.", CDlgFPropMesh::IsOneOf(tran, {"spec. conc.", "variable conc."}));
        EnableByName(g, "Mass flux", tran == "spec. mass flux");
      }
    }
  }
  // Meshing options are set polygon by polygon.
  if (kind == "Polygons" && table->HasColumn("Mesh opts.") && f == 2) EnableByName(1, "Mesh opts.", false);
  m_grid->Refresh();
}

void CDlgFPropFW::ApplyTypeFilter() {
  const std::string kind = CurrentKind(), type = FilterType();
  if (!type.empty() && (kind == "Nodes" || kind == "Arcs" || kind == "Polygons")) {
    if (isFlowType(type)) {
      HideColumnsByName({"Transport bc", "Conc.", "Mass flux"});
      if (type == "spec. head") HideColumnsByName({"Flux rate"});
      HideRowsNotOfType("Flow bc", type);
    } else if (isTransportType(type)) {
      // "spec. mass flux" keeps "Mass flux" and hides "Conc."; the two concentration types do the
      // reverse.
      HideColumnsByName({"Flow bc", "Flux rate", type == "spec. mass flux" ? "Conc." : "Mass flux"});
      HideRowsNotOfType("Transport bc", type);
    }
  } else if (!type.empty() && kind == "Points") {
    if (CDlgFPropMesh::IsOneOf(type, {"well", "well (super node)"})) HideObservationColumns();
    if (type == "obs. pt") HideColumnsByName({"Flow rate", "Top scr.", "Bot. scr."});
    if (type != kAnyType) HideRowsNotOfType("Type", type);
  }
  CDlgFPropMesh::ApplyTypeFilter();
  m_grid->Refresh();
}

// The dialog lives for this one call, and a null coverage is refused before it is built.
bool fcEditFemwaterFeatureProps(coveragerec* coverage) {
  if (!coverage) return false;
  CDlgFPropFW dialog(coverage);
  return fcRunFeatureProperties(dialog, {"Points", "Nodes", "Arcs", "Polygons"});
}

void fwInstallFeatureProperties() { fcSetModelAttributeTable("FEMWATER", fcEditFemwaterFeatureProps); }
