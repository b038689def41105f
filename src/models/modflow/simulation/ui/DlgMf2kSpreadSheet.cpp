/*
 * Shows one layer of a three-dimensional array in a sheet and edits the caller's request in place,
 * so there is no private copy of the values. The request is indexed [layer][column][row] from 0,
 * while the sheet's row 0 and column 0 hold the numbers and its data start at 1. A finished cell
 * edit goes through OnGridNotify into the array, the fills and imports write to the array first
 * and then redraw with fillLayer, and the exports read the array, not the sheet. m_layer is the
 * shown layer counted from 1; a layer's multiplier is stored when another layer is chosen or on
 * OK.
 */
#include "models/modflow/simulation/ui/DlgMf2kSpreadSheet.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <utility>

#include "base/text/FormatReal.h"
#include "data/tools/ui/DlgFnSelectDataset.h"
#include "data/tree/Questions.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/simulation/ArrayGridExchange.h"
#include "models/modflow/simulation/ui/FlowDialogParts.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"
#include "wingui/dialogs/UserQuestions.h"

namespace {

enum {
  IDC_MULTIPLIER = 1855,
  IDC_UNITS = 1856,
  IDC_CONSTANT_TO_GRID = 1857,
  IDC_DATASET_TO_GRID = 1848,
  IDC_GRID_TO_DATASET = 1849,
  IDC_CONSTANT_TO_LAYER = 1850,
  IDC_DATASET_TO_LAYER = 1851,
  IDC_LAYER_TO_DATASET = 1852,
  IDC_ARRAY_SHEET = 1783
};

// The largest finite single-precision number: a constant typed for a real array is accepted
// between minus and plus this, although the arrays hold doubles.
constexpr double kRealLimit = 3.4028234663852886e38;
constexpr GridColor kViewOnlyColor = gridRgb(192, 192, 192);

}  // namespace

CDlgMf2kSpreadSheet::CDlgMf2kSpreadSheet(ArrayEditRequest &request, int resource, QWidget *parent)
    : CDialogZELT(resource, parent),
      m_request(request),
      m_sheet(new CSpreadSheetZELT(this)),
      m_units(new QLabel(this)),
      m_layout(new QVBoxLayout(this)),
      m_extra(new QGridLayout) {
  setKitControlId(m_sheet, IDC_ARRAY_SHEET);
  setKitControlId(m_units, IDC_UNITS);
  auto *top = new QGridLayout;
  mfAddLayerRow(this, top, 0);
  top->addWidget(new QLabel("Multiplier:", this), 1, 0);
  top->addWidget(new CEditZELTFloat(IDC_MULTIPLIER, this), 1, 1, 1, 2);
  top->addWidget(m_units, 2, 0, 1, 3);
  // The commands keep to the right edge as the dialog widens.
  top->setColumnStretch(3, 1);
  const std::pair<const char *, int> commands[2][3] = {
      {{"Constant -> Grid...", IDC_CONSTANT_TO_GRID},
       {"3D Data Set -> Grid...", IDC_DATASET_TO_GRID},
       {"Grid -> 3D Data Set...", IDC_GRID_TO_DATASET}},
      {{"Constant -> Layer...", IDC_CONSTANT_TO_LAYER},
       {"2D Data Set -> Layer..", IDC_DATASET_TO_LAYER},
       {"Layer -> 2D Data Set...", IDC_LAYER_TO_DATASET}}};
  // Has the same [column][row] layout as the commands table above; the loop pairs the two by
  // index, so an entry moved in one must move in the other.
  const std::function<void()> handlers[2][3] = {
      {[this] { fillWithConstant(true); }, [this] { OnDataSetToGrid(); }, [this] { OnGridToDataSet(); }},
      {[this] { fillWithConstant(false); }, [this] { OnDataSetToLayer(); }, [this] { OnLayerToDataSet(); }}};
  for (int column = 0; column < 2; ++column)
    for (int row = 0; row < 3; ++row) {
      auto *button = new CButtonZELT(commands[column][row].first, commands[column][row].second, this);
      top->addWidget(button, row, 4 + column);
      connect(button, &QAbstractButton::clicked, this, handlers[column][row]);
    }
  m_layout->addLayout(top);
  m_layout->addWidget(m_sheet, 1);
  m_layout->addLayout(m_extra);
  m_layout->addLayout(kitHelpOkCancelRow(this));
  // textChanged also comes for text set by code, not just for typing, so OnLayerChanged has to
  // cope with being called for the layer that is already shown.
  if (auto *edit = qobject_cast<QLineEdit *>(kitDialogItem(this, IDC_FLOW_LAYER)))
    connect(edit, &QLineEdit::textChanged, this, [this] { OnLayerChanged(); });
}

void CDlgMf2kSpreadSheet::setExtraAreaStretch(int stretch) { m_layout->setStretchFactor(m_extra, stretch); }

// The request's integer flag decides which of the two arrays counts; the other one is not looked
// at.
int CDlgMf2kSpreadSheet::layers() const {
  return static_cast<int>(m_request.integer ? m_request.integers.size() : m_request.reals.size());
}
// Taken from the first layer, and rows() from its first column, so the array must be rectangular:
// every layer and column as long as the first. An empty array gives 0 here and in rows().
int CDlgMf2kSpreadSheet::columns() const {
  if (layers() == 0) return 0;
  return static_cast<int>(m_request.integer ? m_request.integers[0].size() : m_request.reals[0].size());
}
int CDlgMf2kSpreadSheet::rows() const {
  if (columns() == 0) return 0;
  return static_cast<int>(m_request.integer ? m_request.integers[0][0].size() : m_request.reals[0][0].size());
}

bool CDlgMf2kSpreadSheet::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  setWindowTitle(QString::fromStdString(m_request.title));
  const std::string units = "Units:  " + m_request.units;
  m_units->setText(QString::fromStdString(units));
  // A units text that contains REMOVE hides the label altogether.
  m_units->setVisible(units.find("REMOVE") == std::string::npos);
  const int nl = layers(), nc = columns(), nr = rows();
  // A layer outside the array becomes layer 1, also in the request, because m_layer - 1 is used as
  // an index without a further check.
  if (m_request.layer < 1 || m_request.layer > nl) m_request.layer = 1;
  m_layer = m_request.layer;

  m_sheet->SetRowCount(0);
  // One column and one row more than the array, for the numbers: an array of 12 columns and 8 rows
  // gets a sheet of 13 by 9.
  m_sheet->SetColumnCount(nc + 1);
  m_sheet->SetRowCount(nr + 1);
  m_sheet->SetFixedRowCount(1);
  m_sheet->SetFixedColumnCount(1);
  for (int c = 1; c <= nc; ++c) {
    auto kind = std::make_unique<SpreadSheetCellKind>();
    kind->column = c;
    kind->kind = m_request.integer ? SHEET_INT : SHEET_REAL;
    m_sheet->SetColumnKind(std::move(kind));
    m_sheet->SetItemText(0, c, std::to_string(c));
  }
  for (int r = 1; r <= nr; ++r) m_sheet->SetItemText(r, 0, std::to_string(r));

  mfLoadLayerRow(this, nl, m_layer);
  if (nl < 2) {
    dlgEnableItem(this, IDC_FLOW_LAYER, false);
    dlgEnableItem(this, IDC_FLOW_LAYER_SPIN, false);
  }
  // Multipliers count only when there is one for each layer. With a shorter list the edit shows 1,
  // and OnLayerChanged and OnOK then store nothing from it.
  const bool multipliers = static_cast<int>(m_request.constants.size()) >= nl && nl > 0;
  dlgSetItemDouble(this, IDC_MULTIPLIER, multipliers ? m_request.constants[m_layer - 1] : 1.0, -1);
  if (!multipliers && m_request.title != "Materials") dlgEnableItem(this, IDC_MULTIPLIER, false);
  if (!twoDGridMatches())
    for (int id : {IDC_DATASET_TO_LAYER, IDC_LAYER_TO_DATASET}) dlgEnableItem(this, id, false);
  // Viewing only also turns off the export of the whole grid; of the six commands just the layer
  // export can stay enabled. m_viewOnly must be set before fillLayer, which reads it to grey the
  // cells.
  if (m_request.viewOnly) {
    for (int id : {IDC_DATASET_TO_GRID, IDC_DATASET_TO_LAYER, IDC_CONSTANT_TO_GRID, IDC_CONSTANT_TO_LAYER,
                   IDC_MULTIPLIER, IDC_GRID_TO_DATASET})
      dlgEnableItem(this, id, false);
    m_viewOnly = true;
  }
  fillLayer();
  return true;
}

// GetDimensions gives i, compared with the rows, before j, compared with the columns. The
// numbering must agree too, or equal indices would mean different cells in the two grids.
bool CDlgMf2kSpreadSheet::twoDGridMatches() const {
  const gridrec &g2 = ge2DGrid();
  int ni = 0, nj = 0;
  if (!g2.exists()) return false;
  g2.GetDimensions(&ni, &nj, nullptr);
  return ni == rows() && nj == columns() && g2.numbering == ge3DGrid().numbering;
}

// Takes indices from 0. Each level is checked by itself, so an activity array that is empty or
// shorter than the data makes the cells beyond it count as variable head.
int CDlgMf2kSpreadSheet::activity(int k, int c, int r) const {
  const mfintarray3d &a = m_request.activity;
  if (k >= static_cast<int>(a.size()) || c >= static_cast<int>(a[k].size()) || r >= static_cast<int>(a[k][c].size()))
    return 1;
  return a[k][c][r];
}

bool CDlgMf2kSpreadSheet::active(int k, int c, int r) const { return activity(k, c, r) != 0; }

// The text is the array's value as stored; the layer's multiplier is not worked into it.
std::string CDlgMf2kSpreadSheet::cellText(int k, int c, int r) const {
  if (m_request.integer) return std::to_string(m_request.integers[k][c][r]);
  return ouFormatReal(m_request.reals[k][c][r], -1, 15, 0);
}

void CDlgMf2kSpreadSheet::fillLayer() {
  const int k = m_layer - 1;
  for (int r = 0; r < rows(); ++r)
    for (int c = 0; c < columns(); ++c) {
      // Both flags are cleared before one is set again, since the same sheet cell serves all
      // layers: a cell disabled on one layer could otherwise not be edited on a layer where it is
      // active.
      const unsigned state = m_sheet->GetItemState(r + 1, c + 1) & ~unsigned(CELL_READONLY | CELL_DISABLED);
      const bool on = active(k, c, r);
      m_sheet->SetItemText(r + 1, c + 1, on ? cellText(k, c, r) : std::string());
      m_sheet->SetItemState(r + 1, c + 1, !on ? state | CELL_DISABLED : m_viewOnly ? state | CELL_READONLY : state);
      if (CGridCell *cell = m_sheet->GetCell(r + 1, c + 1))
        cell->SetBackColor(on && m_viewOnly ? kViewOnlyColor : GRID_DEFAULT_COLOR);
    }
  m_sheet->resizeColumnsToContents();
  m_sheet->Refresh();
}

// Unlike the request's viewOnly, this changes just the cells; the command buttons keep their
// state.
void CDlgMf2kSpreadSheet::setViewOnly() {
  m_viewOnly = true;
  fillLayer();
}

// The cast is there because kitDialogItem wants a dialog that is not const; nothing is changed
// through it. Without the edit the multiplier reads as 1.
double CDlgMf2kSpreadSheet::multiplierShown() const {
  auto *edit = dynamic_cast<CEditZELTFloat *>(kitDialogItem(const_cast<CDlgMf2kSpreadSheet *>(this), IDC_MULTIPLIER));
  return edit ? edit->GetDouble() : 1.0;
}

void CDlgMf2kSpreadSheet::OnLayerChanged() {
  // A number outside the layers puts the shown layer back in the edit.
  const int layer = mfTypedLayer(this, layers(), m_layer);
  // Leaving here for the shown layer keeps a repeated signal from redrawing the sheet. Cell values
  // need no saving at a change of layer, as OnGridNotify has stored each finished edit.
  if (layer == 0 || layer == m_layer) return;
  const bool multipliers = static_cast<int>(m_request.constants.size()) >= layers();
  if (multipliers) {
    // The edit still holds the old layer's multiplier, so it is stored before the new one is
    // shown. Going from layer 2 to 5 writes constants[1] and then shows constants[4].
    m_request.constants[m_layer - 1] = multiplierShown();
    dlgSetItemDouble(this, IDC_MULTIPLIER, m_request.constants[layer - 1], -1);
  }
  m_layer = layer;
  m_request.layer = layer;
  fillLayer();
}

bool CDlgMf2kSpreadSheet::storeCellText(int row, int column, const std::string &text) {
  const int k = m_layer - 1, c = column - 1, r = row - 1;
  if (r < 0 || c < 0 || r >= rows() || c >= columns()) return false;
  if (m_request.integer) {
    int value = 0;
    // Reads the number the text begins with: 3.9 gives 3 in an integer sheet. Empty text or text
    // starting with a letter yields no number and is refused, with the array unchanged.
    if (std::sscanf(text.c_str(), "%d", &value) != 1) return false;
    m_request.integers[k][c][r] = value;
  } else {
    double value = 0;
    if (std::sscanf(text.c_str(), "%lf", &value) != 1) return false;
    m_request.reals[k][c][r] = value;
  }
  return true;
}

int CDlgMf2kSpreadSheet::OnGridNotify(QWidget *, int code, int row, int column) {
  if (code != GRID_END_EDIT || row < 1 || column < 1) return 0;
  // Refused text puts the cell's old text back and leaves the array as it was.
  return storeCellText(row, column, m_sheet->GetItemText(row, column)) ? 0 : -1;
}

bool CDlgMf2kSpreadSheet::askWhichCells(const char *title, const char *second, FillCells secondCells,
                                        FillCells &cells) const {
  // Without the question the fills act as with the second choice.
  cells = secondCells;
  if (!m_request.askWhichCells) return true;
  int choice = 0;
  if (!utAskRadioGroup(title, "Apply to variable head cells only", second, &choice, nullptr)) return false;
  if (choice == 0) cells = FillCells::VariableHead;
  return true;
}

// With activity -1 a cell is passed over by VariableHead but taken by Active; with 0 it is taken
// by Every alone.
bool CDlgMf2kSpreadSheet::fillable(int k, int c, int r, FillCells cells) const {
  const int a = activity(k, c, r);
  switch (cells) {
    case FillCells::VariableHead: return a > 0;
    case FillCells::Active: return a != 0;
    case FillCells::Every: return true;
  }
  return false;
}

double CDlgMf2kSpreadSheet::value(int k, int c, int r) const {
  return m_request.integer ? m_request.integers[k][c][r] : m_request.reals[k][c][r];
}

void CDlgMf2kSpreadSheet::setValue(int k, int c, int r, double value) {
  if (!m_request.integer) {
    m_request.reals[k][c][r] = value;
    return;
  }
  // Clamped before the cast, because converting a double outside the integer range is undefined in
  // C++. So 2.9 becomes 2, -2.9 becomes -2 and 5e9 becomes 2147483647.
  constexpr double low = std::numeric_limits<int32_t>::min(), high = std::numeric_limits<int32_t>::max();
  m_request.integers[k][c][r] = static_cast<int32_t>(std::clamp(value, low, high));
}

// Both questions come before the first write, so Cancel at either leaves the array as it was.
void CDlgMf2kSpreadSheet::fillWithConstant(bool wholeGrid) {
  FillCells cells = FillCells::Active;
  if (!askWhichCells("Constant to Layer", "Apply to variable and constant head cells only", FillCells::Active, cells))
    return;
  double real = 0;
  int integer = 0;
  const char *prompt = wholeGrid ? "Constant value for grid:" : "Constant value for layer:";
  const char *title = wholeGrid ? "Grid Value" : "Layer Value";
  if (m_request.integer ? !utAskInt(integer, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(),
                                    prompt, title, 0)
                        : !utAskDouble(real, -kRealLimit, kRealLimit, prompt, title))
    return;
  // Layers from 0, both ends included: with layer 3 shown, the layer fill has first and last both
  // 2.
  const int first = wholeGrid ? 0 : m_layer - 1, last = wholeGrid ? layers() - 1 : m_layer - 1;
  for (int k = first; k <= last; ++k)
    for (int c = 0; c < columns(); ++c)
      for (int r = 0; r < rows(); ++r)
        if (fillable(k, c, r, cells)) setValue(k, c, r, m_request.integer ? integer : real);
  fillLayer();
}

void CDlgMf2kSpreadSheet::OnDataSetToGrid() {
  FillCells cells = FillCells::Active;
  if (!askWhichCells("Constant to Layer", "Apply to variable and constant head cells only", FillCells::Active, cells))
    return;
  const int count = layers() * rows() * columns();
  int step = 0;
  functionrec *dataset = fnSelectDataset(ge3DGrid().treeItem, false, nullptr, &step, count, count, nullptr);
  // The dataset is read into an array of its own, so a failed read or no choice of dataset changes
  // nothing in the request; only the cells that pass fillable are then copied.
  mfrealarray3d read(layers(), std::vector<std::vector<double>>(columns(), std::vector<double>(rows(), 0.0)));
  if (!dataset || !mfArrayFrom3DGridDataSet(*dataset, step, read)) return;
  for (int k = 0; k < layers(); ++k)
    for (int c = 0; c < columns(); ++c)
      for (int r = 0; r < rows(); ++r)
        if (fillable(k, c, r, cells)) setValue(k, c, r, read[k][c][r]);
  fillLayer();
}

void CDlgMf2kSpreadSheet::OnDataSetToLayer() {
  // When the question is not asked, this fill writes every cell, inactive ones included, where the
  // other fills leave those out.
  FillCells cells = FillCells::Every;
  if (!askWhichCells("Constant to Grid", "Apply to all cells", FillCells::Every, cells)) return;
  const int count = rows() * columns();
  int step = 0;
  functionrec *dataset = fnSelectDataset(ge2DGrid().treeItem, false, nullptr, &step, count, count, nullptr);
  if (!dataset) return;
  arrayrec read;
  mfArrayFrom2DGridDataSet(read, *dataset, step, false, 0, 0);
  // Fewer columns than the array has stops the import before anything is written. A column with
  // too few rows fills as far as it goes, and the rest keep their values.
  if (static_cast<int>(read.values.size()) < columns()) return;
  const int k = m_layer - 1;
  for (int c = 0; c < columns(); ++c)
    for (int r = 0; r < rows() && r < static_cast<int>(read.values[c].size()); ++r)
      if (fillable(k, c, r, cells)) setValue(k, c, r, read.values[c][r]);
  fillLayer();
}

// The array's title is offered as the name; the caller's name is to be used only when this returns
// true.
bool CDlgMf2kSpreadSheet::askDataSetName(std::string &name) const {
  name = m_request.title;
  bool cancelled = false;
  return utAskString("Dataset Name", "Input new dataset name:", name, &cancelled) && !cancelled;
}

void CDlgMf2kSpreadSheet::OnGridToDataSet() {
  std::string name;
  if (!askDataSetName(name)) return;
  mfrealarray3d values(layers(), std::vector<std::vector<double>>(columns(), std::vector<double>(rows(), 0.0)));
  // Copies all cells, inactive ones too, and passes the activity along separately. Integers become
  // doubles, and the multipliers are not applied.
  for (int k = 0; k < layers(); ++k)
    for (int c = 0; c < columns(); ++c)
      for (int r = 0; r < rows(); ++r) values[k][c][r] = value(k, c, r);
  mfArrayTo3DGridDataSet(values, m_request.activity, name);
}

void CDlgMf2kSpreadSheet::OnLayerToDataSet() {
  std::string name;
  if (!askDataSetName(name)) return;
  arrayrec layer;
  layer.value = 1.0;
  layer.values.assign(columns(), std::vector<double>(rows(), 0.0));
  for (int c = 0; c < columns(); ++c)
    for (int r = 0; r < rows(); ++r) layer.values[c][r] = value(m_layer - 1, c, r);
  mfArrayValuesTo2DGridDataSet(layer, name);
}

// Inactive cells are skipped because their sheet text is blank whatever the array holds. Text that
// is no number leaves the old value.
void CDlgMf2kSpreadSheet::readBackLayer() {
  for (int r = 1; r <= rows(); ++r)
    for (int c = 1; c <= columns(); ++c)
      if (active(m_layer - 1, c - 1, r - 1)) storeCellText(r, c, m_sheet->GetItemText(r, c));
}

void CDlgMf2kSpreadSheet::OnOK() {
  // Picks up what the sheet shows for the current layer; the other layers got their edits and
  // multipliers while they were shown.
  readBackLayer();
  if (static_cast<int>(m_request.constants.size()) >= layers() && layers() > 0)
    m_request.constants[m_layer - 1] = multiplierShown();
  ge3DGrid().displayDirty = ~0u;
  CDialogZELT::OnOK();
}
