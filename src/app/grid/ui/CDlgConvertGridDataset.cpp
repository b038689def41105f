/*
 * Lets the user pick a 3D grid dataset, one time step or all of them, and a rule that turns each
 * ij column into one value. The constructor builds the controls and starts from the active
 * dataset; OnInitDialog then sets the ranges and first values. A new dataset choice goes into the
 * public members at once, while method and layer are read from the controls only in OnOK. The
 * caller's choices are therefore filled after DoModal has returned 1.
 */
#include "app/grid/ui/CDlgConvertGridDataset.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/tools/ui/DlgFnSelectDataset.h"
#include "geom/grid/GridColumnStatistics.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/SpinButtonCtrlZELT.h"

namespace {

enum { IDD_CONVERT_GRID_DATASET = 1146, IDC_METHOD = 9,
       IDC_LAYER = 17, IDC_SPIN = 18 };
// The position in this list is what ends up in method, so the order matters: index 2 is the
// maximum, and index 5 is the entry OnMethodChange tests for.
const char* const kMethods[] = {"Average value in ij column", "Highest active value in ij column",
                                "Maximum value in ij column", "Minimum value in ij column",
                                "Sum of values in ij column", "Value from k layer"};

// At least 1, so the range 1 to nk given to the layer controls is not empty when the grid reports
// no layers.
int layerCount() {
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  return nk < 1 ? 1 : nk;
}

}  // namespace

CDlgConvertGridDataset::CDlgConvertGridDataset(QWidget* parent) : CDialogZELT(IDD_CONVERT_GRID_DATASET, parent) {
  setWindowTitle("3D Data Set -> 2D Data Set");
  dataset = ge3DGrid().scalarData.GetActive(true);
  auto* choose = new QPushButton("3D Data Set...", this);
  m_choice = new QLabel("function : time step", this);
  auto* label = new QLabel("Create data set using:", this);
  m_method = new CComboBoxZELT(IDC_METHOD, this);
  for (const char* text : kMethods) m_method->AddString(text);
  m_layer = new CEditZELTInt(IDC_LAYER, this);
  m_spin = new CSpinButtonCtrlZELT(IDC_SPIN, this);
  auto* chooseRow = new QHBoxLayout;
  chooseRow->addWidget(choose);
  chooseRow->addWidget(m_choice, 1);
  auto* layerRow = new QHBoxLayout;
  layerRow->addWidget(m_layer);
  layerRow->addWidget(m_spin);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(chooseRow);
  layout->addWidget(label);
  layout->addWidget(m_method);
  layout->addLayout(layerRow);
  layout->addLayout(kitHelpOkCancelRow(this));
  connect(choose, &QPushButton::clicked, this, [this] { OnChooseDataset(); });
  // Connected after the list is filled, because OnMethodChange uses m_layer and m_spin, which do
  // not exist yet while the entries are being added.
  connect(m_method, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { OnMethodChange(); });
}

bool CDlgConvertGridDataset::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  const int nk = layerCount();
  dlgPairControls(this, IDC_LAYER, IDC_SPIN);
  m_layer->SetIntRange(1, nk);
  m_spin->SetRange(1, nk);
  m_spin->SetPos(layer);
  m_layer->SetInt(layer);
  m_method->setCurrentIndex(COLUMN_MAXIMUM);
  m_layer->setEnabled(false);
  m_spin->setEnabled(false);
  showChoice();
  return true;
}

void CDlgConvertGridDataset::OnMethodChange() {
  const bool byLayer = m_method->currentIndex() == 5;
  m_layer->setEnabled(byLayer);
  m_spin->setEnabled(byLayer);
}

// The selector works on copies of allSteps and timeStep, so a null result leaves the whole earlier
// choice in place.
void CDlgConvertGridDataset::OnChooseDataset() {
  gridrec& g = ge3DGrid();
  const int values = g.gridType == kCellCentred ? g.NumCells() : g.NumNodes();
  bool all = allSteps;
  int step = timeStep;
  functionrec* chosen = fnSelectDataset(g.treeItem, true, &all, &step, values, g.NumCells(), dataset);
  if (chosen) dataset = chosen, allSteps = all, timeStep = step;
  showChoice();
}

void CDlgConvertGridDataset::showChoice() {
  if (!dataset) {
    m_choice->setText("???");
    return;
  }
  const QString name = QString::fromStdString(dataset->GetName());
  if (allSteps) {
    m_choice->setText(QString("%1 : all").arg(name));
    return;
  }
  // A negative timeStep, such as the initial -1, stands for the dataset's current step. A time of
  // 12.5 is shown as "name : 12.500".
  const int step = timeStep < 0 ? dataset->GetCurrentTimestep() : timeStep;
  m_choice->setText(QString::asprintf("%s : %.3f", name.toUtf8().constData(), dataset->GetTimestepTime(step, false)));
}

void CDlgConvertGridDataset::OnOK() {
  layer = m_layer->GetInt();
  method = m_method->currentIndex();
  CDialogZELT::OnOK();
}

bool fdiRunConvertGridDatasetDialog(GridDataSetConversion& choices) {
  CDlgConvertGridDataset dialog;
  if (dialog.DoModal() != 1) return false;
  choices.dataset = dialog.dataset;
  choices.allSteps = dialog.allSteps;
  choices.timeStep = dialog.timeStep;
  choices.layer = dialog.layer;
  choices.method = dialog.method;
  return true;
}
