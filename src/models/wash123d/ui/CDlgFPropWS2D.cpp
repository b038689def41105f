/*
 * Ties the cells of an overland coverage's tables to each row's boundary type. The constructor
 * stores the type lists, which feed both the filter and the cell choices; UpdateDependentCells
 * then opens the cells a row's type uses, and ApplyTypeFilter hides the columns and rows that do
 * not concern the chosen type. The column holding the type is asked for through TypeColumnOf, so a
 * derived class can move it and keep the filter logic. Methods here take either a table row or a
 * grid row, and the two differ by FirstDataRow().
 */
#include "models/wash123d/ui/CDlgFPropWS2D.h"

#include <algorithm>

#include "base/Messages.h"
#include "base/units/Units.h"
#include "data/attributes/ui/AttSheet.h"
#include "data/materials/MaterialList.h"
#include "data/series/ui/DlgXYSeries.h"
#include "map/conmod/CovAtts.h"
#include "plots/series/XYSeries.h"
#include "uikit/sheet/CurveCell.h"
#include "uikit/ui/ComboBoxZELT.h"

namespace {

constexpr const char* DOWNSTREAM_FLUX = "downstream flux bndy";

}  // namespace

// Without 2D flow no list is stored, so TypeList finds none of these keys and the type cells get
// no choices from here.
CDlgFPropWS2D::CDlgFPropWS2D(coveragerec* coverage, QWidget* parent) : CDlgFPropMesh(coverage, parent) {
  if (!m_atts || !m_atts->Has2dFlow()) return;
  for (const char* key : {"Points flow", "Nodes flow", "Arcs flow", "Polygons flow"}) StoreTypeList(key);
}

std::string CDlgFPropWS2D::TypeColumnOf(const std::string& kind) const {
  return kind == "Points" ? "Type" : "Flow bc";
}

void CDlgFPropWS2D::FillTypeFilter() {
  TypeFilterCombo()->clear();
  const std::string kind = CurrentKind();
  // The keys of the stored lists are the kind followed by " flow", which is how the name for the
  // current table is formed below.
  const EAttTable* table = Table(kind);
  if (kind == "Points")
    AddTypesToFilter("Points flow");
  else if (table && table->HasColumn(TypeColumnOf(kind)))
    AddTypesToFilter(kind + " flow");
}

// Virtual TypeColumnOf decides which column the rows are read from, so this must name the same
// column as FillTypeFilter and ApplyTypeFilter.
int CDlgFPropWS2D::GetInitialTypeFilter() { return FilterIndexOfRowTypes({TypeColumnOf(CurrentKind())}); }

void CDlgFPropWS2D::GetCellChoices(int column, std::vector<std::string>& options) {
  CDlgFPropMesh::GetCellChoices(column, options);
  std::string name;
  GetColumnName(name, column);
  const std::string kind = CurrentKind();
  // Nodes are left out because their "Flow bc" is closed to editing in UpdateDependentCells.
  if ((name == "Flow bc" || name == "Type") && kind != "Nodes")
    if (const std::vector<std::string>* types = TypeList(kind + " flow"))
      options.insert(options.end(), types->begin(), types->end());
  // The names are appended in the order mlGetMaterialNames gives them. The 1D dialog stores a
  // material by its position, so the order must not be changed here.
  if (name == "Material") {
    std::vector<std::string> materials;
    mlGetMaterialNames(materials);
    options.insert(options.end(), materials.begin(), materials.end());
  }
}

// The first match decides, and a column with no unit case shows its plain name. The units follow
// the column's name alone, not the row's type.
std::string CDlgFPropWS2D::GetColumnHeading(int column) {
  std::string name;
  if (std::string own = OwnHeading(column, name); !own.empty()) return own;
  if (IsOneOf(name, {"Head", "Stage", "Depth"})) return HeadingWithUnits(name, 20000);
  if (IsOneOf(name, {"Flux rate", "ET rate"})) return HeadingWithUnits(name, 20100);
  if (name == "Flow rate") return HeadingWithUnits(name, 20200);
  if (name == "Flux") return HeadingWithUnits(name, 20150);
  return name;
}

void CDlgFPropWS2D::ApplyPipeRule(int tableRow) {
  // Expects a table row and adds the heading rows itself; passing a grid row would shift the rule
  // down to another feature.
  EnableByName(tableRow + FirstDataRow(), "Pipe name", RowTicked(tableRow, "Conveyance pipe"));
}

void CDlgFPropWS2D::UpdateDependentCells() {
  const EAttTable* table = GetWorkingTable();
  if (!table) return;
  const std::string kind = CurrentKind();
  const int f = FirstDataRow();
  // A table without its type column is left as it is, since nothing in its rows could decide the
  // cells.
  if (!table->HasColumn(TypeColumnOf(kind))) return;
  // Every dependent cell is set to open or closed on each pass, so a cell opened for an earlier
  // type closes again when the type changes.
  for (int t = 0; t < table->GetNumRows() && t + f < m_grid->GetRowCount(); ++t) {
    const int g = t + f;
    const std::string type = RowText(t, TypeColumnOf(kind));
    const bool stage = IsOneOf(type, {"spec. stage", "spec. stage tidal"});
    const bool depth = IsOneOf(type, {"spec. depth", "spec. depth tidal"});
    if (kind == "Points") {
      EnableByName(g, "Flow rate", type == "source/sink");
      EnableByName(g, "Stage", stage);
      EnableByName(g, "Depth", depth);
      if (table->HasColumn("Refine")) {
        EnableByName(g, "Elem. size", RowTicked(t, "Refine"));
        ApplyPipeRule(t);
      }
    } else if (kind == "Nodes") {
      EnableByName(g, "Flow bc", false);
      // A variable downstream boundary uses the stage cell as well, though its type is not one of
      // the two stage types.
      EnableByName(g, "Stage", stage || type == "downstream variable bndy");
      EnableByName(g, "Depth", depth);
      ApplyPipeRule(t);
    } else if (kind == "Arcs") {
      EnableByName(g, "Flux", IsOneOf(type, {"upstream flux bndy", DOWNSTREAM_FLUX, "downstream variable bndy"}));
      EnableByName(g, "Flow rate", type == "source/sink");
      ApplyPipeRule(t);
    } else if (kind == "Polygons") {
      EnableByName(g, "Flux rate", type == "rainfall");
      EnableByName(g, "ET rate", type == "et");
      EnableByName(g, "Stage", stage);
      EnableByName(g, "Depth", depth);
      EnableByName(g, "Flow rate", type == "source/sink");
      ApplyPipeRule(t);
    }
  }
  m_grid->Refresh();
}

// Only consulted once a type is chosen in the filter. An empty result hides nothing, which is also
// the answer for a type or kind without a case.
std::vector<std::string> CDlgFPropWS2D::ColumnsHiddenByType(const std::string& kind, const std::string& type) const {
  const bool stage = IsOneOf(type, {"spec. stage", "spec. stage tidal"});
  const bool depth = IsOneOf(type, {"spec. depth", "spec. depth tidal"});
  if (kind == "Points") {
    if (type == "source/sink") return {"Stage", "Depth"};
    if (stage) return {"Flux rate", "Depth"};
    if (depth) return {"Flux rate", "Stage"};
  } else if (kind == "Nodes") {
    if (stage || type == "downstream variable bndy") return {"Depth"};
    if (depth) return {"Stage"};
    if (IsOneOf(type, {"upstream flux bndy", DOWNSTREAM_FLUX, "discharge x-sect."})) return {"Depth", "Stage"};
  } else if (kind == "Arcs") {
    if (stage || depth || type == "discharge x-sect.") return {"Flux rate"};
  } else if (kind == "Polygons") {
    // Each polygon type keeps the one value column it uses: "et" hides four of the five and leaves
    // "ET rate", while "source/sink" leaves "Flow rate".
    if (type == "rainfall") return {"Stage", "Depth", "ET rate", "Flow rate"};
    if (type == "et") return {"Flux rate", "Stage", "Depth", "Flow rate"};
    if (stage) return {"Flux rate", "Depth", "ET rate", "Flow rate"};
    if (depth) return {"Flux rate", "Stage", "ET rate", "Flow rate"};
    if (type == "source/sink") return {"Flux rate", "Stage", "Depth", "ET rate"};
  }
  return {};
}

void CDlgFPropWS2D::ApplyTypeFilter() {
  const std::string kind = CurrentKind(), type = FilterType(), column = TypeColumnOf(kind);
  const EAttTable* table = GetWorkingTable();
  // An empty filter type or a table without the type column skips the hiding, but the base class
  // filter and the refresh still run.
  if (!type.empty() && table && table->HasColumn(column)) {
    HideColumnsByName(ColumnsHiddenByType(kind, type));
    // kAnyType is a choice of the filter and not a type a row can hold, so comparing rows with it
    // would hide them all.
    if (type != kAnyType) HideRowsNotOfType(column, type);
  }
  CDlgFPropMesh::ApplyTypeFilter();
  m_grid->Refresh();
}

// Axis titles are a single line, while column headings may contain line breaks; each break becomes
// a blank.
std::string CDlgFPropWS2D::FlatHeading(int column) {
  std::string title = GetColumnHeading(column);
  std::replace(title.begin(), title.end(), '\n', ' ');
  return title;
}

bool CDlgFPropWS2D::EditCurveAgainst(int& id, const std::string& xTitle, const std::string& yTitle) {
  // The editor gets the address of the caller's id, so a series chosen or made there can come back
  // through it. Any result other than 1 counts as not accepted.
  return xyEditSeries(XY_NO_LIST, &id, 0, xTitle, yTitle, -1, nullptr, nullptr) == 1;
}

bool CDlgFPropWS2D::EditXYSeries(int& id, int column, int tableRow) {
  std::string name;
  GetColumnName(name, column);
  // The downstream boundaries take a rating curve: flux against depth.
  if (name == "Flux" && IsOneOf(RowText(tableRow, "Flow bc"), {DOWNSTREAM_FLUX, "downstream variable bndy"})) {
    std::string length;
    gnFormatLengthUnits(length);
    return EditCurveAgainst(id, "Depth (" + length + ")", FlatHeading(column));
  }
  return CDlgFPropMesh::EditXYSeries(id, column, tableRow);
}

void CDlgFPropWS2D::OnCellChanged(int row, int column) {
  CDlgFPropMesh::OnCellChanged(row, column);
  EAttTable* table = GetWorkingTable();
  const std::string kind = CurrentKind();
  // The table's column index is also used as the grid's column in curveCell, so both must keep the
  // same column order.
  const int flux = table ? table->GetColumnIndex("Flux") : -1;
  if (!table || kind == "Arcs" || flux < 0) return;
  std::string name;
  GetColumnName(name, column);
  const int f = FirstDataRow();
  // Gives null where the grid cell is not a constant-or-curve cell, so each use tests the result
  // first.
  const auto curveCell = [this, flux](int g) { return dynamic_cast<CGridCellFltXYCrv*>(m_grid->GetCell(g, flux)); };
  // A downstream flux boundary needs its curve: it gets one when the type is given.
  if (name == "Flow bc") {
    for (int t = 0; t < table->GetNumRows(); ++t) {
      CGridCellFltXYCrv* cell = curveCell(t + f);
      // Cells already in curve mode are passed over, so running through all rows again after a
      // later edit leaves them alone.
      if (RowText(t, "Flow bc") != DOWNSTREAM_FLUX || !cell || cell->GetMode() != CURVE_CONSTANT) continue;
      cell->SetMode(CURVE_TRANSIENT);
      int series = -1;
      // -1 means the row has no series yet. Only then is one made, with the single point (0, 0),
      // so an existing curve is never replaced.
      if (table->GetIntValueByName(t, "Flux TS", series) && series == -1) {
        series = xyNewSeries(XY_NO_LIST, std::vector<double>{0.0}, std::vector<double>{0.0}, "flux");
        NoteSeriesMade(series);
        table->SetIntValueByName(t, "Flux TS", series);
      }
    }
  } else if (name == "Flux" && !IsAllEdit(row) && RowText(row - f, "Flow bc") == DOWNSTREAM_FLUX) {
    if (CGridCellFltXYCrv* cell = curveCell(row); cell && cell->GetMode() == CURVE_CONSTANT) {
      utMessage(MSG_WARNING, "You must specify a curve for this type of BC.");
      cell->SetMode(CURVE_TRANSIENT);
    }
  }
  m_grid->Refresh();
}
