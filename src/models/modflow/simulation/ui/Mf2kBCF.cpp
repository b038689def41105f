/*
 * Edits the flow-package record in a modal dialog that holds the entries of every grid layer but
 * shows one layer at a time. OnInitDialog fills vectors with one slot per layer; a new layer
 * number writes the controls back to the old slot and loads the new one. OK stores the layer still
 * on show, and only then does the runner copy the dialog's values into the record. The array
 * buttons bypass these copies and open the array editor directly for the shown layer.
 */
#include "models/modflow/simulation/ui/Mf2kBCF.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>

#include "core/project/ProjectState.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrayEditing.h"
#include "models/modflow/simulation/ModflowServices.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/ui/FlowDialogParts.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDD_BCF = 4271, IDC_LAYER_TYPE_0 = 37, IDC_ANISOTROPY = 42, IDC_INTERBLOCK = 46, IDC_TRANSMISSIVITY = 52,
  IDC_HYDRAULIC_CONDUCTIVITY = 53, IDC_LEAKANCE = 55, IDC_PRIMARY_STORAGE = 51, IDC_SECONDARY_STORAGE = 56,
  IDC_WET_DRY = 58, IDC_ALLOW_WETTING = 2088, IDC_WET_EQUATION = 28,
};

}  // namespace

// Keeps a reference to the record for OnInitDialog, so the record must outlive the dialog. The
// layer is taken unchecked here and brought into the grid's range when the dialog is initialised.
CMf2kBCF::CMf2kBCF(const mfbcfrec& record, int layer, QWidget* parent)
    : CDialogZELT(IDD_BCF, parent),
      m_dryCellHead(record.dryCellHead),
      m_wettingAllowed(record.wettingAllowed ? 1 : 0),
      m_wettingFactor(record.wettingFactor),
      m_wettingInterval(record.wettingInterval),
      m_wettingEquation(record.wettingEquation),
      m_layer(layer),
      m_record(record),
      m_interblock(new CComboBoxZELT(IDC_INTERBLOCK, this)),
      m_wettingEquations(new CComboBoxZELT(IDC_WET_EQUATION, this)) {
  setWindowTitle("MODFLOW Block Centered Flow Package");
  auto* layout = new QVBoxLayout(this);
  auto* layerBox = new QGroupBox("Layer data", this);
  auto* grid = new QGridLayout(layerBox);
  mfAddLayerRow(this, grid, 0);
  grid->addWidget(new QLabel("Layer type:", this), 1, 0);
  auto* types = new QButtonGroup(this);
  // The radios need consecutive ids in type order, as the type is read and set as an offset from
  // the first: type 2 is id 37 + 2 = 39. The row counter leaves the loop at 5, where the
  // interblock combo goes.
  int id = IDC_LAYER_TYPE_0, row = 1;
  for (const char* text : {"Confined (0)", "Unconfined (1)", "Conf/Unconf (2)", "Conf/Unconf (3)"}) {
    auto* radio = new CRadioButtonZELT(text, id++, this);
    types->addButton(radio);
    grid->addWidget(radio, row++, 1, 1, 2);
  }
  grid->addWidget(new QLabel("Interblock transmissivity:", this), row, 0);
  grid->addWidget(m_interblock, row++, 1, 1, 2);
  grid->addWidget(new QLabel("Anisotropy factor:", this), row, 0);
  grid->addWidget(new CEditZELTFloat(IDC_ANISOTROPY, this), row++, 1, 1, 2);
  const struct {
    const char* text;
    int id, kind;
  } arrays[] = {{"Transmissivity...", IDC_TRANSMISSIVITY, kArrayTransmissivity},
                {"Hydraulic Conductivity...", IDC_HYDRAULIC_CONDUCTIVITY, kArrayHydraulicConductivity},
                {"Leakance...", IDC_LEAKANCE, kArrayLeakance},
                {"Primary Storage Coefficient...", IDC_PRIMARY_STORAGE, kArrayPrimaryStorage},
                {"Secondary Storage Coefficient...", IDC_SECONDARY_STORAGE, kArraySecondaryStorage},
                {"Wet/Dry Flag...", IDC_WET_DRY, kArrayWetDry}};
  for (const auto& array : arrays) {
    auto* button = new CButtonZELT(array.text, array.id, this);
    grid->addWidget(button, row++, 0, 1, 3);
    // The kind is copied into the lambda because the table is local to the constructor, while
    // m_layer is read at the click and so follows the shown layer.
    connect(button, &QAbstractButton::clicked, this, [this, kind = array.kind] { mfEditArrayByCode(kind, m_layer); });
  }
  layout->addWidget(layerBox);

  auto* dry = new QGridLayout;
  dry->addWidget(new QLabel("Head assigned to dry cells:", this), 0, 0);
  dry->addWidget(new CEditZELTFloat(IDC_FLOW_DRY_HEAD, this), 0, 1);
  layout->addLayout(dry);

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
  // "Reset" would reset nothing, so the dialog does not offer it.
  layout->addLayout(kitHelpOkCancelRow(this));
  // Qt emits clicked for user actions but not for setChecked, so code that loads these buttons has
  // to call UpdateControls itself.
  for (int id : {int{IDC_LAYER_TYPE_0}, IDC_LAYER_TYPE_0 + 1, IDC_LAYER_TYPE_0 + 2, IDC_LAYER_TYPE_0 + 3, int{IDC_ALLOW_WETTING}})
    if (auto* button = qobject_cast<QAbstractButton*>(kitDialogItem(this, id)))
      connect(button, &QAbstractButton::clicked, this, [this] { UpdateControls(); });
  // textChanged also fires when code sets the text, and at each keystroke: typing 12 passes
  // through layer 1 first.
  if (auto* edit = qobject_cast<QLineEdit*>(kitDialogItem(this, IDC_FLOW_LAYER)))
    connect(edit, &QLineEdit::textChanged, this, [this] { OnLayerChanged(); });
}

bool CMf2kBCF::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  const int n = mfGridLayerCount();
  // The vectors follow the grid, not the record. Layers the record lacks keep type 0, anisotropy
  // 1.0 and averaging 0; record layers beyond the grid are not read.
  m_layerTypes.assign(n, 0);
  m_anisotropy.assign(n, 1.0);
  m_interblockMethods.assign(n, 0);
  for (int k = 0; k < n && k < static_cast<int>(m_record.layers.size()); ++k) {
    m_layerTypes[k] = m_record.layers[k].layerType;
    m_anisotropy[k] = m_record.layers[k].anisotropy;
    m_interblockMethods[k] = m_record.layers[k].averaging;
  }
  // Turns the requested layer into a valid index: layer 5 of 3 gives index 2. With no layers it
  // gives 0, which is why each read of the vectors below checks n first.
  const int current = std::clamp(m_layer, 1, std::max(n, 1)) - 1;
  mfFillChoices(m_interblock, {"Harmonic Mean", "Log", "Arithmetic Mean", "Arith t X log(k)"},
                n > 0 ? m_interblockMethods[current] : 0);
  mfFillWettingEquations(m_wettingEquations, m_wettingEquation);
  dlgSetItemDouble(this, IDC_ANISOTROPY, n > 0 ? m_anisotropy[current] : 1.0, -1);

  CDataExchange load{this, false};
  int type = n > 0 ? m_layerTypes[current] : 0;
  dlgDDXRadio(load, IDC_LAYER_TYPE_0, type);
  unsigned char allow = m_wettingAllowed;
  dlgDDXCheckByte(load, IDC_ALLOW_WETTING, allow);
  dlgSetItemDouble(this, IDC_FLOW_DRY_HEAD, m_dryCellHead, -1);
  dlgSetItemDouble(this, IDC_FLOW_WET_FACTOR, m_wettingFactor, -1);
  dlgSetItemInt(this, IDC_FLOW_WET_INTERVAL, m_wettingInterval);
  // Set before the layer row is loaded, so that the text change this causes finds the layer
  // already current and OnLayerChanged swaps nothing.
  m_layer = current + 1;
  mfLoadLayerRow(this, n, m_layer);
  UpdateControls();
  return true;
}

int CMf2kBCF::shownLayerType() {
  for (int type = 0; type < 4; ++type)
    if (dlgIsChecked(this, IDC_LAYER_TYPE_0 + type)) return type;
  return 0;
}

// Writes the controls into the slot of m_layer, so it must run before m_layer moves on. The index
// check covers a grid without layers, where there is no slot. An empty combo selection, -1, is
// stored as 0.
void CMf2kBCF::storeShownLayer() {
  const int k = m_layer - 1;
  if (k < 0 || k >= static_cast<int>(m_layerTypes.size())) return;
  m_layerTypes[k] = shownLayerType();
  m_interblockMethods[k] = std::max(m_interblock->currentIndex(), 0);
  CDataExchange save{this, true};
  dlgDDXDouble(save, IDC_ANISOTROPY, m_anisotropy[k], -1);
}

void CMf2kBCF::OnLayerChanged() {
  const int layer = mfTypedLayer(this, static_cast<int>(m_layerTypes.size()), m_layer);
  // Zero means no usable number. Equality also ends the nested call that arises when mfTypedLayer
  // puts the shown layer back into the edit.
  if (layer == 0 || layer == m_layer) return;
  storeShownLayer();
  m_layer = layer;
  const int k = layer - 1;
  m_interblock->setCurrentIndex(m_interblockMethods[k]);
  CDataExchange load{this, false};
  int type = m_layerTypes[k];
  dlgDDXRadio(load, IDC_LAYER_TYPE_0, type);
  dlgSetItemDouble(this, IDC_ANISOTROPY, m_anisotropy[k], -1);
  UpdateControls();
}

void CMf2kBCF::OnOK() {
  CDataExchange save{this, true};
  dlgDDXDouble(save, IDC_FLOW_DRY_HEAD, m_dryCellHead, -1);
  dlgDDXDouble(save, IDC_FLOW_WET_FACTOR, m_wettingFactor, -1);
  dlgDDXInt(save, IDC_FLOW_WET_INTERVAL, m_wettingInterval);
  // An entry that cannot be read keeps the dialog open, before the check box, the combo and the
  // layer slots are taken over.
  if (save.failed) return;
  m_wettingAllowed = dlgIsChecked(this, IDC_ALLOW_WETTING) ? 1 : 0;
  m_wettingEquation = std::max(m_wettingEquations->currentIndex(), 0);
  // Layer changes store only the layer being left, so the last one shown would be lost without
  // this call.
  storeShownLayer();
  CDialogZELT::OnOK();
}

void mfStoreBCFDialog(const CMf2kBCF& dialog, mfbcfrec& record) {
  record.dryCellHead = static_cast<float>(dialog.m_dryCellHead);
  record.wettingAllowed = dialog.m_wettingAllowed != 0;
  record.wettingFactor = dialog.m_wettingFactor;
  record.wettingEquation = dialog.m_wettingEquation;
  record.wettingInterval = dialog.m_wettingInterval;
  // Stops at the shorter of the two lists, so record layers beyond the dialog's vectors keep their
  // values.
  for (std::size_t k = 0; k < record.layers.size() && k < dialog.m_layerTypes.size(); ++k) {
    record.layers[k].layerType = dialog.m_layerTypes[k];
    record.layers[k].anisotropy = dialog.m_anisotropy[k];
    record.layers[k].averaging = dialog.m_interblockMethods[k];
  }
}

// Works from the controls and m_layer, not from the stored slots, so after a layer change it must
// run once the new layer's type is shown.
void CMf2kBCF::UpdateControls() {
  const bool wetting = dlgIsChecked(this, IDC_ALLOW_WETTING);
  for (int id : {int{IDC_FLOW_WET_FACTOR}, int{IDC_FLOW_WET_INTERVAL}, int{IDC_WET_EQUATION}, int{IDC_WET_DRY}}) dlgEnableItem(this, id, wetting);
  const int type = shownLayerType();
  // Without a simulation the flow counts as steady, which turns both storage buttons off.
  const bool steady = !mfSimulation() || mfSimulation()->steadyState != 0;
  dlgEnableItem(this, IDC_PRIMARY_STORAGE, !steady);
  // Secondary storage needs a transient simulation and a convertible layer, type 2 or 3.
  dlgEnableItem(this, IDC_SECONDARY_STORAGE, !steady && type >= 2);
  // Only the top layer can be chosen as unconfined.
  dlgEnableItem(this, IDC_LAYER_TYPE_0 + 1, m_layer == 1);
  // Leakance applies between a layer and the one below, so the bottom layer has none: of 3 layers,
  // 1 and 2 offer it.
  dlgEnableItem(this, IDC_LEAKANCE, m_layer < static_cast<int>(m_layerTypes.size()));
  // Types 1 and 3 take hydraulic conductivity, types 0 and 2 transmissivity, so exactly one of the
  // two buttons is enabled.
  const bool conductivity = type == 1 || type == 3;
  dlgEnableItem(this, IDC_HYDRAULIC_CONDUCTIVITY, conductivity);
  dlgEnableItem(this, IDC_TRANSMISSIVITY, !conductivity);
}

void mfEditBCFPackage(int layer) {
  const std::unique_ptr<mfbcfrec>& record = mfBcfRecord();
  if (!record) return;
  CMf2kBCF dialog(*record, layer, QApplication::activeWindow());
  if (dialog.DoModal() != 1) return;
  mfStoreBCFDialog(dialog, *record);
  setProjectModifiedFlags(PM_MODFLOW, 1);
  ptBuildModflowItems();
}
