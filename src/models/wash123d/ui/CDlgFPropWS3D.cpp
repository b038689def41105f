/*
 * Manages the tables of a 3D coverage that can carry flow and transport conditions side by side.
 * Flow types decide the head, flux and well cells, while transport types decide the concentration
 * and mass flux cells, whose columns are named after the chemicals and so are looked up each time.
 * The filter offers both sorts of type in one list, and ApplyTypeFilter tells from the chosen text
 * which of the two type columns to compare. Headings, cell states and filtering all rely on
 * GetSpeciesColumns for the current table.
 */
#include "models/wash123d/ui/CDlgFPropWS3D.h"

#include "data/attributes/ui/AttSheet.h"
#include "map/conmod/ColumnScheme.h"
#include "map/conmod/CovAtts.h"
#include "uikit/ui/ComboBoxZELT.h"

namespace {

// Shared by nodes and polygons to decide whether "Head" is open; the texts must match the type
// lists letter for letter.
bool isHeadType(const std::string& type) {
  return CDlgFPropMesh::IsOneOf(type, {"spec. head", "enforced total head", "equiv. head", "init. enforced total head"});
}

}  // namespace

CDlgFPropWS3D::CDlgFPropWS3D(coveragerec* coverage, QWidget* parent) : CDlgFPropFW(coverage, parent) {
  // Lists left by the base constructor are dropped, so only those for the conditions this coverage
  // has are offered. Flow and transport are tested apart because a coverage may have either one
  // alone.
  m_bcTypeLists.clear();
  if (!m_atts) return;
  if (m_atts->Has3dFlow())
    for (const char* key : {"Points", "Arcs flow", "Polygons flow"}) StoreTypeList(key);
  if (m_atts->Has3dTransport())
    for (const char* key : {"Arcs tran", "Polygons tran"}) StoreTypeList(key);
}

// Returns only columns the working table really has, so callers can use the names without
// checking. With chemicals A and B but a concentration column for A alone, one name comes back.
// Both lists are emptied first and stay empty when there is no table.
void CDlgFPropWS3D::GetSpeciesColumns(std::vector<std::string>& concentrations,
                                      std::vector<std::string>& massFluxes) const {
  concentrations.clear();
  massFluxes.clear();
  const EAttTable* table = GetWorkingTable();
  std::vector<std::string> chemicals;
  if (m_atts) m_atts->GetChemNames(chemicals);
  for (const std::string& chemical : chemicals) {
    if (table && table->HasColumn(attJoin(chemical, "conc."))) concentrations.push_back(attJoin(chemical, "conc."));
    if (table && table->HasColumn(attJoin(chemical, "mass flux"))) massFluxes.push_back(attJoin(chemical, "mass flux"));
  }
}

void CDlgFPropWS3D::FillTypeFilter() {
  TypeFilterCombo()->clear();
  const std::string kind = CurrentKind();
  const EAttTable* table = Table(kind);
  if (!table) return;
  if (kind == "Points" && table->HasColumn("Type")) AddTypesToFilter("Points");
  // Nodes have no list of their own: their "Flow bc" is a type of their arcs, so the arc types
  // serve.
  if (kind == "Nodes") AddTypesToFilter("Arcs flow");
  if (kind == "Arcs" || kind == "Polygons") {
    // Flow types come before transport types in the same list, each added only when its column
    // exists.
    if (table->HasColumn("Flow bc")) AddTypesToFilter(kind + " flow");
    if (table->HasColumn("Transport bc")) AddTypesToFilter(kind + " tran");
  }
}

void CDlgFPropWS3D::GetCellChoices(int column, std::vector<std::string>& options) {
  CDlgFPropMesh::GetCellChoices(column, options);
  std::string name;
  GetColumnName(name, column);
  AddTypeAndMaterialChoices(name, options);
}

std::string CDlgFPropWS3D::GetColumnHeading(int column) {
  std::string name;
  if (std::string own = OwnHeading(column, name); !own.empty()) return own;
  // Species names are known only at run time, so they are compared with the lists found for this
  // table before the fixed names are tried.
  std::vector<std::string> concentrations, massFluxes;
  GetSpeciesColumns(concentrations, massFluxes);
  for (const std::string& c : concentrations)
    if (name == c) return HeadingWithUnits(name, 20450);
  for (const std::string& m : massFluxes)
    if (name == m) return HeadingWithUnits(name, 20800);
  if (name == "Head") return HeadingWithUnits(name, 20000);
  if (name == "Flow rate") return HeadingWithUnits(name, 20200);
  if (name == "Flux rate") return HeadingWithUnits(name, 20100);
  return name;
}

// Takes a table row. The two groups exclude each other: a concentration type opens the
// concentrations and closes the mass fluxes, "spec. mass flux" does the opposite, and any other
// type closes both.
void CDlgFPropWS3D::ApplyTransportRule(int tableRow, const std::vector<std::string>& concentrations,
                                       const std::vector<std::string>& massFluxes) {
  const std::string type = RowText(tableRow, "Transport bc");
  const bool concentration = IsOneOf(type, {"spec. conc.", "variable conc."}), flux = type == "spec. mass flux";
  for (const std::string& c : concentrations) EnableByName(tableRow + FirstDataRow(), c, concentration);
  for (const std::string& m : massFluxes) EnableByName(tableRow + FirstDataRow(), m, flux);
}

void CDlgFPropWS3D::UpdateDependentCells() {
  const EAttTable* table = GetWorkingTable();
  if (!table) return;
  const std::string kind = CurrentKind();
  std::vector<std::string> concentrations, massFluxes;
  // Looked up once before the loop, as the columns are the same for all rows of the table.
  GetSpeciesColumns(concentrations, massFluxes);
  const int f = FirstDataRow();
  const bool flow = table->HasColumn("Flow bc"), transport = table->HasColumn("Transport bc");
  for (int t = 0; t < table->GetNumRows() && t + f < m_grid->GetRowCount(); ++t) {
    const int g = t + f;
    const bool pipe = RowTicked(t, "Conveyance pipe");
    // Points keep their type in "Type", the other kinds in "Flow bc".
    const std::string type = RowText(t, kind == "Points" ? "Type" : "Flow bc");
    if (kind == "Points") {
      if (table->HasColumn("Type")) {
        const bool well = IsOneOf(type, {"well", "well (super node)"});
        for (const char* column : {"Top scr.", "Bot. scr.", "Flow rate"}) EnableByName(g, column, well);
        for (const std::string& c : concentrations) EnableByName(g, c, well);
        // A conveyance pipe needs its name and its screen.
        EnableByName(g, "Pipe name", pipe);
        // Must come after the well rule, which has just closed the screen cells of a point that is
        // no well. An "obs. pt" with a conveyance pipe ends with "Top scr." and "Bot. scr." open
        // and "Flow rate" closed.
        if (pipe)
          for (const char* column : {"Top scr.", "Bot. scr."}) EnableByName(g, column, true);
      }
      if (table->HasColumn("Refine")) EnableByName(g, "Elem. size", RowTicked(t, "Refine"));
      // Points are finished here; the rules below are for nodes, arcs and polygons.
      continue;
    }
    EnableByName(g, "Pipe name", pipe);
    if (kind == "Nodes") {
      // The type belongs to the arcs and is closed here, but a head is entered node by node where
      // that type is a head type.
      EnableByName(g, "Flow bc", false);
      EnableByName(g, "Head", isHeadType(type));
    } else if (kind == "Arcs" && flow) {
      EnableByName(g, "Flux rate", IsOneOf(type, {"spec. flux", "variable flux"}));
      EnableByName(g, "Head", type == "variable flux");
    } else if (kind == "Polygons" && flow) {
      EnableByName(g, "Head", isHeadType(type));
      EnableByName(g, "Flux rate", IsOneOf(type, {"spec. flux", "variable flux", "variable flux coupled"}));
      EnableByName(g, "Depth", false);
    }
    // Independent of the flow rules above, so one row can have flow cells and species cells open
    // together.
    if ((kind == "Arcs" || kind == "Polygons") && transport) ApplyTransportRule(t, concentrations, massFluxes);
  }
  // Meshing options are set polygon by polygon.
  if (kind == "Polygons" && table->HasColumn("Mesh opts.") && f == 2) EnableByName(1, "Mesh opts.", false);
  m_grid->Refresh();
}

void CDlgFPropWS3D::ApplyTypeFilter() {
  const std::string kind = CurrentKind(), type = FilterType();
  std::vector<std::string> concentrations, massFluxes;
  GetSpeciesColumns(concentrations, massFluxes);
  if (!type.empty() && (kind == "Nodes" || kind == "Arcs" || kind == "Polygons")) {
    if (IsOneOf(type, {"spec. head", "equiv. head", "spec. flux", "variable flux", "variable flux coupled"})) {
      // A flow type was chosen, so everything about transport is hidden and the rows are compared
      // by "Flow bc".
      HideColumnsByName({"Transport bc"});
      HideColumnsByName(concentrations);
      HideColumnsByName(massFluxes);
      HideColumnsByName({IsOneOf(type, {"spec. head", "equiv. head"}) ? "Flux rate" : "Head"});
      HideRowsNotOfType("Flow bc", type);
    } else if (IsOneOf(type, {"spec. conc.", "variable conc.", "spec. mass flux"})) {
      HideColumnsByName({"Flow bc", "Flux rate", "Head"});
      // Of the species columns only the group the type uses stays: "spec. mass flux" hides the
      // concentrations, and the two concentration types hide the mass fluxes.
      HideColumnsByName(type == "spec. mass flux" ? concentrations : massFluxes);
      HideRowsNotOfType("Transport bc", type);
    }
  } else if (!type.empty() && kind == "Points") {
    if (type == "well") HideObservationColumns();
    if (type == "obs. pt") HideColumnsByName({"Flow rate", "Top scr.", "Bot. scr."});
    // kAnyType is not a value of "Type", so it must not be used to pick rows. For "well" both the
    // observation columns and the rows of other types are hidden.
    if (type != kAnyType) HideRowsNotOfType("Type", type);
  }
  // Runs for every kind and for an empty filter type too, so the base class filter is applied even
  // when nothing was hidden above.
  CDlgFPropMesh::ApplyTypeFilter();
  m_grid->Refresh();
}
