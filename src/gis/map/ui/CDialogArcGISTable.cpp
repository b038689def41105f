/*
 * Fills a grid with the display records of one feature layer and carries selections between grid
 * and map in both directions. Records start at row 1 and fields at column 1; column 0 takes the
 * record number clicks. The object id text in a row's cell is the link back to its feature, read
 * by clicks, identify and SelectFeatureRows alike. FillTable has to run first, because until it
 * stores the id field's name ObjectIdColumn returns -1 and no row can be matched.
 */
#include "gis/map/ui/CDialogArcGISTable.h"

#include <QItemSelection>
#include <algorithm>
#include <charconv>
#include <set>

#include "base/Messages.h"
#include "gis/map/FeatureClass.h"
#include "gis/map/FeatureLayer.h"
#include "gis/map/GisMap.h"
#include "gis/map/MapWindows.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"

namespace {

// The busy state for the length of a scope.
class BusyScope {
 public:
  // The constructor and destructor calls pair up on each way out of the scope, early returns
  // included; copying is deleted so that one start cannot be ended twice.
  BusyScope() { utWaitCursor(1); }
  ~BusyScope() { utWaitCursor(0); }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;
};

// Matches "Shape" itself or a qualified "roads.Shape", but not a bare "Shape_Length".
// "roads.Shape_Length" matches too, which matters only for Object values, since the flag is not
// consulted for others.
bool isShapeField(const std::string& name) { return name == "Shape" || name.find(".Shape") != std::string::npos; }

// The rows of the grid that hold a selected cell.
std::set<int> selectedRows(const CSpreadSheetZELT& sheet) {
  // The set reduces several selected cells of a row to one entry. Row 0 can be among them, so the
  // caller filters it out.
  std::set<int> rows;
  for (const QModelIndex& cell : sheet.selectionModel()->selectedIndexes()) rows.insert(cell.row());
  return rows;
}

}  // namespace

CDialogArcGISTable::CDialogArcGISTable(std::shared_ptr<aoLayer> layer, aoLayerRef* owner, QWidget* parent)
    : CDlgAttributeGrid(parent), m_layer(std::move(layer)), m_owner(owner) {
  connect(Sheet(), &QAbstractItemView::clicked, this, [this](const QModelIndex& cell) {
    if (cell.column() == 0 && cell.row() > 0) OnRecordNumberClicked();
  });
}

CDialogArcGISTable::~CDialogArcGISTable() {
  // The record is cleared only if it still points here, so a window that has since taken this
  // one's place keeps its entry.
  if (m_owner && m_owner->tableWindow == this) m_owner->tableWindow = nullptr;
}

bool CDialogArcGISTable::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  FillTable(true);
  return true;
}

void CDialogArcGISTable::FillTable(bool fill) {
  const aoFeatureLayer* layer = aoAsFeatureLayer(m_layer.get());
  // These guards come before the grid is cleared: a call with fill false, or without a feature
  // class, leaves the old contents standing.
  if (!layer || !layer->GetFeatureClass() || !fill) return;
  CSpreadSheetZELT* sheet = Sheet();
  sheet->SetRowCount(0);
  sheet->SetColumnCount(0);
  const BusyScope busy;
  const std::vector<aoTableField> fields = layer->GetDisplayFields();
  if (fields.empty()) return;
  const aoFeatureClass& featureClass = *layer->GetFeatureClass();
  const int records = static_cast<int>(featureClass.GetRecordCount());
  std::vector<std::string> names;
  std::vector<bool> shapes;
  for (const aoTableField& field : fields) {
    names.push_back(field.name);
    shapes.push_back(isShapeField(field.name));
  }
  LayOutTable(names, records);
  const std::string shapeName = aoGeometryTypeName(featureClass.GetGeometryKind());
  static const std::string kUnknownObject = "???";
  int row = 0;
  layer->ReadDisplayRows([&](long long, const std::vector<aoTableValue>& values) {
    // The grid was laid out for the count read beforehand, so further rows are dropped: with 3
    // records, a fourth callback returns here.
    if (++row > records) return;
    for (std::size_t k = 0; k < values.size() && k < names.size(); ++k) {
      const aoTableValue& value = values[k];
      if (value.kind == aoTableValue::Null) continue;
      const std::string& text =
          value.kind == aoTableValue::Object ? (shapes[k] ? shapeName : kUnknownObject) : value.text;
      // Value k belongs in column k + 1, so the first field lands in column 1. Null values were
      // skipped and leave their cell as laid out.
      sheet->StoreItemText(row, static_cast<int>(k) + 1, text);
    }
  });
  m_hasObjectId = true;
  m_objectIdField = featureClass.GetObjectIdFieldName();
  ShowRecordCount(records);
  WidenLastColumn();
}

void CDialogArcGISTable::resizeEvent(QResizeEvent* event) {
  CDlgAttributeGrid::resizeEvent(event);
  WidenLastColumn();
}

// Gives unused viewport width to the last column. With a 500 pixel viewport and columns of 100,
// 150 and 150, the last grows by 100 to 250. It never narrows a column, so shrinking the window
// leaves the widths alone.
void CDialogArcGISTable::WidenLastColumn() {
  CSpreadSheetZELT* sheet = Sheet();
  const int last = sheet->GetColumnCount() - 1;
  if (last < 0) return;
  int columns = 0;
  for (int c = 0; c <= last; ++c) columns += sheet->columnWidth(c);
  // The viewport leaves out a vertical scroll bar that the rows need.
  const int room = sheet->viewport()->width() - columns;
  if (room > 0) sheet->SetColumnWidth(last, sheet->columnWidth(last) + room);
}

// Counts the position among the feature class's own fields, while the grid follows
// GetDisplayFields. The result fits the grid only while the display lists those fields first and
// in the same order. A result of 0 or more also implies that the feature class exists, which
// OnIdentify relies on.
int CDialogArcGISTable::ObjectIdColumn() const {
  const aoFeatureLayer* layer = aoAsFeatureLayer(m_layer.get());
  if (!layer || !layer->GetFeatureClass() || m_objectIdField.empty()) return -1;
  const std::vector<aoTableField> fields = layer->GetFeatureClass()->GetTableFields();
  const auto found = std::find_if(fields.begin(), fields.end(),
                                  [this](const aoTableField& field) { return field.name == m_objectIdField; });
  return found == fields.end() ? -1 : static_cast<int>(found - fields.begin()) + 1;
}

// The whole text must be a number in range: "42" gives 42, while "42a", " 42" and an empty cell
// give false. After false, id may still have changed ("42a" leaves 42 in it), so callers must test
// the result first.
bool CDialogArcGISTable::ObjectIdOfRow(int row, int column, long long& id) const {
  const std::string text = Sheet()->GetItemText(row, column);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

void CDialogArcGISTable::OnIdentify(int row) {
  const aoFeatureLayer* layer = aoAsFeatureLayer(m_layer.get());
  const int column = ObjectIdColumn();
  long long id = 0;
  if (!layer || column < 0 || !ObjectIdOfRow(row, column, id)) return;
  const auto& identify = aoGetMapWindows().identify;
  if (identify) identify({{layer->GetName(), id, layer->GetFeatureClass()->GetValues(id)}});
}

void CDialogArcGISTable::OnRecordNumberClicked() {
  aoFeatureLayer* layer = aoAsFeatureLayer(m_layer.get());
  const std::set<int> rows = selectedRows(*Sheet());
  const int column = ObjectIdColumn();
  if (!layer || rows.empty() || column < 0) return;
  std::set<long long> ids;
  for (int row : rows) {
    long long id = 0;
    if (row > 0 && ObjectIdOfRow(row, column, id)) ids.insert(id);
  }
  // Replaces the layer's selection instead of adding to it. If none of the selected rows yields an
  // id, the set passed is empty.
  layer->SetSelection(std::move(ids));
  if (aoMap* map = aoGetGisMap()) map->View().Refresh(kPhaseGeography);
  aoRedrawNow();
  Sheet()->Refresh();
}

void CDialogArcGISTable::SelectFeatureRows(std::vector<long long> ids) {
  CSpreadSheetZELT* sheet = Sheet();
  // Clearing comes before the checks, so an empty id list means "select nothing".
  sheet->clearSelection();
  const int column = ObjectIdColumn();
  if (ids.empty() || column < 0) return;
  std::sort(ids.begin(), ids.end());
  // Matching rows are gathered first and applied in one select call, which avoids a selection
  // change per row. Selecting from code emits no clicked signal, so OnRecordNumberClicked is not
  // triggered in return.
  QItemSelection rows;
  const int lastColumn = sheet->GetColumnCount() - 1;
  for (int row = 1; row < sheet->GetRowCount(); ++row) {
    long long id = 0;
    if (ObjectIdOfRow(row, column, id) && std::binary_search(ids.begin(), ids.end(), id))
      rows.merge(QItemSelection(sheet->model()->index(row, 0), sheet->model()->index(row, lastColumn)),
                 QItemSelectionModel::Select);
  }
  sheet->selectionModel()->select(rows, QItemSelectionModel::Select);
  sheet->Refresh();
}

void CDialogArcGISTable::BringForward() {
  show();
  raise();
  activateWindow();
}

void CDialogArcGISTable::CloseWindow() {
  // Dropping the owner before closing keeps the destructor from touching a record that may be
  // going away.
  m_owner = nullptr;
  close();
}

// The pointer is not written to the record here; the destructor's clearing takes effect only if
// the record's tableWindow holds it.
aoTableWindow* giOpenArcGISTable(std::shared_ptr<aoLayer> layer, aoLayerRef* owner) {
  auto* window = new CDialogArcGISTable(std::move(layer), owner);
  window->show();
  return window;
}
