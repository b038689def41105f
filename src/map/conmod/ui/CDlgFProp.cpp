/*
 * Shows the attribute tables of one coverage in a grid, one feature type at a time, and carries
 * the edits back to the coverage on OK. AddFeatureType takes a working copy of each stored table;
 * the grid shows the copy of the current type, and StoreTables copies the tables back. Table row t
 * sits at grid row t + FirstDataRow(), and the point table has one more grid row at the end for a
 * new point. Selection flags run parallel to the table rows and drive the Show filter. Rows and
 * columns are hidden by a height or width of zero, so each rebuild of the grid has to be followed
 * by ApplyVisibility. Tables must be added before CollectSelections, and that must run before the
 * dialog initialises, because the opening type is picked from the flags.
 */
#include "map/conmod/ui/CDlgFProp.h"

#include <QCheckBox>
#include <QLabel>
#include <algorithm>
#include <tuple>

#include "base/Messages.h"
#include "base/io/TokenReader.h"
#include "base/text/FormatReal.h"
#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "data/materials/MaterialList.h"
#include "data/attributes/ui/AttSheet.h"
#include "edit/selection/MapSelections.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/conmod/ObservationValues.h"
#include "map/display/MapDisplaySettings.h"
#include "map/edit/FeaturePointFeedback.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "map/topology/FeatureDeletion.h"
#include "plots/series/XYSeries.h"
#include "uikit/sheet/CurveCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// Marks a computed value that has no result; its cell is shown blank. It is compared with ==, so
// it has to be stored as it is and not reached by arithmetic.
constexpr double NOT_COMPUTED = -9999999.0;
// Height for the new-point row when no restored data row supplies one.
constexpr int STANDARD_ROW_HEIGHT = 20;
// These names are the combo box texts and also the keys of m_tables and m_selectionFlags.
// selectedRowFlags compares their lower-case forms, so a changed spelling has to be changed there
// too.
constexpr const char* POINTS = "Points";
constexpr const char* NODES = "Nodes";
constexpr const char* ARCS = "Arcs";
constexpr const char* ARC_GROUPS = "Arc Groups";
constexpr const char* POLYGONS = "Polygons";
// The map module's tools that choose the feature type the dialog opens on.
enum {
  TOOL_SELECT_POINTS = 35328,
  TOOL_SELECT_ARCS = 35330,
  TOOL_CREATE_POINT = 35331,
  TOOL_CREATE_ARC = 35333,
  TOOL_SELECT_ARC_GROUPS = 35334,
  TOOL_SELECT_POLYGONS = 35335
};

constexpr int FPROP_WIDTH = 600, FPROP_HEIGHT = 400, FPROP_MARGIN = 7;

// The static inside the function is built at first use, so routines can be registered from any
// start-up code whatever the order of initialisation.
CalibrationTargetRoutines& targetRoutines() {
  static CalibrationTargetRoutines routines;
  return routines;
}

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// "Nodes" gives -1 like an unknown name: nodes have no stored table of their own and are derived
// from the arc table.
int kindOf(const std::string& type) {
  if (type == POINTS) return FK_POINT;
  if (type == ARCS) return FK_ARC;
  if (type == ARC_GROUPS) return FK_ARCGROUP;
  if (type == POLYGONS) return FK_POLYGON;
  return -1;
}

std::string lower(std::string text) {
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
  // plain char can hold.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// A point made in the dialog goes to the end of the list, so that new points follow in row order.
void moveToEnd(fpointlist& list, fpointrec* point) {
  // Without a successor the point is already last, and the code below relies on point->next being
  // set.
  if (!point->next) return;
  if (point->prev)
    point->prev->next = point->next;
  else
    list.head = point->next;
  point->next->prev = point->prev;
  // The point is unlinked by now, so the walk from the head ends at the last of the other points.
  // The list's count needs no change, since the point only moves.
  fpointrec* last = list.head;
  while (last->next) last = last->next;
  last->next = point;
  point->prev = last;
  point->next = nullptr;
}

// 1 for each row of the node table whose node is selected; empty when none is.
std::vector<int> GetNodeSelectionFlags(const EAttTable& nodes) {
  std::vector<seFeatureRef> selected;
  seGetSelectedFeaturePoints(selected, SE_FEATURE_NODES);
  std::vector<int> flags(nodes.GetNumRows(), 0);
  bool any = false;
  for (int r = 0; r < nodes.GetNumRows(); ++r) {
    int id = 0;
    // A row without a readable id keeps its 0, so the flags stay parallel to the table rows.
    if (!nodes.GetIntValueByName(r, ATT_ID_COLUMN, id)) continue;
    const bool chosen =
        std::any_of(selected.begin(), selected.end(), [id](const seFeatureRef& ref) { return ref.id == id; });
    flags[r] = chosen ? 1 : 0;
    any = any || chosen;
  }
  // An empty vector stands for "nothing selected"; a vector of zeros would make the Show filter
  // available and hide every row.
  if (!any) flags.clear();
  return flags;
}

}  // namespace

void fcSetCalibrationTargetRoutines(CalibrationTargetRoutines routines) { targetRoutines() = std::move(routines); }

// The base dialog starts with a null table; OnInitDialog sets the working table once the feature
// type has been chosen.
CDlgFProp::CDlgFProp(coveragerec* coverage, QWidget* parent)
    : CDlgTable(nullptr, IDD_FEATURE_PROPERTIES, parent),
      m_coverage(coverage),
      m_atts(fcGetCoverageAtts(coverage)),
      m_featureType(new CComboBoxZELT(IDC_FPROP_FEATURE_TYPE, this)),
      m_show(new CComboBoxZELT(IDC_FPROP_SHOW, this)),
      m_typeFilter(new CComboBoxZELT(IDC_FPROP_TYPE_FILTER, this)),
      m_addPoint(new CButtonZELT("Add Point", IDC_FPROP_ADD_POINT, this)),
      m_deletePoint(new CButtonZELT("Delete Point", IDC_FPROP_DELETE_POINT, this)),
      m_coordinates(new QCheckBox("Show point coordinates", this)) {
  setWindowTitle("Properties");
  m_nFlags |= 0x1;
  setKitControlId(m_coordinates, IDC_FPROP_COORDINATES);
  resize(FPROP_WIDTH, FPROP_HEIGHT);
  (new QLabel("Feature type:", this))->setGeometry(FPROP_MARGIN, 10, 85, 20);
  m_featureType->setGeometry(95, 8, 120, 22);
  (new QLabel("Show:", this))->setGeometry(225, 10, 40, 20);
  m_show->setGeometry(265, 8, 90, 22);
  (new QLabel("BC type:", this))->setGeometry(365, 10, 55, 20);
  m_typeFilter->setGeometry(420, 8, 170, 22);
  m_coordinates->setGeometry(FPROP_MARGIN, 36, 250, 22);
  const int buttonTop = FPROP_HEIGHT - FPROP_MARGIN - 24;
  // The grid ends 8 pixels above the point buttons. With a height of 400, buttonTop is 369, the
  // grid runs from 64 for 267 pixels to 331, and the buttons start at 339.
  m_grid->setGeometry(FPROP_MARGIN, 64, FPROP_WIDTH - 2 * FPROP_MARGIN, buttonTop - 72 - 30);
  m_addPoint->setGeometry(FPROP_MARGIN, buttonTop - 30, 90, 24);
  m_deletePoint->setGeometry(FPROP_MARGIN + 96, buttonTop - 30, 90, 24);
  m_help->setGeometry(FPROP_MARGIN, buttonTop, 58, 24);
  m_cancel->setGeometry(FPROP_WIDTH - FPROP_MARGIN - 58, buttonTop, 58, 24);
  m_ok->setGeometry(m_cancel->x() - FPROP_MARGIN - 58, buttonTop, 58, 24);
  // The activated signal comes from the user's choice only, so the setCurrentIndex calls in this
  // class do not re-enter these handlers. The same holds for clicked and setChecked on the check
  // box.
  QObject::connect(m_featureType, &QComboBox::activated, this, [this] { OnFeatureTypeChange(); });
  for (CComboBoxZELT* filter : {m_show, m_typeFilter})
    QObject::connect(filter, &QComboBox::activated, this, [this] {
      ApplyVisibility();
      UpdateCellStates();
    });
  QObject::connect(m_addPoint, &QPushButton::clicked, this, [this] { AddPoint(); });
  QObject::connect(m_deletePoint, &QPushButton::clicked, this, [this] { DeletePoints(); });
  QObject::connect(m_coordinates, &QCheckBox::clicked, this, [this] { ApplyCoordinateToggle(); });
}

// Null for a type that was never added; callers test for it.
EAttTable* CDlgFProp::Table(const std::string& type) {
  const auto found = m_tables.find(type);
  return found == m_tables.end() ? nullptr : &found->second;
}

void CDlgFProp::AddFeatureType(const std::string& name) {
  m_featureTypes.push_back(name);
  // The entry is made even without an attribute set, so the type is still offered, with an empty
  // table.
  EAttTable& table = m_tables[name];
  if (!m_atts) return;
  if (name == POINTS) {
    // Points come with their coordinates joined in as columns. StoreTables takes these out again
    // before the table is stored.
    m_atts->GetPointTableWithCoordinates(table);
  } else if (const int kind = kindOf(name); kind >= 0) {
    // This is a copy, so edits stay in the dialog until StoreTables runs. "Nodes" has no kind and
    // stays empty here until BuildNodeView fills it.
    if (const EAttTable* stored = m_atts->GetTable(kind)) table = *stored;
  }
}

// ------------------------------------------------------------------------------------------------
// Selections

// Per row of the stored table of the kind the type names, 1 where the row's feature is selected;
// empty when none is (and for "Nodes", whose rows the node view builds).
static void selectedRowFlags(const ECovAtts& atts, const coveragerec* coverage, const std::string& type,
                             std::vector<int>& flags) {
  flags.clear();
  const std::string name = lower(type);
  const int kind = name == "points"       ? FK_POINT
                   : name == "arcs"       ? FK_ARC
                   : name == "arc groups" ? FK_ARCGROUP
                   : name == "polygons"   ? FK_POLYGON
                                          : -1;
  const EAttTable* table = atts.GetTable(kind);
  if (!coverage || !table) return;
  std::vector<int> ids;
  if (kind == FK_POINT) {
    // Points are asked one by one whether they are selected, while the other kinds fetch a ready
    // list of selected ids.
    for (const fpointrec* p = coverage->points.head; p; p = p->next)
      if (p->info && seIsFeatureSelected(seFeatureKind::Point, p->info->id)) ids.push_back(p->info->id);
    flags.assign(coverage->points.count, 0);
  } else if (kind == FK_ARC) {
    ids = seGetSelectedFeatureArcs();
    flags.assign(coverage->arcs.count, 0);
  } else if (kind == FK_ARCGROUP) {
    ids = seGetSelectedFeatureArcGroups();
    flags.assign(coverage->arcGroups.count, 0);
  } else {
    ids = seGetSelectedFeaturePolys();
    // There is one flag fewer than the polygon count, and never a negative size: a count of 5
    // gives 4 flags, a count of 0 gives none.
    flags.assign(std::max(coverage->polygons.count - 1, 0), 0);
  }
  bool any = false;
  for (int id : ids) {
    const int row = table->FindRowById(id);
    // The flags are sized by the coverage's feature count, but the row comes from the table. Ids
    // without a row, or with a row past the end of the flags, are passed over.
    if (row < 0 || row >= static_cast<int>(flags.size())) continue;
    flags[row] = 1;
    any = true;
  }
  if (!any) flags.clear();
}

// Null means that no feature of the type is selected, since empty flag vectors are not stored.
const std::vector<int>* CDlgFProp::SelectionFlags(const std::string& type) const {
  const auto found = m_selectionFlags.find(type);
  return found == m_selectionFlags.end() ? nullptr : &found->second;
}

// Replaces each polygon's material id by its position in the material list, for as long as the
// table is being edited. Running it twice without MaterialPositionsToIds in between would read
// positions as ids.
void CDlgFProp::MaterialIdsToPositions() {
  EAttTable* polygons = Table(POLYGONS);
  const int material = polygons ? polygons->GetColumnIndex("Material") : -1;
  // A missing polygon table or Material column gives -1, which also keeps the loop from touching a
  // null table.
  for (int r = 0; material >= 0 && r < polygons->GetNumRows(); ++r) {
    int id = 0;
    polygons->GetIntValue(r, material, id);
    const int index = mlGetMaterialIndex(id);
    // An id that is not in the list becomes position 0, so it comes back from
    // MaterialPositionsToIds as the id of the first material.
    polygons->SetIntValue(r, material, index < 0 || index >= mlGetNumMaterials() ? 0 : index);
  }
}

void CDlgFProp::MaterialPositionsToIds() {
  EAttTable* polygons = Table(POLYGONS);
  const int material = polygons ? polygons->GetColumnIndex("Material") : -1;
  for (int r = 0; material >= 0 && r < polygons->GetNumRows(); ++r) {
    int index = 0;
    polygons->GetIntValue(r, material, index);
    // A position outside the list falls back to the first material. With 3 materials, position 2
    // is kept and position 3 becomes 0.
    polygons->SetIntValue(r, material, mlGetMaterialId(index < 0 || index >= mlGetNumMaterials() ? 0 : index));
  }
}

void CDlgFProp::CollectSelections() {
  if (!m_atts) return;
  for (const auto& [type, table] : m_tables) {
    std::vector<int> flags;
    selectedRowFlags(*m_atts, m_coverage, type, flags);
    if (!flags.empty()) m_selectionFlags[type] = flags;
  }
  // Done after the loop, because building the node view can add an entry to the map being walked.
  if (m_tables.count(ARCS)) BuildNodeView();
}

void CDlgFProp::BuildNodeView() {
  EAttTable* arcs = Table(ARCS);
  if (!m_atts || !arcs) return;
  EAttTable& nodes = m_tables[NODES];
  // The nodes are derived from the dialog's copy of the arc table, not the stored one, so arc
  // edits not yet confirmed show up in them.
  m_atts->BuildNodeTable(nodes, *arcs);
  // Like the other kinds, nodes have flags only while one of them is selected.
  const std::vector<int> flags = GetNodeSelectionFlags(nodes);
  if (flags.empty())
    m_selectionFlags.erase(NODES);
  else
    m_selectionFlags[NODES] = flags;
}

// ------------------------------------------------------------------------------------------------
// Start-up and the feature type

bool CDlgFProp::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  m_featureType->clear();
  for (const std::string& type : m_featureTypes) m_featureType->AddString(QString::fromStdString(type));
  m_show->clear();
  m_show->AddString("All");
  m_show->AddString("Selected");
  // The type comes first: it decides the current table and whether there is a new-point row, and
  // the steps below depend on both.
  ChooseInitialFeatureType();
  FillTypeFilter();
  m_typeFilter->setCurrentIndex(GetInitialTypeFilter());
  m_currentType = m_featureType->currentText().toStdString();
  // Computed and residual values have to be in the table before FillRows copies it into the grid.
  UpdateObservationValues();
  if (EAttTable* table = Table(m_currentType)) SetWorkingTable(table);
  BuildColumns();
  FillRows();
  // Coordinates start out shown only in a narrow table: 7 grid columns tick the box, 8 do not.
  // ApplyVisibility reads the box, so it is set first.
  m_coordinates->setChecked(m_grid->GetColumnCount() < 8);
  ApplyVisibility();
  AutoSizeColumns();
  UpdateCellStates();
  return true;
}

void CDlgFProp::OnResize(int dx, int dy) {
  // The point buttons move by the change in height and so keep their distance from the lower edge.
  MoveControl(m_addPoint, 0, dy, 0, 0);
  MoveControl(m_deletePoint, 0, dy, 0, 0);
  CDlgTable::OnResize(dx, dy);
}

void CDlgFProp::ChooseInitialFeatureType() {
  // Gives -1 for a type that is not in the combo box.
  const auto offered = [this](const char* type) { return m_featureType->findText(type); };
  int toolType = -1;
  switch (tnGetCurrentTool()) {
    case TOOL_SELECT_POINTS:
    // When the dialog offers no points, the point tools open the node table instead.
    case TOOL_CREATE_POINT: toolType = offered(POINTS) >= 0 ? offered(POINTS) : offered(NODES); break;
    case TOOL_SELECT_ARCS:
    case TOOL_CREATE_ARC: toolType = offered(ARCS); break;
    case TOOL_SELECT_ARC_GROUPS: toolType = offered(ARC_GROUPS); break;
    case TOOL_SELECT_POLYGONS: toolType = offered(POLYGONS); break;
    default: break;
  }
  // An index of -1, for no tool type, counts as not selected, so the search below takes over.
  const auto selected = [this](int i) { return i >= 0 && m_selectionFlags.count(m_featureType->itemText(i).toStdString()); };
  // The table opens on the selected features: of the tool's type when it has a selection, else the first
  // type that has one; without a selection on the tool's type with all rows.
  int chosen = selected(toolType) ? toolType : -1;
  // The loop stops at the first hit and does not run at all if the tool's type already has a
  // selection.
  for (int i = 0; i < m_featureType->count() && chosen < 0; ++i)
    if (selected(i)) chosen = i;
  if (chosen >= 0) {
    // Index 1 is "Selected" and 0 is "All", in the order in which OnInitDialog adds them.
    m_show->setCurrentIndex(1);
  } else {
    m_show->setCurrentIndex(0);
    // With no matching tool, toolType is -1 and the first type in the list is opened.
    chosen = std::max(toolType, 0);
  }
  m_featureType->setCurrentIndex(chosen);
  m_pointRows = m_featureType->currentText() == POINTS;
  SetNewRow(m_pointRows);
}

void CDlgFProp::GetCurrentFeatureType(std::string& type) const { type = m_featureType->currentText().toStdString(); }

void CDlgFProp::ShowCurrentTable() {
  // A type the dialog does not offer shows an empty table.
  SetWorkingTable(&m_tables[m_currentType]);
  // Columns and rows are built from the working table, so it has to be set before these two calls.
  BuildColumns();
  FillRows();
  FillTypeFilter();
  m_typeFilter->setCurrentIndex(GetInitialTypeFilter());
  UpdateCellStates();
  ApplyVisibility();
  AutoSizeColumns();
}

void CDlgFProp::OnFeatureTypeChange() {
  const std::string type = m_featureType->currentText().toStdString();
  // The combo box also signals when the user picks the same entry again. Returning here avoids a
  // needless rebuild of the table.
  if (type == m_currentType) return;
  // This reads the mode from the grid cells, so it has to run while the grid still shows the table
  // being left.
  if (EAttTable* leaving = Table(m_currentType)) ClearConstantModeSeries(*leaving);
  m_currentType = type;
  m_pointRows = false;
  // The node table is rebuilt from the arcs before the store below. The other way round, older
  // node values would be written over fresh arc edits.
  if (type == NODES && m_tables.count(ARCS)) BuildNodeView();
  if (type == POINTS) m_pointRows = true;
  SetNewRow(m_pointRows);
  // Node edits are kept in the arc table; the next BuildNodeView starts from there, and edits not
  // stored by then would be lost.
  if (m_atts && Table(ARCS) && Table(NODES)) m_atts->StoreNodeTable(*Table(ARCS), *Table(NODES));
  ShowCurrentTable();
}

// ------------------------------------------------------------------------------------------------
// Columns, titles and formats

void CDlgFProp::OnColumnsBuilt() {
  // Only notes which columns to hide; ApplyVisibility sets their width to zero.
  m_hiddenColumns.clear();
  const EAttTable* table = GetWorkingTable();
  for (int c = 0; c + 1 < table->GetNumColumns(); ++c) {
    const std::string name = table->GetColumnName(c);
    // A value column can be followed by companions with the same name plus " TS" and " TIN". For
    // "Head", "Head TS" and "Head TIN" at 3, 4 and 5, columns 4 and 5 are hidden and 3 stays.
    if (table->GetColumnName(c + 1) != name + " TS") continue;
    m_hiddenColumns.insert(c + 1);
    if (c + 2 < table->GetNumColumns() && table->GetColumnName(c + 2) == name + " TIN") m_hiddenColumns.insert(c + 2);
  }
  if (m_currentType == POINTS && m_atts) {
    std::string measure;
    for (int k = 0; k < m_atts->GetNumObservationTypes(); ++k) {
      bool series = false;
      // A measure that is a series hides its computed and residual columns; single-valued measures
      // keep theirs.
      if (!m_atts->GetObsMeasureName(k, measure) || !m_atts->IsObsMeasureSeries(k, series) || !series) continue;
      for (const char* result : {"Computed ", "Residual "}) {
        const int column = table->GetColumnIndex(result + measure);
        if (column >= 0) m_hiddenColumns.insert(column);
      }
    }
  }
  // The id column stays in place when the grid is scrolled sideways, but only if it comes first in
  // the table.
  if (table->GetNumColumns() > 0 && table->GetColumnName(0) == ATT_ID_COLUMN) m_grid->SetFixedColumnCount(1);
}

bool CDlgFProp::IsObservationColumn(const std::string& name) const {
  if (!m_atts) return false;
  AttColumns columns;
  m_atts->AddObservationPointColumns(columns);
  return std::any_of(columns.begin(), columns.end(), [&](const EAttColumn& c) { return c.GetName() == name; });
}

void CDlgFProp::GetColumnName(std::string& name, int column) {
  const EAttTable* table = Table(m_currentType);
  name = table ? table->GetColumnName(column) : std::string();
}

// Observation titles are split over two lines. "Obs. Head conf(%)" breaks before "conf(%)";
// "Computed Head" has none of the three words and breaks at its first blank. Other titles, and all
// titles of other feature types, stay as they are.
std::string CDlgFProp::GetColumnHeading(int column) {
  std::string header;
  GetColumnName(header, column);
  if (m_currentType != POINTS || !IsObservationColumn(header)) return header;
  for (const char* word : {"interval", "conf(%)", "std. dev"}) {
    if (const auto at = header.find(word); at != std::string::npos) {
      header.insert(at, "\n");
      return header;
    }
  }
  if (const auto blank = header.find(' '); blank != std::string::npos) header.insert(blank, "\n");
  return header;
}

void CDlgFProp::GetCellChoices(int, std::vector<std::string>& choices) { choices.clear(); }

void CDlgFProp::FormatDoubleCell(const EAttTable& table, int row, int column, std::string& text) {
  const std::string name = table.GetColumnName(column);
  double value = 0.0;
  if (contains(name, "Computed") && table.GetDoubleValue(row, column, value) && value == NOT_COMPUTED) {
    text.clear();
    return;
  }
  // A residual without a computed value is meaningless, so it is blanked as well. The test looks
  // at the column directly to the left, so each residual column has to follow its computed column.
  if (contains(name, "Residual") && !contains(name, "Computed") && column > 0 &&
      table.GetDoubleValue(row, column - 1, value) && value == NOT_COMPUTED) {
    text.clear();
    return;
  }
  CDlgTable::FormatDoubleCell(table, row, column, text);
}

// ------------------------------------------------------------------------------------------------
// Visibility

void CDlgFProp::HideColumn(int column) {
  // GetColumnIndex gives -1 for a missing column, so its result can be passed in unchecked.
  if (column >= 0) m_grid->SetColumnWidth(column, 0);
}

void CDlgFProp::EnableCell(int row, int column, bool enable) {
  if (column < 0) return;
  const unsigned state = m_grid->GetItemState(row, column);
  // Only the disabled bit changes; the cell's other state bits are kept.
  m_grid->SetItemState(row, column, enable ? state & ~CELL_DISABLED : state | CELL_DISABLED);
}

// In the point table the last grid row is for a new point and holds no data. With 12 grid rows the
// result is 11 for points and 12 for other types.
int CDlgFProp::LastDataRowEnd() const { return m_pointRows ? m_grid->GetRowCount() - 1 : m_grid->GetRowCount(); }

int CDlgFProp::VisibleDataRows() const {
  int visible = 0;
  for (int r = FirstDataRow(); r < LastDataRowEnd(); ++r) visible += m_grid->rowHeight(r) > 0;
  return visible;
}

void CDlgFProp::ApplyVisibility() {
  // Everything hidden is first brought back, then the filters are applied afresh, so the result
  // does not depend on what was hidden before.
  int standard = -1;
  for (int r = 0; r < m_grid->GetRowCount(); ++r) {
    if (m_grid->rowHeight(r) > 0) continue;
    m_grid->setRowHeight(r, 1);
    m_grid->resizeRowToContents(r);
    // Remembers the height of the first restored row for use on the new-point row. If that row is
    // itself the last one, the standard height is taken.
    if (standard < 0) standard = r == m_grid->GetRowCount() - 1 ? STANDARD_ROW_HEIGHT : m_grid->rowHeight(r);
  }
  for (int c = 0; c < m_grid->GetColumnCount(); ++c) {
    if (m_grid->columnWidth(c) > 0) continue;
    m_grid->SetColumnWidth(c, 1);
    m_grid->resizeColumnToContents(c);
  }
  ApplyShowFilter();
  ApplyTypeFilter();
  HideNodeEndColumns();
  if (!m_featureTypes.empty() && m_currentType == m_featureTypes.front()) ApplyCoordinateToggle();
  // Runs after the steps that can show columns again.
  for (int c : m_hiddenColumns) HideColumn(c);
  if (m_pointRows && m_grid->GetRowCount() > 0) {
    const int last = m_grid->GetRowCount() - 1;
    if (m_grid->rowHeight(last) > 0) m_grid->setRowHeight(last, standard < 0 ? STANDARD_ROW_HEIGHT : standard);
  }
  // First data row 2 means that row 1 is the All row. It is of use only for several rows at once,
  // so it is hidden when the filters leave one data row or none.
  if (FirstDataRow() == 2 && m_grid->GetRowCount() > 1) {
    if (VisibleDataRows() <= 1)
      m_grid->setRowHeight(1, 0);
    else if (m_grid->rowHeight(1) == 0)
      m_grid->resizeRowToContents(1);
  }
}

void CDlgFProp::ApplyShowFilter() {
  const auto flags = m_selectionFlags.find(m_currentType);
  if (m_show->currentIndex() == 1 && flags != m_selectionFlags.end()) {
    const int f = FirstDataRow();
    // Flag t belongs to grid row t + f. The bound keeps the new-point row out of the filter, and
    // rows without a flag stay visible.
    for (int t = 0; t < static_cast<int>(flags->second.size()) && t + f < LastDataRowEnd(); ++t)
      if (!flags->second[t]) m_grid->setRowHeight(t + f, 0);
  }
  // The set of visible rows may have changed, so the All row is worked out again.
  RefreshAllRow();
  m_grid->Refresh();
}

// No row is hidden by type here; only the All row is brought up to date.
void CDlgFProp::ApplyTypeFilter() { RefreshAllRow(); }

void CDlgFProp::HideNodeEndColumns() {
  if (m_currentType != ARCS || !m_atts) return;
  AttColumnIndex index;
  AttColumns columns;
  m_atts->BuildArcColumns(index, columns);
  // Positions in the built column list are used directly as grid columns, so the arc table has to
  // keep the same column order from its start.
  for (int c = 0; c < static_cast<int>(columns.size()) && c < m_grid->GetColumnCount(); ++c) {
    const std::string name = columns[c].GetName();
    if (contains(name, "Node1") || contains(name, "Node2")) HideColumn(c);
  }
}

void CDlgFProp::ApplyCoordinateToggle() {
  const EAttTable* points = Table(POINTS);
  if (!points || m_currentType != POINTS) return;
  for (const char* axis : {"X", "Y", "Z"}) {
    const int c = points->GetColumnIndex(axis);
    // A width of 1 merely takes the column out of the hidden state, ahead of the AutoSizeColumns
    // call.
    if (c >= 0) m_grid->SetColumnWidth(c, m_coordinates->isChecked() ? 1 : 0);
  }
  AutoSizeColumns();
  m_grid->Refresh();
}

void CDlgFProp::HideObservationColumns() {
  const EAttTable* table = GetWorkingTable();
  if (!m_atts || !table) return;
  AttColumns columns;
  m_atts->AddObservationPointColumns(columns);
  // "Type" is one of these columns but is spared, because it decides row by row whether the
  // observation cells can be edited.
  for (const EAttColumn& column : columns)
    if (column.GetName() != "Type") HideColumn(table->GetColumnIndex(column.GetName()));
}

// ------------------------------------------------------------------------------------------------
// Cell states and the All row

void CDlgFProp::UpdateCellStates() {
  m_featureType->setEnabled(m_featureType->count() > 0);
  m_typeFilter->setEnabled(m_typeFilter->count() > 0);
  const bool hasFlags = m_selectionFlags.count(m_currentType) > 0;
  // A type without selected features falls back to "All", and the box is disabled below.
  if (!hasFlags) m_show->setCurrentIndex(0);
  m_show->setEnabled(hasFlags);
  const bool points = m_currentType == POINTS;
  // Points are neither added nor deleted while a filter is active, when the grid does not show the
  // full table.
  const bool filtered = (m_show->isEnabled() && m_show->currentIndex() == 1) ||
                        (m_typeFilter->isEnabled() && m_typeFilter->currentIndex() > 0);
  m_coordinates->setEnabled(points);
  m_addPoint->setEnabled(points && !filtered);
  m_deletePoint->setEnabled(points && !filtered);
  if (m_atts && !m_atts->GetObsTypes().empty()) UpdateObservationCells();
  CDlgTable::UpdateCellStates();
}

void CDlgFProp::RefreshAllRow() {
  // The base class goes first, because the loop below overrides its state for the two name
  // columns.
  CDlgTable::RefreshAllRow();
  if (!m_atts || FirstDataRow() != 2) return;
  if (!m_atts->GetObsTypes().count("Cluster Name") && !m_atts->GetArealTypes().count("Mesh Subdomains")) return;
  for (const char* name : {"Cluster Name", "Subdomain Name"}) {
    const int c = GetWorkingTable()->GetColumnIndex(name);
    if (c < 0) continue;
    EnableCell(1, c, true);
    UpdateAllRowCell(c);
  }
}

void CDlgFProp::UpdateObservationCells() {
  const EAttTable* table = GetWorkingTable();
  const int type = table->GetColumnIndex("Type");
  if (m_currentType != POINTS || type < 0 || !m_atts) return;
  AttColumns columns;
  m_atts->AddObservationPointColumns(columns);
  for (int r = FirstDataRow(); r < LastDataRowEnd(); ++r) {
    // The type is read from the grid text, not from the table. Computed and residual cells are
    // results, so they stay disabled even for observation points.
    const bool observation = m_grid->GetItemText(r, type) == "obs. pt";
    for (const EAttColumn& column : columns) {
      const std::string name = column.GetName();
      const int c = table->GetColumnIndex(name);
      if (name == "Type" || c < 0) continue;
      EnableCell(r, c, observation && !contains(name, "Computed") && !contains(name, "Residual"));
    }
  }
}

// ------------------------------------------------------------------------------------------------
// Observation values

void CDlgFProp::UpdateObservationValues() {
  EAttTable* points = Table(POINTS);
  if (!points || !m_atts) return;
  std::string measure;
  for (int k = 0; k < m_atts->GetNumObservationTypes(); ++k) {
    if (!m_atts->GetObsMeasureName(k, measure) || measure.empty()) continue;
    const int observed = points->GetColumnIndex("Obs. " + measure);
    const int computed = points->GetColumnIndex("Computed " + measure);
    const int residual = points->GetColumnIndex("Residual " + measure);
    // A measure is filled in only if its observed, computed and residual columns are all there.
    if (observed < 0 || computed < 0 || residual < 0) continue;
    std::vector<std::vector<double>> results;
    ComputeObservationValues(*points, results, m_coverage, k);
    if (results.empty() || results.front().empty()) continue;
    const std::vector<double>& values = results.front();
    for (int r = 0; r < static_cast<int>(values.size()) && r < points->GetNumRows(); ++r) {
      points->SetDoubleValue(r, computed, values[r]);
      double obs = 0.0;
      // The residual is computed minus observed: 10.5 against 10.0 gives 0.5. A value that was not
      // computed still yields a number here, which is why the display code checks the computed
      // value before showing a residual.
      if (points->GetColumnValueType(observed) == ATT_DOUBLE && points->GetDoubleValue(r, observed, obs))
        points->SetDoubleValue(r, residual, values[r] - obs);
    }
  }
}

void CDlgFProp::OnObservationEdit(int row, int column) {
  // With an All row present, rows 0 and 1 have no table row of their own; row - 2 would be
  // negative.
  if (FirstDataRow() == 2 && row <= 1) return;
  EAttTable* table = GetWorkingTable();
  const std::string name = table->GetColumnName(column);
  const int t = row - FirstDataRow();
  const CalibrationTargetRoutines& targets = targetRoutines();
  std::string text = m_grid->GetItemText(row, column);
  double number = 0.0;
  const bool isNumber = ioReadDouble(text, number);
  // Writes to table and grid together, so that the two do not drift apart.
  const auto put = [&](int c, double value) {
    table->SetDoubleValue(t, c, value);
    m_grid->SetItemText(row, c, ouFormatReal(value, -1, 15, 0));
  };
  // The conversions need both registered routines and a readable number; otherwise the related
  // cells stay as they are.
  if (contains(name, "Obs.") && isNumber && targets.intervalFromStdDev && targets.stdDevFromInterval) {
    int confidence = 0;
    double value = 0.0;
    // Interval, confidence and standard deviation lie side by side in this order. With the
    // interval at column 6, the confidence is read from 7 and the standard deviation written to 8.
    if (contains(name, "interval") && table->GetIntValue(t, column + 1, confidence)) {
      put(column + 2, targets.stdDevFromInterval(confidence, number));
    } else if (contains(name, "conf(%)")) {
      // Decimals are cut off, so 95.7 becomes 95. A result outside 0 to 99, such as 120, is
      // replaced by 95 in both table and grid.
      confidence = static_cast<int>(number);
      if (confidence > 99 || confidence < 0) {
        confidence = 95;
        table->SetIntValue(t, column, confidence);
        m_grid->SetItemText(row, column, "95");
      }
      if (table->GetDoubleValue(t, column - 1, value)) put(column + 1, targets.stdDevFromInterval(confidence, value));
    } else if (contains(name, "std. dev") && table->GetIntValue(t, column - 1, confidence)) {
      // A new standard deviation changes the interval two columns to the left; the confidence is
      // kept.
      put(column - 2, targets.intervalFromStdDev(confidence, number));
    }
  }
  if (!contains(name, "Obs.") && name != "X" && name != "Y" && name != "Z") return;
  UpdateObservationValues();
  if (!m_atts) return;
  std::string measure;
  const int f = FirstDataRow();
  for (int k = 0; k < m_atts->GetNumObservationTypes(); ++k) {
    if (!m_atts->GetObsMeasureName(k, measure)) continue;
    const int computed = table->GetColumnIndex("Computed " + measure);
    const int residual = table->GetColumnIndex("Residual " + measure);
    if (computed < 0 || residual < 0) continue;
    // All rows are refreshed, not just the edited one, because UpdateObservationValues has
    // recomputed the whole column.
    for (int r = 0; r < table->GetNumRows(); ++r) {
      double c = 0.0, d = 0.0;
      table->GetDoubleValue(r, computed, c);
      table->GetDoubleValue(r, residual, d);
      // Both cells go blank on the computed value alone, since the residual itself does not hold
      // the marker.
      m_grid->SetItemText(r + f, computed, c == NOT_COMPUTED ? "" : ouFormatReal(c, -1, 15, 0));
      m_grid->SetItemText(r + f, residual, c == NOT_COMPUTED ? "" : ouFormatReal(d, -1, 15, 0));
    }
  }
}

void CDlgFProp::OnCellChanged(int row, int column) {
  OnObservationEdit(row, column);
  std::string typeColumn;
  GetTypeColumnName(typeColumn);
  std::string title;
  GetColumnName(title, column);
  // A changed type may no longer match the active type filter. The filter goes back to its initial
  // entry and the rows are shown accordingly.
  if (title == typeColumn && m_typeFilter->currentIndex() != GetInitialTypeFilter()) {
    m_typeFilter->setCurrentIndex(GetInitialTypeFilter());
    ApplyVisibility();
    UpdateCellStates();
  }
}

// ------------------------------------------------------------------------------------------------
// Model hooks (the generic dialog's defaults)

void CDlgFProp::GetTypeColumnName(std::string& name) { name = "Type"; }
// An empty list leaves the box disabled, as UpdateCellStates enables it only when it has entries.
void CDlgFProp::FillTypeFilter() { m_typeFilter->clear(); }
int CDlgFProp::GetInitialTypeFilter() { return 0; }

// ------------------------------------------------------------------------------------------------
// Points

void CDlgFProp::AddPoint() {
  EAttTable* points = Table(POINTS);
  if (m_currentType != POINTS || !points || !m_atts) return;
  const int n = m_newPointCounter++;
  // The negative id marks a point that is not yet in the coverage; ApplyPoints creates it on OK.
  // The counter has to start above 0, because an id of 0 is neither kept nor created there.
  m_atts->AddRowToTable(-n, FK_POINT, *points);
  points->SetStringValueByName(points->GetNumRows() - 1, ATT_NAME_COLUMN, "new_point_" + std::to_string(n));
  // The flags stay parallel to the rows, with the new point as not selected.
  if (auto flags = m_selectionFlags.find(POINTS); flags != m_selectionFlags.end()) flags->second.push_back(0);
  // The grid is laid out anew with the row above the new row.
  BuildColumns();
  FillRows();
  ApplyVisibility();
  UpdateCellStates();
  m_grid->Refresh();
}

void CDlgFProp::DeletePoints() {
  EAttTable* points = Table(POINTS);
  if (m_currentType != POINTS || !points) return;
  std::set<int> rows;
  for (const QModelIndex& index : m_grid->selectionModel()->selectedIndexes()) rows.insert(index.row());
  // Without a selection, the row with the focus is taken.
  if (rows.empty() && m_grid->GetFocusRow() >= 0) rows.insert(m_grid->GetFocusRow());
  const int f = FirstDataRow();
  bool erased = false;
  // Rows are erased from the bottom up, so the numbers of those still to come stay valid. Erasing
  // row 3 before row 5 would move row 5 to 4.
  for (auto r = rows.rbegin(); r != rows.rend(); ++r) {
    // The rows above the data, the new-point row and hidden rows are left alone, even if they are
    // part of the selection.
    if (*r < f || *r >= LastDataRowEnd() || m_grid->rowHeight(*r) <= 0) continue;
    points->EraseRows(*r - f, -1);
    // Drops the matching flag; otherwise every later flag would belong to the wrong point.
    if (auto flags = m_selectionFlags.find(POINTS);
        flags != m_selectionFlags.end() && *r - f < static_cast<int>(flags->second.size()))
      flags->second.erase(flags->second.begin() + (*r - f));
    erased = true;
  }
  if (!erased) return;
  BuildColumns();
  FillRows();
  ApplyVisibility();
  UpdateCellStates();
  m_grid->Refresh();
}

// Removes the series and TIN name left behind by cells that now hold a constant. The mode is known
// only to the grid cell, so the table passed in has to be the one on display.
void CDlgFProp::ClearConstantModeSeries(EAttTable& table) {
  const int f = FirstDataRow();
  for (int c = 0; c < table.GetNumColumns() && c < m_grid->GetColumnCount(); ++c) {
    if (table.GetColumnEditor(c) != ATT_EDIT_DOUBLEXY) continue;
    for (int t = 0; t < table.GetNumRows(); ++t) {
      // The cast gives null for cells of another class, which are skipped.
      const auto* curve = dynamic_cast<const CGridCellFltXYCrv*>(m_grid->GetCell(t + f, c));
      if (!curve || curve->GetMode() != CURVE_CONSTANT) continue;
      int series = -1;
      // The series id is in the column right after the value, and -1 means none. It is reset after
      // the deletion so that the table does not refer to a deleted series.
      if (table.GetIntValue(t, c + 1, series) && series != -1) {
        xyDeleteSeries(series);
        table.SetIntValue(t, c + 1, -1);
      }
      std::string tin;
      // The TIN column two to the right belongs to this value only if the cell offers more than
      // two modes. Otherwise that column may belong to something else.
      if (curve->GetListOptions().size() > 2 && table.GetStringValue(t, c + 2, tin) && !tin.empty())
        table.SetStringValue(t, c + 2, "");
    }
  }
}

// Brings the coverage's points into line with the point table: deletes those without a row, moves
// the rest and creates the new ones. It returns false, with the coverage unchanged, when two
// points share a location.
bool CDlgFProp::ApplyPoints() {
  EAttTable* points = Table(POINTS);
  if (!points || !m_coverage) return true;
  std::vector<double> xs, ys, zs;
  std::vector<int> ids;
  points->GetDoubleColumnValues("X", xs);
  points->GetDoubleColumnValues("Y", ys);
  points->GetDoubleColumnValues("Z", zs);
  points->GetIntColumnValues(ATT_ID_COLUMN, ids);
  const std::size_t rows = std::min({xs.size(), ys.size(), zs.size(), ids.size()});
  std::set<std::tuple<double, double, double>> locations;
  std::set<int> kept;
  for (std::size_t r = 0; r < rows; ++r) {
    // The coordinates are compared exactly, so 1.0 and 1.0000001 count as different places. The
    // check covers all rows before the first change to the coverage.
    if (!locations.insert({xs[r], ys[r], zs[r]}).second) {
      utMessage(MSG_ERROR, std::string("You have more than one feature point at the same location.") +
                               " The location of each feature point must be unique. Edit the " +
                               "x, y, and z values in the \"Points\" table.");
      return false;
    }
    // Positive ids belong to points the coverage already has; new rows carry negative ones.
    if (ids[r] > 0) kept.insert(ids[r]);
  }
  for (fpointrec* p = m_coverage->points.head; p;) {
    // The successor is fetched first, because p may be gone after the deletion.
    fpointrec* next = p->next;
    if (p->info && !kept.count(p->info->id)) {
      // The point is deselected while it still exists, so that the selection does not keep a
      // deleted point.
      if (seIsFeatureSelected(seFeatureKind::Point, p->info->id)) seToggleFeaturePointSelection(p);
      feDeleteFeaturePoint(&m_coverage->points, p, 'p', nullptr);
    }
    p = next;
  }
  for (fpointrec* p = m_coverage->points.head; p; p = p->next) {
    if (!p->info) continue;
    const int row = points->FindRowById(p->info->id);
    if (row < 0 || row >= static_cast<int>(rows)) continue;
    p->x = xs[row], p->y = ys[row], p->z = zs[row];
  }
  // New points come last, when deleted points are gone and the others have moved, so a new point
  // can take a place that has just become free.
  for (std::size_t r = 0; r < rows; ++r) {
    if (ids[r] >= 0) continue;
    const Point3d at{xs[r], ys[r], zs[r]};
    fpointrec* point = nullptr;
    feNewFeaturePoint(m_coverage, &point, 'p', &at);
    if (!point || !point->info) continue;
    moveToEnd(m_coverage->points, point);
    // The temporary id gives way to the real one, so that the row is stored under the id of its
    // point.
    points->SetIntValue(static_cast<int>(r), points->GetColumnIndex(ATT_ID_COLUMN), point->info->id);
  }
  return true;
}

void CDlgFProp::OnOK() {
  if (EAttTable* current = Table(m_currentType)) ClearConstantModeSeries(*current);
  if (m_atts && Table(ARCS) && Table(NODES)) m_atts->StoreNodeTable(*Table(ARCS), *Table(NODES));
  // On duplicate locations the dialog stays open with its edits, and neither the modified flag nor
  // the redraw is set off.
  if (!ApplyPoints()) return;
  setProjectModifiedFlags(PM_DATA, 1);
  drRequestRedraw(0);
  CDlgTable::OnOK();
}

void CDlgFProp::StoreTables() {
  if (!m_atts) return;
  for (auto& [type, table] : m_tables) {
    if (type == POINTS) {
      // Works on a copy, so the dialog's own table keeps its coordinate columns.
      EAttTable stored = table;
      const int x = stored.GetColumnIndex("X"), z = stored.GetColumnIndex("Z");
      // The coordinates are held by the point records, which ApplyPoints has updated; the stored
      // attribute table does without them. X to Z have to be adjacent, as they are removed as one
      // range.
      if (x >= 0 && z >= x) stored.RemoveColumns(x, z);
      if (EAttTable* target = m_atts->GetTable(FK_POINT)) *target = stored;
    } else if (const int kind = kindOf(type); kind >= 0) {
      if (EAttTable* target = m_atts->GetTable(kind)) *target = table;
    }
  }
}

std::string CDlgFProp::TypeOfRow(const EAttTable& table, int row) {
  std::string type;
  table.GetStringValueByName(row, kTypeColumn, type);
  return type;
}
