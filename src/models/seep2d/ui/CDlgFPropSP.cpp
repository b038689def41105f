/*
 * Adapts the mesh feature-properties dialog to SEEP2D coverages by overriding its hooks for type
 * filter, cell choices, headings and cell enabling. The type list stored for points at
 * construction feeds both the filter and the type cells. Installation ties the dialog to the model
 * name, which is how the map's command reaches it.
 */
#include "models/seep2d/ui/CDlgFPropSP.h"

#include "data/attributes/ui/AttSheet.h"
#include "data/materials/MaterialList.h"
#include "map/conmod/ui/FeatureProperties.h"
#include "uikit/ui/ComboBoxZELT.h"

CDlgFPropSP::CDlgFPropSP(coveragerec* coverage, QWidget* parent) : CDlgFPropMesh(coverage, parent) {
  StoreTypeList("Points");
}

void CDlgFPropSP::FillTypeFilter() {
  TypeFilterCombo()->clear();
  const EAttTable* table = Table(CurrentKind());
  if (CurrentKind() == "Points" && table && table->HasColumn("Type")) AddTypesToFilter("Points");
}

void CDlgFPropSP::GetCellChoices(int column, std::vector<std::string>& options) {
  options.clear();
  std::string name;
  GetColumnName(name, column);
  // The points' list serves the type cells of the other feature kinds too; without a stored list
  // the cell gets no choices.
  if (name == "Type" && TypeList("Points")) options = *TypeList("Points");
  if (name == "Material") mlGetMaterialNames(options);
}

std::string CDlgFPropSP::GetColumnHeading(int column) {
  std::string name;
  // A heading from the base class wins. The call also fills in name, which the tests after it
  // depend on.
  if (std::string own = OwnHeading(column, name); !own.empty()) return own;
  if (name == "Head" || name == "Elem. size") return HeadingWithUnits(name, 20000);
  if (name == "Flow Rate") return HeadingWithUnits(name, 20200);
  return name;
}

void CDlgFPropSP::UpdateDependentCells() {
  const EAttTable* table = GetWorkingTable();
  if (!table) return;
  const std::string kind = CurrentKind();
  const bool typed = table->HasColumn("Type");
  const int f = FirstDataRow();
  // Here t counts table rows and g grid rows: with two rows above the data, table row 0 is grid
  // row 2. Both limits are tested, so a grid with fewer rows than the table is not overrun.
  for (int t = 0; t < table->GetNumRows() && t + f < m_grid->GetRowCount(); ++t) {
    const int g = t + f;
    const std::string type = RowText(t, "Type");
    if (kind == "Points") {
      if (table->HasColumn("Refine")) EnableByName(g, "Elem. size", RowTicked(t, "Refine"));
      if (typed) {
        EnableByName(g, "Head", type == "head");
        EnableByName(g, "Flow Rate", type == "flow rate");
      }
    } else if (kind == "Nodes" && typed) {
      // A node's type can be seen but not edited here, while its head stays editable for type
      // "head".
      EnableByName(g, "Type", false);
      EnableByName(g, "Head", type == "head");
    } else if (kind == "Arcs" && typed) {
      EnableByName(g, "Flow Rate", type == "flow rate");
    }
  }
  // Meshing options are set polygon by polygon.
  if (kind == "Polygons" && table->HasColumn("Mesh opts.") && f == 2) EnableByName(1, "Mesh opts.", false);
  m_grid->Refresh();
}

bool fcEditSeep2dFeatureProps(coveragerec* coverage) {
  if (!coverage) return false;
  CDlgFPropSP dialog(coverage);
  return fcRunFeatureProperties(dialog, {"Points", "Nodes", "Arcs", "Polygons"});
}

void spInstallFeatureProperties() { fcSetModelAttributeTable("SEEP2D", fcEditSeep2dFeatureProps); }
