#include "models/modflow/simulation/ui/DlgMf2kSpreadSheet.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>

#include "base/text/FormatReal.h"
#include "data/tree/Questions.h"
#include "geom/grid/GridRecord.h"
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
  IDC_CONSTANT_TO_LAYER = 1850,
  IDC_ARRAY_SHEET = 1783
};

constexpr double kRealLimit = 3.4028234663852886e38;
constexpr GridColor kViewOnlyColor = gridRgb(192, 192, 192);

}  // namespace

CDlgMf2kSpreadSheet::CDlgMf2kSpreadSheet(ArrayEditRequest &request, int resource, QWidget *parent)
    : CDialogZELT(resource, parent),
      m_request(request),
      m_sheet(new CSpreadSheetZELT(this)),
      m_units(new QLabel(this)),
      m_extra(new QGridLayout) {
  setKitControlId(m_sheet, IDC_ARRAY_SHEET);
  setKitControlId(m_units, IDC_UNITS);
  auto *layout = new QVBoxLayout(this);
  auto *top = new QGridLayout;
  mfAddLayerRow(this, top, 0);
  top->addWidget(new QLabel("Multiplier:", this), 1, 0);
  top->addWidget(new CEditZELTFloat(IDC_MULTIPLIER, this), 1, 1, 1, 2);
  top->addWidget(m_units, 2, 0, 1, 3);
  top->addWidget(new CButtonZELT("Constant -> Grid...", IDC_CONSTANT_TO_GRID, this), 0, 3);
  top->addWidget(new CButtonZELT("Constant -> Layer...", IDC_CONSTANT_TO_LAYER, this), 1, 3);
  layout->addLayout(top);
  layout->addWidget(m_sheet, 1);
  layout->addLayout(m_extra);
  layout->addLayout(kitHelpOkCancelRow(this));
  if (auto *edit = qobject_cast<QLineEdit *>(kitDialogItem(this, IDC_FLOW_LAYER)))
    connect(edit, &QLineEdit::textChanged, this, [this] { OnLayerChanged(); });
  connect(static_cast<CButtonZELT *>(kitDialogItem(this, IDC_CONSTANT_TO_GRID)), &QAbstractButton::clicked, this,
          [this] { fillWithConstant(true); });
  connect(static_cast<CButtonZELT *>(kitDialogItem(this, IDC_CONSTANT_TO_LAYER)), &QAbstractButton::clicked, this,
          [this] { fillWithConstant(false); });
}

int CDlgMf2kSpreadSheet::layers() const {
  return static_cast<int>(m_request.integer ? m_request.integers.size() : m_request.reals.size());
}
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
  m_units->setVisible(units.find("REMOVE") == std::string::npos);
  const int nl = layers(), nc = columns(), nr = rows();
  if (m_request.layer < 1 || m_request.layer > nl) m_request.layer = 1;
  m_layer = m_request.layer;

  m_sheet->SetRowCount(0);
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
  const bool multipliers = static_cast<int>(m_request.constants.size()) >= nl && nl > 0;
  dlgSetItemDouble(this, IDC_MULTIPLIER, multipliers ? m_request.constants[m_layer - 1] : 1.0, -1);
  if (!multipliers && m_request.title != "Materials") dlgEnableItem(this, IDC_MULTIPLIER, false);
  fillLayer();
  return true;
}

bool CDlgMf2kSpreadSheet::active(int k, int c, int r) const {
  const mfintarray3d &a = m_request.activity;
  if (k >= static_cast<int>(a.size()) || c >= static_cast<int>(a[k].size()) || r >= static_cast<int>(a[k][c].size()))
    return true;
  return a[k][c][r] != 0;
}

std::string CDlgMf2kSpreadSheet::cellText(int k, int c, int r) const {
  if (m_request.integer) return std::to_string(m_request.integers[k][c][r]);
  return ouFormatReal(m_request.reals[k][c][r], -1, 15, 0);
}

void CDlgMf2kSpreadSheet::fillLayer() {
  const int k = m_layer - 1;
  for (int r = 0; r < rows(); ++r)
    for (int c = 0; c < columns(); ++c) {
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

void CDlgMf2kSpreadSheet::setViewOnly() {
  m_viewOnly = true;
  fillLayer();
}

double CDlgMf2kSpreadSheet::multiplierShown() const {
  auto *edit = dynamic_cast<CEditZELTFloat *>(kitDialogItem(const_cast<CDlgMf2kSpreadSheet *>(this), IDC_MULTIPLIER));
  return edit ? edit->GetDouble() : 1.0;
}

void CDlgMf2kSpreadSheet::OnLayerChanged() {
  auto *edit = qobject_cast<QLineEdit *>(kitDialogItem(this, IDC_FLOW_LAYER));
  bool number = false;
  const int layer = edit ? edit->text().toInt(&number) : 0;
  if (!number || layer < 1 || layer > layers() || layer == m_layer) return;
  const bool multipliers = static_cast<int>(m_request.constants.size()) >= layers();
  if (multipliers) {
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

void CDlgMf2kSpreadSheet::fillWithConstant(bool wholeGrid) {
  int choice = 0;
  if (m_request.askWhichCells && !utAskRadioGroup("Constant to Layer", "Apply to variable head cells only",
                                                  "Apply to variable and constant head cells only", &choice, nullptr))
    return;
  // Without the question the command keeps to the cells that are not inactive.
  const bool variableHeadOnly = m_request.askWhichCells && choice == 0;
  double real = 0;
  int integer = 0;
  const char *prompt = wholeGrid ? "Constant value for grid:" : "Constant value for layer:";
  const char *title = wholeGrid ? "Grid Value" : "Layer Value";
  if (m_request.integer ? !utAskInt(integer, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(),
                                    prompt, title, 0)
                        : !utAskDouble(real, -kRealLimit, kRealLimit, prompt, title))
    return;
  const int first = wholeGrid ? 0 : m_layer - 1, last = wholeGrid ? layers() - 1 : m_layer - 1;
  for (int k = first; k <= last; ++k)
    for (int c = 0; c < columns(); ++c)
      for (int r = 0; r < rows(); ++r) {
        if (!active(k, c, r) || (variableHeadOnly && m_request.activity[k][c][r] < 0)) continue;
        if (m_request.integer)
          m_request.integers[k][c][r] = integer;
        else
          m_request.reals[k][c][r] = real;
      }
  fillLayer();
}

void CDlgMf2kSpreadSheet::readBackLayer() {
  for (int r = 1; r <= rows(); ++r)
    for (int c = 1; c <= columns(); ++c)
      if (active(m_layer - 1, c - 1, r - 1)) storeCellText(r, c, m_sheet->GetItemText(r, c));
}

void CDlgMf2kSpreadSheet::OnOK() {
  readBackLayer();
  if (static_cast<int>(m_request.constants.size()) >= layers() && layers() > 0)
    m_request.constants[m_layer - 1] = multiplierShown();
  ge3DGrid().displayDirty = ~0u;
  CDialogZELT::OnOK();
}
