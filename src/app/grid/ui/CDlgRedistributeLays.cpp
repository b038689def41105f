/*
 * Lets the user divide the thickness of the 3D grid among its layers and then applies the result
 * to the grid. The vector fractions holds the shares in full precision, while the sheet shows
 * rounded text; every edit passes through readFractions, geBalanceLayerFractions and showFractions
 * in that order. The Edit ticks tell the balancing which rows the user has fixed.
 * geRedistributeLayers runs the dialog, asks before MODFLOW arrays are overwritten, and refreshes
 * what depends on the layer elevations.
 */
#include "app/grid/ui/CDlgRedistributeLays.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "base/Messages.h"
#include "base/text/ScanNumber.h"
#include "core/project/ProjectState.h"
#include "data/tree/Questions.h"
#include "edit/tools/ElevationRange.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/LayerRedistribution.h"
#include "geom/xsect/records/XSection.h"
#include "uikit/sheet/ButtonCells.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDD_REDISTRIBUTE_LAYERS = 3408,
  IDC_BOTTOM = 2357,
  IDC_TOP = 2356,
  IDC_SPECIFY_TOP = 2358,
  IDC_SPECIFY_BOTTOM = 2359,
  IDC_SHEET = 1783,
};
enum { REDISTRIBUTE_LAYS_COLUMN_LAYER = 0, COLUMN_EDIT = 1, COLUMN_FRACTION = 2 };
constexpr unsigned kGridModified = 0x1;

// Gives six significant digits, so 1/3 becomes 0.333333. showFractions and readFractions must
// format alike, since an unedited cell is recognised by its text.
std::string fractionText(double f) {
  char text[40];
  std::snprintf(text, sizeof text, "%g", f);
  return text;
}

}  // namespace

CDlgRedistributeLays::CDlgRedistributeLays(QWidget* parent)
    : CDialogZELT(IDD_REDISTRIBUTE_LAYERS, parent),
      m_topBox(new CToggleBoxZELT("Specify top elevation:", IDC_SPECIFY_TOP, this)),
      m_top(new CEditZELTInt(IDC_TOP, this)),
      m_bottomBox(new CToggleBoxZELT("Specify bottom elevation:", IDC_SPECIFY_BOTTOM, this)),
      m_bottom(new CEditZELTInt(IDC_BOTTOM, this)),
      m_sheet(new CSpreadSheetZELT(this)) {
  setWindowTitle("Redistribute Layers");
  // The layer count is taken once and sizes the sheet, the fractions and the ticks, so the grid
  // must keep its layers while the dialog is open.
  ge3DGrid().GetDimensions(nullptr, nullptr, &m_layers);
  setKitControlId(m_sheet, IDC_SHEET);
  auto* elevations = new QGridLayout;
  elevations->addWidget(m_topBox, 0, 0);
  elevations->addWidget(m_top, 0, 1);
  elevations->addWidget(m_bottomBox, 1, 0);
  elevations->addWidget(m_bottom, 1, 1);
  QHBoxLayout* buttons = kitHelpOkCancelRow(this);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(elevations);
  layout->addWidget(m_sheet, 1);
  layout->addLayout(buttons);
  connect(m_topBox, &QCheckBox::toggled, this, [this] { UpdateControls(); });
  connect(m_bottomBox, &QCheckBox::toggled, this, [this] { UpdateControls(); });
  resize(320, 360);
}

bool CDlgRedistributeLays::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  m_topBox->setChecked(false);
  m_bottomBox->setChecked(false);
  double defaultTop = 0.0, defaultBottom = 0.0;
  geDefaultRedistributionRange(&defaultTop, &defaultBottom);
  // The edits hold whole numbers; the defaults are rounded outward so an unchanged OK passes.
  m_top->SetInt(static_cast<int>(std::ceil(defaultTop)));
  // A plain cast cuts toward zero and would turn -12.3 into -12, above the true bottom; floor
  // gives -13. In the same way ceil turns a top of 45.2 into 46.
  m_bottom->SetInt(static_cast<int>(std::floor(defaultBottom)));
  m_sheet->SetColumnCount(3);
  // Row 0 is the header, so layer n stands in row n and at index n - 1 of fractions and ticked().
  m_sheet->SetRowCount(m_layers + 1);
  m_sheet->SetFixedRowCount(1);
  m_sheet->SetItemText(0, REDISTRIBUTE_LAYS_COLUMN_LAYER, "Layer");
  m_sheet->SetItemText(0, COLUMN_EDIT, "Edit");
  m_sheet->SetItemText(0, COLUMN_FRACTION, "Fraction");
  // Equal shares to begin with, 0.25 each for four layers. They must be set before showFractions
  // and UpdateFractions read them.
  fractions.assign(m_layers, m_layers > 0 ? 1.0 / m_layers : 0.0);
  for (int row = 1; row <= m_layers; ++row) {
    SpreadSheetCellKind box;
    box.column = COLUMN_EDIT;
    box.kind = SHEET_CHECKBOX;
    box.checked = row == 1;
    m_sheet->SetCellKind(row, COLUMN_EDIT, box);
    if (auto* cell = dynamic_cast<CGridCellCheckbox*>(m_sheet->GetCell(row, COLUMN_EDIT))) cell->SetData(row == 1);
    m_sheet->SetItemText(row, REDISTRIBUTE_LAYS_COLUMN_LAYER, std::to_string(row));
    m_sheet->SetItemState(row, REDISTRIBUTE_LAYS_COLUMN_LAYER, CELL_READONLY);
  }
  showFractions();
  UpdateControls();
  UpdateFractions(1);
  return true;
}

// A row whose Edit cell is not a checkbox counts as unticked, and so as computed.
std::vector<bool> CDlgRedistributeLays::ticked() const {
  std::vector<bool> out(m_layers, false);
  for (int row = 1; row <= m_layers; ++row)
    if (auto* cell = dynamic_cast<CGridCellCheckbox*>(m_sheet->GetCell(row, COLUMN_EDIT)))
      out[row - 1] = cell->GetData() != 0;
  return out;
}

void CDlgRedistributeLays::readFractions() {
  for (int row = 1; row <= m_layers; ++row) {
    // A cell still showing its fraction keeps the full value behind the rounded text.
    const std::string text = m_sheet->GetItemText(row, COLUMN_FRACTION);
    // Reading the rounded text back would lose digits at each pass: three layers of 1/3 would
    // return as 0.333333 each and add up to 0.999999.
    if (text == fractionText(fractions[row - 1])) continue;
    double value = 0.0;
    // Text that is not a number leaves the stored fraction alone, and the next showFractions puts
    // that value back in the cell.
    if (scanDouble(text, value) == ScanResult::Converted) fractions[row - 1] = value;
  }
}

void CDlgRedistributeLays::showFractions() {
  for (int row = 1; row <= m_layers; ++row)
    m_sheet->SetItemText(row, COLUMN_FRACTION, fractionText(fractions[row - 1]));
}

// Unticked rows are read-only because their share is computed from the others. This has to run
// after each change of a tick, or the wrong cells would accept typing.
void CDlgRedistributeLays::UpdateControls() {
  m_top->setEnabled(m_topBox->isChecked());
  m_bottom->setEnabled(m_bottomBox->isChecked());
  const std::vector<bool> t = ticked();
  for (int row = 1; row <= m_layers; ++row)
    m_sheet->SetItemState(row, COLUMN_FRACTION, t[row - 1] ? 0u : static_cast<unsigned>(CELL_READONLY));
  m_sheet->Refresh();
}

void CDlgRedistributeLays::UpdateFractions(int row) {
  // Typed text must be taken over first, since showFractions writes over every fraction cell.
  readFractions();
  geBalanceLayerFractions(fractions, ticked(), row - 1);
  showFractions();
  m_sheet->Refresh();
}

int CDlgRedistributeLays::OnGridNotify(QWidget*, int code, int row, int column) {
  if (row < 1 || row > m_layers) return 0;
  if (code == GRID_END_EDIT) {
    UpdateControls();
    UpdateFractions(row);
  } else if (code == GRID_CELL_CHANGED && column == COLUMN_EDIT) {
    // The ticks already include the change being reported. With three layers and rows 1 and 2
    // ticked, ticking row 3 makes all of them true, so row 3 is cleared again and remains the one
    // that takes up the rest.
    std::vector<bool> t = ticked();
    // One row always stays computed.
    if (std::find(t.begin(), t.end(), false) == t.end())
      if (auto* cell = dynamic_cast<CGridCellCheckbox*>(m_sheet->GetCell(row, COLUMN_EDIT))) cell->SetData(0);
    UpdateControls();
    UpdateFractions(row);
  }
  return 0;
}

void CDlgRedistributeLays::OnOK() {
  specifyTop = m_topBox->isChecked();
  specifyBottom = m_bottomBox->isChecked();
  top = m_top->GetInt();
  bottom = m_bottom->GetInt();
  // The range is checked even when neither box is ticked. On failure the base OnOK is not reached,
  // so the dialog stays open for a correction.
  if (!geCheckRedistributionRange(top, bottom)) return;
  readFractions();
  CDialogZELT::OnOK();
}

void geRedistributeLayers() {
  CDlgRedistributeLays dialog(QApplication::activeWindow());
  if (dialog.DoModal() != IDC_KIT_OK) return;
  setProjectModifiedFlags(kGridModified, 1);
  if (mfSimulationExists()) {
    // Starts as false, so without a clear yes the command ends before the layers are touched.
    bool yes = false;
    utAskYesNo(MSG_WARNING,
               std::string("This command will overwrite MODFLOW top and bottom ") + "elevation arrays.  Continue?",
               &yes, nullptr);
    if (!yes) return;
  }
  layerredistribution r;
  r.fractions = dialog.fractions;
  // The two elevations are passed on in either case; these flags tell whether the user asked for
  // them to be used.
  r.useTop = dialog.specifyTop, r.useBottom = dialog.specifyBottom;
  r.top = dialog.top, r.bottom = dialog.bottom;
  if (!geApplyLayerRedistribution(r)) return;
  // Reached just when the new layers were applied. Cross sections and an elevation range taken
  // from the former layers may no longer match the grid.
  xsDeleteGridCrossSections();
  fnUpdateElevationRange();
}
