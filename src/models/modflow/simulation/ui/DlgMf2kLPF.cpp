/*
 * Edits the LPF package settings: the entry method, dry-cell and wetting values for the whole
 * package, and layer type, vertical option and interblock averaging for each layer. The per-layer
 * values live in three arrays indexed from 0, while the controls show just the layer in m_layer,
 * counted from 1. Changing the layer or pressing OK first stores the shown controls into those
 * arrays. The record itself is written by mfStoreLPFDialog, which the caller runs on the dialog.
 * The cell arrays and material ids are edited through separate editors opened by the buttons.
 */
#include "models/modflow/simulation/ui/DlgMf2kLPF.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "data/materials/ui/CDlgMaterialsEditor.h"
#include "edit/selection/TinSelections.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/matsets/MaterialSets.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrayEditing.h"
#include "models/modflow/simulation/ui/FlowDialogParts.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// The two ids of a radio pair must stay consecutive, because dlgDDXRadio is given just the first
// and exchanges the position within the group: 1027 checked means 0, 1028 checked means 1.
enum {
  IDD_LPF = 4102, IDC_USE_ARRAYS = 1025, IDC_USE_MATERIALS = 1026, IDC_CONFINED = 37, IDC_CONVERTIBLE = 38,
  IDC_SPECIFY_KV = 1027, IDC_SPECIFY_ANISOTROPY = 1028, IDC_INTERBLOCK = 46, IDC_HORIZONTAL_K = 53,
  IDC_VERTICAL_K = 54, IDC_HORIZONTAL_ANISOTROPY = 55, IDC_SPECIFIC_STORAGE = 56, IDC_SPECIFIC_YIELD = 57,
  IDC_WET_DRY = 58, IDC_LEAKANCE_CORRECTION = 29, IDC_ALLOW_WETTING = 22, IDC_WET_EQUATION = 28,
};

// Each set of radios needs its own button group. Qt makes ungrouped radio buttons under one parent
// exclude each other, so the layer type and the vertical option, both in the layer box, would
// otherwise act as a single choice.
QButtonGroup* radioGroup(QWidget* dialog, QBoxLayout* layout, std::initializer_list<std::pair<const char*, int>> radios) {
  auto* group = new QButtonGroup(dialog);
  for (const auto& [text, id] : radios) {
    auto* radio = new CRadioButtonZELT(text, id, dialog);
    group->addButton(radio);
    layout->addWidget(radio);
  }
  return group;
}

}  // namespace

CDlgMf2kLPF::CDlgMf2kLPF(const mfbcfrec& record, int layer, bool steady, QWidget* parent)
    : CDialogZELT(IDD_LPF, parent),
      m_entryMethod(record.dataArraysOrMaterials != 0 ? 1 : 0),
      m_dryCellHead(record.dryCellHead),
      m_wettingAllowed(record.wettingAllowed ? 1 : 0),
      m_wettingFactor(record.wettingFactor),
      m_wettingInterval(record.wettingInterval),
      m_wettingEquation(record.wettingEquation),
      m_leakanceCorrectionRemoved(record.verticalLeakanceCorrection ? 1 : 0),
      m_layer(layer),
      m_steady(steady),
      m_record(record),
      m_interblock(new CComboBoxZELT(IDC_INTERBLOCK, this)),
      m_wettingEquations(new CComboBoxZELT(IDC_WET_EQUATION, this)) {
  setWindowTitle("LPF Package");
  auto* layout = new QVBoxLayout(this);

  auto* entry = new QGroupBox("Layer property entry method", this);
  auto* entryRow = new QHBoxLayout(entry);
  radioGroup(this, entryRow, {{"Use data arrays", IDC_USE_ARRAYS}, {"Use material IDs", IDC_USE_MATERIALS}});
  layout->addWidget(entry);

  auto* layerBox = new QGroupBox("Layer data", this);
  auto* grid = new QGridLayout(layerBox);
  mfAddLayerRow(this, grid, 0);
  grid->addWidget(new QLabel("Layer type:", this), 1, 0);
  auto* types = new QHBoxLayout;
  radioGroup(this, types, {{"Confined", IDC_CONFINED}, {"Convertible", IDC_CONVERTIBLE}});
  grid->addLayout(types, 1, 1, 1, 2);
  grid->addWidget(new QLabel("Vertical hydraulic conductivity:", this), 2, 0);
  auto* vertical = new QHBoxLayout;
  radioGroup(this, vertical, {{"Specify Kv", IDC_SPECIFY_KV}, {"Specify anisotropy factors", IDC_SPECIFY_ANISOTROPY}});
  grid->addLayout(vertical, 2, 1, 1, 2);
  grid->addWidget(new QLabel("Interblock transmissivity:", this), 3, 0);
  grid->addWidget(m_interblock, 3, 1, 1, 2);
  // Rows 0 to 3 are taken by the layer, type, vertical and interblock lines, so the six buttons
  // fill rows 4 to 9.
  int row = 4;
  for (const auto& [text, id] : {std::pair{"Horizontal Hydraulic Conductivity...", IDC_HORIZONTAL_K},
                                 {"Vertical Hydraulic Conductivity...", IDC_VERTICAL_K},
                                 {"Horizontal Anisotropy...", IDC_HORIZONTAL_ANISOTROPY},
                                 {"Specific Storage...", IDC_SPECIFIC_STORAGE},
                                 {"Specific Yield...", IDC_SPECIFIC_YIELD}, {"Wet/Dry Flag...", IDC_WET_DRY}}) {
    auto* button = new CButtonZELT(text, id, this);
    grid->addWidget(button, row++, 0, 1, 3);
    // The id is copied into the lambda, since the loop variable is gone by the time the button is
    // clicked.
    connect(button, &QAbstractButton::clicked, this, [this, id = id] { OnArrayButton(id); });
  }
  layout->addWidget(layerBox);

  auto* dry = new QGridLayout;
  dry->addWidget(new QLabel("Head assigned to dry cells:", this), 0, 0);
  dry->addWidget(new CEditZELTFloat(IDC_FLOW_DRY_HEAD, this), 0, 1);
  layout->addLayout(dry);
  layout->addWidget(new CToggleBoxZELT("Remove vertical leakance correction", IDC_LEAKANCE_CORRECTION, this));

  auto* wetting = new QGroupBox("Cell wetting parameters", this);
  auto* wet = new QGridLayout(wetting);
  wet->addWidget(new CToggleBoxZELT("Allow wetting of cells", IDC_ALLOW_WETTING, this), 0, 0, 1, 2);
  wet->addWidget(new QLabel("Wetting factor:", this), 1, 0);
  wet->addWidget(new CEditZELTFloat(IDC_FLOW_WET_FACTOR, this), 1, 1);
  wet->addWidget(new QLabel("Wetting iter. interval:", this), 2, 0);
  wet->addWidget(new CEditZELTInt(IDC_FLOW_WET_INTERVAL, this), 2, 1);
  wet->addWidget(new QLabel("Wetting equation:", this), 3, 0);
  wet->addWidget(m_wettingEquations, 3, 1);
  layout->addWidget(wetting);
  layout->addLayout(kitHelpOkCancelRow(this));
  // Connected once the layer row exists; the lookup by id finds a control only after it has been
  // created.
  if (auto* edit = qobject_cast<QLineEdit*>(kitDialogItem(this, IDC_FLOW_LAYER)))
    connect(edit, &QLineEdit::textChanged, this, [this] { OnLayerChanged(); });
  // These run on clicked, which Qt does not emit when code checks a button. OnInitDialog and
  // OnLayerChanged therefore call the handlers themselves after setting the radios.
  const std::pair<int, void (CDlgMf2kLPF::*)()> handlers[] = {
      {IDC_USE_ARRAYS, &CDlgMf2kLPF::UpdateControls},
      {IDC_USE_MATERIALS, &CDlgMf2kLPF::OnUseMaterials},
      {IDC_SPECIFY_KV, &CDlgMf2kLPF::OnVerticalOptionChanged},
      {IDC_SPECIFY_ANISOTROPY, &CDlgMf2kLPF::OnVerticalOptionChanged},
      {IDC_CONFINED, &CDlgMf2kLPF::OnLayerTypeChanged},
      {IDC_CONVERTIBLE, &CDlgMf2kLPF::OnLayerTypeChanged},
      {IDC_ALLOW_WETTING, &CDlgMf2kLPF::OnWettingToggled}};
  for (const auto& [id, handler] : handlers)
    if (auto* button = qobject_cast<QAbstractButton*>(kitDialogItem(this, id)))
      connect(button, &QAbstractButton::clicked, this, [this, handler = handler] { (this->*handler)(); });
}

bool CDlgMf2kLPF::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  const int n = mfGridLayerCount();
  // The arrays follow the grid's layer count, not the record's. With 5 grid layers and 3 in the
  // record, layers 4 and 5 keep the value 0; surplus record layers are ignored.
  m_layerTypes.assign(n, 0);
  m_verticalOptions.assign(n, 0);
  m_interblockMethods.assign(n, 0);
  for (int k = 0; k < n && k < static_cast<int>(m_record.layers.size()); ++k) {
    m_layerTypes[k] = m_record.layers[k].laytyp;
    m_verticalOptions[k] = m_record.layers[k].layvka;
    m_interblockMethods[k] = m_record.layers[k].averaging;
  }
  // Brings the requested layer into the grid's range and makes it an index: layer 5 of a 3-layer
  // grid gives 2, layer 0 gives 0. Without layers it is also 0, which is why the reads below test
  // n first.
  const int current = std::clamp(m_layer, 1, std::max(n, 1)) - 1;
  // A single layer has no vertical flow to a neighbour. OnUseMaterials enables the third of these
  // controls again, because in that mode it opens the material properties.
  if (n == 1)
    for (int id : {IDC_SPECIFY_KV, IDC_SPECIFY_ANISOTROPY, IDC_VERTICAL_K}) dlgEnableItem(this, id, false);

  mfFillChoices(m_interblock, {"Harmonic Mean", "Log Mean", "Arith t X log(k)"},
                n > 0 ? m_interblockMethods[current] : 0);
  mfFillWettingEquations(m_wettingEquations, m_wettingEquation);

  CDataExchange load{this, false};
  // Local copies, because the exchange takes a variable and the arrays have no element to offer
  // when there are no layers.
  int vertical = n > 0 ? m_verticalOptions[current] : 0, type = n > 0 ? m_layerTypes[current] : 0;
  dlgDDXRadio(load, IDC_SPECIFY_KV, vertical);
  dlgDDXRadio(load, IDC_CONFINED, type);
  // The entry radios are set one by one: the radio ids after them belong to the vertical choice.
  qobject_cast<QAbstractButton*>(kitDialogItem(this, IDC_USE_ARRAYS))->setChecked(m_entryMethod == 0);
  qobject_cast<QAbstractButton*>(kitDialogItem(this, IDC_USE_MATERIALS))->setChecked(m_entryMethod == 1);
  dlgSetItemDouble(this, IDC_FLOW_DRY_HEAD, m_dryCellHead, -1);
  dlgSetItemDouble(this, IDC_FLOW_WET_FACTOR, m_wettingFactor, -1);
  dlgSetItemInt(this, IDC_FLOW_WET_INTERVAL, m_wettingInterval);
  unsigned char allow = m_wettingAllowed, removed = m_leakanceCorrectionRemoved;
  dlgDDXCheckByte(load, IDC_ALLOW_WETTING, allow);
  dlgDDXCheckByte(load, IDC_LEAKANCE_CORRECTION, removed);

  // The entry method is applied after its radios are set, since the handlers called here and below
  // read the state of the controls.
  if (m_entryMethod == 1)
    OnUseMaterials();
  else
    UpdateControls();
  OnWettingToggled();
  OnLayerTypeChanged();
  // Set before the layer row is loaded: a text change made by the loading calls OnLayerChanged,
  // which then finds the same layer and stores nothing.
  m_layer = current + 1;
  mfLoadLayerRow(this, n, m_layer);
  return true;
}

// Copies the shown controls into the arrays at the current layer. It must run while m_layer still
// names the layer on display. A combo box without a selection reports -1, which is stored as 0.
void CDlgMf2kLPF::storeShownLayer() {
  const int k = m_layer - 1;
  if (k < 0 || k >= static_cast<int>(m_layerTypes.size())) return;
  m_interblockMethods[k] = std::max(m_interblock->currentIndex(), 0);
  CDataExchange save{this, true};
  dlgDDXRadio(save, IDC_SPECIFY_KV, m_verticalOptions[k]);
  dlgDDXRadio(save, IDC_CONFINED, m_layerTypes[k]);
}

// Runs at each change of the layer text, so a 0 from mfTypedLayer or the layer already shown
// leaves everything as it is.
void CDlgMf2kLPF::OnLayerChanged() {
  const int layer = mfTypedLayer(this, static_cast<int>(m_layerTypes.size()), m_layer);
  if (layer == 0 || layer == m_layer) return;
  // Store, then switch, then load. Going from layer 1 to 3 saves the controls at index 0 and shows
  // those of index 2; switching first would write layer 1's choices over layer 3's.
  storeShownLayer();
  m_layer = layer;
  const int k = layer - 1;
  m_interblock->setCurrentIndex(m_interblockMethods[k]);
  CDataExchange load{this, false};
  dlgDDXRadio(load, IDC_SPECIFY_KV, m_verticalOptions[k]);
  dlgDDXRadio(load, IDC_CONFINED, m_layerTypes[k]);
  OnVerticalOptionChanged();
  OnLayerTypeChanged();
}

void CDlgMf2kLPF::OnArrayButton(int id) {
  // Read again from the radios, as the user may have changed the method since the dialog opened.
  m_entryMethod = dlgIsChecked(this, IDC_USE_MATERIALS) ? 1 : 0;
  // Under material ids the two conductivity buttons change their role: the horizontal one edits
  // the cells' ids and the vertical one the material properties. A change of ids is remembered
  // until OnOK, which refreshes the display for it.
  if (m_entryMethod == 1 && id == IDC_HORIZONTAL_K) {
    if (mfEditCellMaterialIds(1, m_layer)) m_materialIdsChanged = true;
    return;
  }
  if (m_entryMethod == 1 && id == IDC_VERTICAL_K) {
    mlEditMaterials(0);
    return;
  }
  // The starting value serves the Wet/Dry button, which has no case of its own and falls to the
  // default.
  int code = kArrayWetDry;
  switch (id) {
    case IDC_HORIZONTAL_K: code = kArrayHorizontalK; break;
    case IDC_VERTICAL_K:
      code = dlgIsChecked(this, IDC_SPECIFY_ANISOTROPY) ? kArrayVerticalAnisotropy : kArrayVerticalK;
      break;
    case IDC_HORIZONTAL_ANISOTROPY: code = kArrayHorizontalAnisotropy; break;
    case IDC_SPECIFIC_STORAGE: code = kArraySpecificStorage; break;
    case IDC_SPECIFIC_YIELD: code = kArraySpecificYield; break;
    default: break;
  }
  mfEditArrayByCode(code, m_layer);
}

void CDlgMf2kLPF::OnOK() {
  CDataExchange save{this, true};
  m_entryMethod = dlgIsChecked(this, IDC_USE_MATERIALS) ? 1 : 0;
  dlgDDXDouble(save, IDC_FLOW_DRY_HEAD, m_dryCellHead, -1);
  dlgDDXDouble(save, IDC_FLOW_WET_FACTOR, m_wettingFactor, -1);
  dlgDDXInt(save, IDC_FLOW_WET_INTERVAL, m_wettingInterval);
  // When a number cannot be taken the dialog stays open, and the steps below, from the check boxes
  // to the redraw, wait for a later OK.
  if (save.failed) return;
  m_leakanceCorrectionRemoved = dlgIsChecked(this, IDC_LEAKANCE_CORRECTION) ? 1 : 0;
  m_wettingAllowed = dlgIsChecked(this, IDC_ALLOW_WETTING) ? 1 : 0;
  m_wettingEquation = std::max(m_wettingEquations->currentIndex(), 0);
  storeShownLayer();
  if (m_materialIdsChanged) {
    // The cells now carry other ids, so the selection is dropped and the whole grid is marked for
    // display again before the redraw.
    seUnselectAll();
    ge3DGrid().displayDirty = ~0u;
    drRequestRedraw(0);
  }
  // Entry by material ids needs an active material set to refer to.
  if (m_entryMethod == 1) mlEnsureActiveMaterialSet();
  CDialogZELT::OnOK();
}

// Reads the members OnOK filled, so it belongs after an accepted dialog. The record's layer list
// is not resized: with 2 record layers and 3 in the dialog, the first 2 are written.
void mfStoreLPFDialog(const CDlgMf2kLPF& dialog, mfbcfrec& record) {
  record.dataArraysOrMaterials = dialog.m_entryMethod;
  record.dryCellHead = static_cast<float>(dialog.m_dryCellHead);
  // True when the removal box is checked, the same sense in which the constructor reads the field.
  record.verticalLeakanceCorrection = dialog.m_leakanceCorrectionRemoved != 0;
  record.wettingAllowed = dialog.m_wettingAllowed != 0;
  record.wettingFactor = dialog.m_wettingFactor;
  record.wettingEquation = dialog.m_wettingEquation;
  record.wettingInterval = dialog.m_wettingInterval;
  for (std::size_t k = 0; k < record.layers.size() && k < dialog.m_layerTypes.size(); ++k) {
    record.layers[k].laytyp = dialog.m_layerTypes[k];
    record.layers[k].layvka = dialog.m_verticalOptions[k];
    record.layers[k].averaging = dialog.m_interblockMethods[k];
  }
}

// Puts the dialog into data-array mode, undoing what OnUseMaterials hid and renamed. The vertical
// button gets its text back through OnVerticalOptionChanged.
void CDlgMf2kLPF::UpdateControls() {
  for (int id : {IDC_HORIZONTAL_ANISOTROPY, IDC_SPECIFIC_STORAGE, IDC_SPECIFIC_YIELD, IDC_WET_DRY})
    dlgShowItem(this, id, 1);
  dlgSetItemText(this, IDC_HORIZONTAL_K, "Horizontal Hydraulic Conductivity...");
  OnVerticalOptionChanged();
  // OnUseMaterials may have enabled the button, so a one-layer grid has to disable it again here.
  if (mfGridLayerCount() == 1) dlgEnableItem(this, IDC_VERTICAL_K, false);
}

// The storage, yield and anisotropy buttons are hidden in this mode, and the two conductivity
// buttons are renamed to match what OnArrayButton then opens. The vertical one is enabled even for
// a single layer, since material properties apply there too.
void CDlgMf2kLPF::OnUseMaterials() {
  for (int id : {IDC_HORIZONTAL_ANISOTROPY, IDC_SPECIFIC_STORAGE, IDC_SPECIFIC_YIELD}) dlgShowItem(this, id, 0);
  dlgSetItemText(this, IDC_HORIZONTAL_K, "Material IDs...");
  dlgSetItemText(this, IDC_VERTICAL_K, "Material Properties...");
  dlgEnableItem(this, IDC_VERTICAL_K, true);
}

void CDlgMf2kLPF::OnVerticalOptionChanged() {
  // OnLayerChanged calls this in both modes; without the test a change of layer would overwrite
  // the text "Material Properties...".
  if (dlgIsChecked(this, IDC_USE_MATERIALS)) return;
  dlgSetItemText(this, IDC_VERTICAL_K,
                 dlgIsChecked(this, IDC_SPECIFY_ANISOTROPY) ? "Vertical Anisotropy (Kh/Kv)..."
                                                            : "Vertical Hydraulic Conductivity...");
}

// Storage matters only when heads change with time, so a steady simulation disables both buttons.
// Specific yield also needs a convertible layer, which can become unconfined.
void CDlgMf2kLPF::OnLayerTypeChanged() {
  dlgEnableItem(this, IDC_SPECIFIC_STORAGE, !m_steady);
  dlgEnableItem(this, IDC_SPECIFIC_YIELD, !m_steady && dlgIsChecked(this, IDC_CONVERTIBLE));
}

void CDlgMf2kLPF::OnWettingToggled() {
  const bool on = dlgIsChecked(this, IDC_ALLOW_WETTING);
  // The casts give the list one element type, as its ids do not all come from the same enum.
  for (int id : {int{IDC_FLOW_WET_FACTOR}, int{IDC_FLOW_WET_INTERVAL}, int{IDC_WET_EQUATION}, int{IDC_WET_DRY}})
    dlgEnableItem(this, id, on);
}
