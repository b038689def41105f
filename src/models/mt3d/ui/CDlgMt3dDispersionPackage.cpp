/*
 * Edits the per-layer dispersion values in a grid, using copies so that cancelling drops typed
 * changes. The command flattens the layer records into three parallel lists, the dialog shows them
 * as one grid row per layer, and OK parses the cell text back into the lists, which the command
 * then stores in the record. Two actions bypass this path: Reset replaces the simulation's record
 * at once, and the longitudinal button opens another editor directly. The command therefore looks
 * at the record afresh once the dialog has closed.
 */
#include "models/mt3d/ui/CDlgMt3dDispersionPackage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/Messages.h"
#include "base/text/FormatReal.h"
#include "base/text/ScanNumber.h"
#include "core/project/ProjectState.h"
#include "data/materials/ui/CDlgMaterialsEditor.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrayEditing.h"
#include "models/mt3d/TransportSimulation.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/KitControl.h"

namespace {

enum { IDD_DISPERSION = 1175, IDC_GRID = 2807, IDC_LONGITUDINAL = 14, IDC_RESET = 20 };
// The value columns must stay contiguous and in this order: the loops run from COL_TRPT to
// COL_DMCOEF, and the titles in FillGrid are placed by the same numbers.
enum { COL_LAYER, COL_TRPT, COL_TRVT, COL_DMCOEF };
constexpr int kValueWidth = 95;

// Turns the layer records into three lists that share one index, entry k belonging to layer k + 1.
// The lists are cleared first because OnReset passes lists that are already filled.
void collect(const dispersionrec& rec, std::vector<double>& trpt, std::vector<double>& trvt,
             std::vector<double>& dmcoef) {
  trpt.clear();
  trvt.clear();
  dmcoef.clear();
  for (const dispersionlayerrec& layer : rec.layers) {
    trpt.push_back(layer.trpt);
    trvt.push_back(layer.trvt);
    dmcoef.push_back(layer.dmcoef);
  }
}

}  // namespace

CDlgMt3dDispersionPackage::CDlgMt3dDispersionPackage(int firstLayer, const std::vector<double>& trptList,
                                                     const std::vector<double>& trvtList,
                                                     const std::vector<double>& dmcoefList, bool useMaterials,
                                                     QWidget* parent)
    : CDialogZELT(IDD_DISPERSION, parent),
      trpt(trptList),
      trvt(trvtList),
      dmcoef(dmcoefList),
      m_firstLayer(firstLayer),
      m_useMaterials(useMaterials),
      m_grid(new CSpreadSheetZELT(this)) {
  setWindowTitle("Dispersion Package");
  setKitControlId(m_grid, IDC_GRID);
  auto* longitudinal = new QPushButton("Longitudinal Dispersivity...", this);
  setKitControlId(longitudinal, IDC_LONGITUDINAL);
  // Without this, Qt could make the button the one that Enter presses in a dialog.
  longitudinal->setAutoDefault(false);
  auto* reset = new QPushButton("Reset", this);
  setKitControlId(reset, IDC_RESET);
  reset->setAutoDefault(false);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_grid, 1);
  for (const char* text : {"TRPT = Ratio of horizontal transverse dispersivity to longitudinal dispersivity",
                           "TRVT = Ratio of vertical transverse dispersivity to longitudinal dispersivity",
                           "DMCOEF = Effective molecular diffusion coefficient"})
    layout->addWidget(new QLabel(text, this));
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(longitudinal);
  row->addStretch();
  layout->addLayout(row);
  auto* buttons = kitHelpOkCancelRow(this);
  buttons->insertWidget(0, reset);
  layout->addLayout(buttons);
  connect(longitudinal, &QPushButton::clicked, this, [this] { OnLongitudinalDispersivity(); });
  connect(reset, &QPushButton::clicked, this, [this] { OnReset(); });
  resize(460, 320);
}

bool CDlgMt3dDispersionPackage::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  // The button keeps its id and handler; only the caption changes here, and
  // OnLongitudinalDispersivity makes the matching choice from the same flag.
  if (m_useMaterials)
    qobject_cast<QPushButton*>(kitDialogItem(this, IDC_LONGITUDINAL))->setText("Materials...");
  FillGrid();
  return result;
}

// Rebuilds the whole grid from the lists, so it serves both the first display and the refill after
// a reset, when the number of layers may differ. Row 0 holds the titles, so three layers give four
// rows, and layer r sits in row r but at index r - 1 of each list.
void CDlgMt3dDispersionPackage::FillGrid() {
  const int n = static_cast<int>(trpt.size());
  m_grid->SetRowCount(n + 1);
  m_grid->SetColumnCount(4);
  m_grid->SetFixedRowCount(1);
  m_grid->SetFixedColumnCount(1);
  const char* titles[] = {"Layer", "TRPT", "TRVT", "DMCOEF"};
  for (int c = 0; c < 4; ++c) m_grid->SetItemText(0, c, titles[c]);
  for (int r = 1; r <= n; ++r) {
    m_grid->SetItemText(r, COL_LAYER, std::to_string(r));
    for (int c = COL_TRPT; c <= COL_DMCOEF; ++c)
      m_grid->SetItemText(r, c, ouFormatReal((*listOf(c))[static_cast<std::size_t>(r - 1)], -1, 15, 0));
  }
  m_grid->resizeColumnToContents(COL_LAYER);
  for (int c = COL_TRPT; c <= COL_DMCOEF; ++c) m_grid->SetColumnWidth(c, kValueWidth);
  m_grid->resizeRowsToContents();
  m_grid->Refresh();
}

// Any column other than TRPT and TRVT yields the DMCOEF list, so callers must pass a value column
// and never COL_LAYER.
std::vector<double>* CDlgMt3dDispersionPackage::listOf(int column) {
  return column == COL_TRPT ? &trpt : column == COL_TRVT ? &trvt : &dmcoef;
}

// Guards the cells while they are edited, leaving the lists alone until OnOK. Title row and layer
// column are ignored.
int CDlgMt3dDispersionPackage::OnGridNotify(QWidget* grid, int code, int row, int column) {
  if (grid != m_grid || row < 1 || column < COL_TRPT) return 0;
  double value = 0.0;
  if (code == GRID_BEGIN_EDIT) {
    // Kept so that a rejected entry can be undone: typing "abc" over 0.1 brings 0.1 back when the
    // edit ends.
    m_editedText = m_grid->GetItemText(row, column);
  } else if (code == GRID_END_EDIT &&
             scanDouble(m_grid->GetItemText(row, column), value) != ScanResult::Converted) {
    m_grid->SetItemText(row, column, m_editedText);
    m_grid->Refresh();
  }
  return 0;
}

void CDlgMt3dDispersionPackage::OnLongitudinalDispersivity() {
  if (m_useMaterials) {
    mlEditMaterials(0);
    return;
  }
  // The project is marked as modified only when the array editor reports success.
  if (mfEditCellRealArray(kArrayLongDispersivity, m_firstLayer, -1, 0)) setProjectModifiedFlags(PM_TRANSPORT, 1);
}

void CDlgMt3dDispersionPackage::OnReset() {
  bool ok = false;
  utMessageOkCancel(MSG_WARNING, "This will delete current dispersion data", &ok);
  if (!ok) return;
  // The new default record takes effect at once, whatever button ends the dialog.
  mtDeleteDispersion();
  // On failure the lists and the grid keep their former content.
  if (!mtInitializeDispersion()) return;
  collect(*mtSimulation().dispersion, trpt, trvt, dmcoef);
  FillGrid();
}

// Parses the cells into the lists before the base class ends the dialog. A cell that does not
// convert leaves its list entry as it was, so the lists keep their length and a valid number for
// that layer.
void CDlgMt3dDispersionPackage::OnOK() {
  for (int r = 1; r <= static_cast<int>(trpt.size()); ++r)
    for (int c = COL_TRPT; c <= COL_DMCOEF; ++c) {
      double value = 0.0;
      if (scanDouble(m_grid->GetItemText(r, c), value) == ScanResult::Converted)
        (*listOf(c))[static_cast<std::size_t>(r - 1)] = value;
    }
  CDialogZELT::OnOK();
}

void mtDispersionDialog() {
  mtsimulationrec& sim = mtSimulation();
  // A missing record is created before the dialog opens, so it remains even if the user cancels.
  if (!sim.dispersion && !mtInitializeDispersion()) return;
  std::vector<double> trpt, trvt, dmcoef;
  collect(*sim.dispersion, trpt, trvt, dmcoef);
  CDlgMt3dDispersionPackage dialog(1, trpt, trvt, dmcoef, sim.useMaterials);
  // The second test is needed because Reset deletes the record and may fail to make a new one.
  if (dialog.DoModal() != 1 || !sim.dispersion) return;
  // Taken only after the dialog has ended: a reference obtained earlier could point into the
  // record that Reset deleted.
  std::vector<dispersionlayerrec>& layers = sim.dispersion->layers;
  // Bounded by both sizes, so a difference in layer count can't index past either list.
  for (std::size_t k = 0; k < layers.size() && k < dialog.trpt.size(); ++k) {
    layers[k].trpt = dialog.trpt[k];
    layers[k].trvt = dialog.trvt[k];
    layers[k].dmcoef = dialog.dmcoef[k];
  }
  // Any OK clears the default mark, even when no value was changed.
  sim.dispersion->isDefault = 0;
  setProjectModifiedFlags(PM_TRANSPORT, 1);
}
