/*
 * Lets the user pair scatter data sets with MODFLOW layer arrays and choose how starting heads are
 * applied. The dialog keeps no copy of the pairing: it works on the caller's ModflowLayerPairs,
 * whose methods decide whether a step succeeds. After a successful Map or Unmap, or a change of
 * the per-layer box, refresh() rebuilds the lists from that object. The choice between variable
 * head cells and all cells is written back only on OK.
 */
#include "app/scatter/ui/DlgMapDatatoLayers.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/scatter/InterpolationCommands.h"
#include "geom/scatter/interp/InterpOptions.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDD_MAP_DATA_TO_LAYERS = 1277, IDC_MAP = 10, IDC_UNMAP = 1046, IDC_INTERP_OPTIONS = 3, IDC_DATA_SETS = 2283,
  IDC_ARRAYS = 21, IDC_MAPPED = 22, IDC_PER_LAYER = 2874, IDC_VARIABLE_HEAD_ONLY = 52, IDC_ALL_CELLS = 14,
};

// Returns the widget it was given, so a control can be created and numbered within one member
// initializer.
template <class W>
W* withId(W* widget, int id) {
  setKitControlId(widget, id);
  return widget;
}

// The selected row, or -1: a list that only holds the keyboard's current row (as one reached by Tab
// does) has nothing chosen for Map or Unmap.
int selectedRow(const QListWidget* list) {
  const QList<QListWidgetItem*> selected = list->selectedItems();
  return selected.isEmpty() ? -1 : list->row(selected.front());
}

// Clearing the list also clears its selection, so after a refill selectedRow() gives -1 until the
// user picks a row again.
void fill(QListWidget* list, const std::vector<std::string>& texts) {
  list->clear();
  for (const std::string& t : texts) list->addItem(QString::fromStdString(t));
}

}  // namespace

CDlgMapDatatoLayers::CDlgMapDatatoLayers(ModflowLayerPairs& pairs, QWidget* parent)
    : CDialogZELT(IDD_MAP_DATA_TO_LAYERS, parent),
      m_pairs(pairs),
      m_dataSets(withId(new QListWidget(this), IDC_DATA_SETS)),
      m_arrays(withId(new QListWidget(this), IDC_ARRAYS)),
      m_mapped(withId(new QListWidget(this), IDC_MAPPED)),
      m_perLayer(withId(new QCheckBox("Interpolate starting heads for individual layers.", this), IDC_PER_LAYER)),
      m_variableHeadOnly(
          withId(new QRadioButton("Apply starting head to variable head cells only", this), IDC_VARIABLE_HEAD_ONLY)),
      m_allCells(withId(new QRadioButton("Apply starting head to all cells", this), IDC_ALL_CELLS)) {
  setWindowTitle("Interpolate to MODFLOW Layers");
  auto* mapButton = new CButtonZELT("Map", IDC_MAP, this);
  auto* unmapButton = new CButtonZELT("Unmap", IDC_UNMAP, this);
  auto* optionsButton = new CButtonZELT("Interp. opts...", IDC_INTERP_OPTIONS, this);
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel("Scatter Point Data Sets:", this), 0, 0);
  grid->addWidget(new QLabel("MODFLOW Layer Arrays:", this), 0, 1);
  grid->addWidget(m_dataSets, 1, 0);
  grid->addWidget(m_arrays, 1, 1);
  grid->addWidget(mapButton, 2, 0);
  grid->addWidget(unmapButton, 2, 1);
  grid->addWidget(new QLabel("Data Set => Layer Array:", this), 3, 0, 1, 2);
  grid->addWidget(m_mapped, 4, 0, 1, 2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(m_perLayer);
  // Both radio buttons have the dialog as their parent, so Qt keeps them exclusive: checking one
  // clears the other.
  layout->addWidget(m_variableHeadOnly);
  layout->addWidget(m_allCells);
  layout->addWidget(optionsButton);
  layout->addLayout(kitHelpOkCancelRow(this));
  connect(mapButton, &QPushButton::clicked, this, [this] { map(); });
  connect(unmapButton, &QPushButton::clicked, this, [this] { unmap(); });
  connect(optionsButton, &QPushButton::clicked, this, [] { scEdit2DInterpolationOptions(&gInterpOptions2D()); });
  connect(m_perLayer, &QCheckBox::toggled, this, [this] { perLayerChanged(); });
}

// The data sets are listed once here, since refresh() refills only the arrays and the pairs. If
// setChecked() changes the box, perLayerChanged() runs and hands back the value just read from
// m_pairs.
bool CDlgMapDatatoLayers::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  std::vector<std::string> names;
  for (const layermaprec& d : m_pairs.DataSets()) names.push_back(d.name);
  fill(m_dataSets, names);
  m_perLayer->setChecked(m_pairs.PerLayerHeads());
  (m_pairs.applyToAllCells == 1 ? m_allCells : m_variableHeadOnly)->setChecked(true);
  refresh();
  return true;
}

// The check box is the only field whose change reshapes the arrays.
void CDlgMapDatatoLayers::perLayerChanged() {
  m_pairs.SetPerLayerHeads(m_perLayer->isChecked());
  refresh();
}

// Needed after each change to m_pairs, as the rows of both lists are the indexes that map() and
// unmap() pass on. An empty list is disabled.
void CDlgMapDatatoLayers::refresh() {
  fill(m_arrays, m_pairs.UnpairedArrayNames());
  fill(m_mapped, m_pairs.PairTexts());
  m_arrays->setEnabled(m_arrays->count() > 0);
  m_mapped->setEnabled(m_mapped->count() > 0);
  m_variableHeadOnly->setEnabled(m_pairs.HeadChoiceEnabled());
  m_allCells->setEnabled(m_pairs.HeadChoiceEnabled());
}

// Without a selection the row passed is -1. The lists are rebuilt only when Map reports success,
// so a refused attempt leaves the user's selection in place.
void CDlgMapDatatoLayers::map() {
  if (m_pairs.Map(selectedRow(m_dataSets), selectedRow(m_arrays))) refresh();
}

void CDlgMapDatatoLayers::unmap() {
  if (m_pairs.Unmap(selectedRow(m_mapped))) refresh();
}

// Pairs and the per-layer switch reach m_pairs as soon as they change; the cell choice waits until
// here.
void CDlgMapDatatoLayers::OnOK() {
  m_pairs.applyToAllCells = m_allCells->isChecked() ? 1 : 0;
  CDialogZELT::OnOK();
}

bool scRunMapDatatoLayersDialog(ModflowLayerPairs& pairs) {
  CDlgMapDatatoLayers dialog(pairs, QApplication::activeWindow());
  return dialog.DoModal() == 1;
}
