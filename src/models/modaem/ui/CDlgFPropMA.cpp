/*
 * Adapts the general feature table to MODAEM by overriding its hooks. The rules for cells, columns
 * and headings come from the aem functions, asked with the current kind of feature and, for cells
 * and columns, the type name. Table rows and grid rows differ by FirstDataRow(), so each method
 * that touches both converts between them.
 */
#include "models/modaem/ui/CDlgFPropMA.h"

#include <set>

#include "data/attributes/ui/AttSheet.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/conmod/ui/FeatureProperties.h"
#include "models/modaem/AemFeatureTableRules.h"
#include "uikit/ui/ComboBoxZELT.h"

CDlgFPropMA::CDlgFPropMA(coveragerec* coverage, QWidget* parent) : CDlgFProp(coverage, parent) {
  // Without attributes m_types stays empty, and FillTypeFilter then leaves the combo box empty.
  if (!m_atts) return;
  for (const char* kind : {"Points", "Arcs"}) m_atts->GetFeatureTypes(m_types[kind], kind);
}

CDlgFPropMA::~CDlgFPropMA() = default;

std::string CDlgFPropMA::CurrentKind() const {
  std::string kind;
  GetCurrentFeatureType(kind);
  return kind;
}

void CDlgFPropMA::UpdateDependentCells() {
  const EAttTable* table = GetWorkingTable();
  if (!table) return;
  const std::string kind = CurrentKind();
  const int f = FirstDataRow();
  // Table row t is grid row t + f: with f = 2, table row 0 is grid row 2. The second test stops at
  // the grid's end if it has fewer rows.
  for (int t = 0; t < table->GetNumRows() && t + f < m_grid->GetRowCount(); ++t) {
    const auto ticked = [table, t](const std::string& column) {
      int value = 0;
      // A column the table lacks counts as not ticked.
      return table->GetIntValueByName(t, column, value) && value != 0;
    };
    for (const auto& [column, on] : aemRowCellStates(kind, CDlgFProp::TypeOfRow(*table, t), ticked))
      if (const int c = table->GetColumnIndex(column); c >= 0) EnableCell(t + f, c, on);
  }
  if (kind == "Arc Groups") TypeFilterCombo()->setEnabled(false);
  m_grid->Refresh();
}

void CDlgFPropMA::GetCellChoices(int column, std::vector<std::string>& options) {
  options.clear();
  std::string name;
  GetColumnName(name, column);
  const std::string kind = CurrentKind();
  if (name != CDlgFProp::kTypeColumn || (kind != "Points" && kind != "Arcs")) return;
  options = m_types[kind];
}

void CDlgFPropMA::OnCellChanged(int row, int column) {
  CDlgFProp::OnCellChanged(row, column);
  EAttTable* table = GetWorkingTable();
  const int first = FirstDataRow();
  if (!table) return;
  // A type that cannot use a box clears it, on the edited row or on every row the All row reached.
  for (int t = 0; t < table->GetNumRows(); ++t) {
    // An edit at or below the first data row concerns that row alone; one above it lets the loop
    // visit every row.
    if (row >= first && t != row - first) continue;
    const std::string cleared = aemBoxClearedByType(CurrentKind(), CDlgFProp::TypeOfRow(*table, t));
    int ticked = 0;
    if (cleared.empty() || !table->GetIntValueByName(t, cleared, ticked) || ticked == 0) continue;
    table->SetIntValueByName(t, cleared, 0);
    FillRow(*table, t, first);
  }
  // The cell states depend on which boxes are ticked, so they are updated after the clearing.
  UpdateCellStates();
}

void CDlgFPropMA::FillTypeFilter() {
  CComboBoxZELT* combo = TypeFilterCombo();
  combo->clear();
  const std::string kind = CurrentKind();
  const auto types = m_types.find(kind == "Nodes" ? "Arcs" : kind);
  if (types == m_types.end()) return;
  // The entry for any type must come first, because GetInitialTypeFilter returns 0 for it. A list
  // that starts with CONMOD_NONE supplies it itself in the loop below, so adding it here would
  // show it twice.
  if (types->second.empty() || types->second.front() != CONMOD_NONE) combo->AddString(kAemAnyType);
  for (const std::string& type : types->second)
    combo->AddString(QString::fromStdString(type == CONMOD_NONE ? kAemAnyType : type));
}

// Preselects a type when all the rows considered share it, and otherwise index 0: three rows of
// one type select that type, a second type among them gives 0. With the second entry of the show
// box chosen, only selected rows count, and a row past the end of the flags is taken as not
// selected.
int CDlgFPropMA::GetInitialTypeFilter() {
  const std::string kind = CurrentKind();
  const EAttTable* table = Table(kind);
  if (!table || !table->HasColumn(CDlgFProp::kTypeColumn)) return 0;
  const std::vector<int>* selected = ShowCombo()->currentIndex() == 1 ? SelectionFlags(kind) : nullptr;
  std::set<std::string> types;
  std::string first;
  for (int r = 0; r < table->GetNumRows(); ++r) {
    if (selected && (r >= static_cast<int>(selected->size()) || !(*selected)[static_cast<std::size_t>(r)])) continue;
    if (types.empty()) first = CDlgFProp::TypeOfRow(*table, r);
    types.insert(CDlgFProp::TypeOfRow(*table, r));
  }
  if (types.size() >= 2) return 0;
  const int found = TypeFilterCombo()->findText(QString::fromStdString(first));
  return found < 0 ? 0 : found;
}

std::string CDlgFPropMA::GetColumnHeading(int column) {
  std::string name;
  GetColumnName(name, column);
  const std::string header = aemColumnHeading(name);
  // A heading equal to the column name means there is no special one, so the base class supplies
  // it.
  return header == name ? CDlgFProp::GetColumnHeading(column) : header;
}

// Hides the columns the chosen type does not use and then, by a height of 0, the rows of other
// types. An empty combo box or the entry for any type hides nothing here; the base class applies
// its own filter in either case.
void CDlgFPropMA::ApplyTypeFilter() {
  const EAttTable* table = GetWorkingTable();
  const std::string type = TypeFilterCombo()->currentText().toStdString();
  if (table && !type.empty() && type != kAemAnyType) {
    for (const std::string& name : aemColumnsHiddenByType(CurrentKind(), type))
      if (const int c = table->GetColumnIndex(name); c >= 0) HideColumn(c);
    const int f = FirstDataRow();
    if (table->HasColumn(CDlgFProp::kTypeColumn))
      for (int t = 0; t < table->GetNumRows() && t + f < m_grid->GetRowCount(); ++t)
        if (m_grid->rowHeight(t + f) > 0 && CDlgFProp::TypeOfRow(*table, t) != type) m_grid->setRowHeight(t + f, 0);
  }
  CDlgFProp::ApplyTypeFilter();
  m_grid->Refresh();
}

bool aemOpenFeatureProperties(coveragerec* coverage) {
  if (!coverage || !fcGetCoverageAtts(coverage)) return false;
  CDlgFPropMA dialog(coverage);
  return fcRunFeatureProperties(dialog, {"Points", "Nodes", "Arcs", "Arc Groups", "Polygons"});
}

void aemInstallFeatureProperties() { fcSetModelAttributeTable("MODAEM", aemOpenFeatureProperties); }
