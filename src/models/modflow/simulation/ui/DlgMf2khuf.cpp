/*
 * Edits the HUF package on a copy of its record, which replaces the simulation's record only after
 * OK. Choices of layer type, material, vertical option and wetting equation go into the copy at
 * once, while the number fields and the wetting toggle are read on OK. The rows of the unit list
 * are the indices of the copy's units, so the list is refilled whenever units are added or
 * deleted. The wet/dry arrays are the exception: their editor writes to the simulation itself, so
 * runHufDialog takes a snapshot before the dialog opens and puts it back on Cancel.
 */
#include "models/modflow/simulation/ui/DlgMf2khuf.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QAbstractItemDelegate>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/ui/CDlgMaterialsEditor.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/HufUnits.h"
#include "models/modflow/solids/SolidsToHuf.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrayEditing.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/HufSurfaces.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/ModflowServices.h"
#include "models/modflow/simulation/ui/FlowDialogParts.h"
#include "models/modflow/tree/HufSets.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/ListCtrlZELT.h"
#include "uikit/ui/SpinButtonCtrlZELT.h"

namespace {

enum {
  IDD_HUF = 109, IDC_CONFINED = 1925, IDC_CONVERTIBLE = 40, IDC_WET_DRY = 1044, IDC_UNITS = 1041, IDC_NEW_UNIT = 124,
  IDC_DELETE_UNIT = 17, IDC_TOP = 53, IDC_THICKNESS = 54, IDC_SPECIFY_KV = 1027, IDC_SPECIFY_ANISOTROPY = 2132,
  IDC_MATERIAL = 1015, IDC_EDIT_MATERIALS = 55, IDC_ADJUST_ELEVATIONS = 1953, IDC_ALLOW_WETTING = 1923,
  IDC_WET_EQUATION = 1924,
};

}  // namespace

// Builds all controls first and connects them last, since the connections look the controls up by
// id and skip those not found. m_materials stays null until its group box exists.
CDlgMf2khuf::CDlgMf2khuf(const mfhufrec& huf, int layer, QWidget* parent)
    : CDialogZELT(IDD_HUF, parent),
      m_huf(huf),
      m_numLayers(mfGridLayerCount()),
      m_layer(layer),
      m_units(new CListCtrlZELT(IDC_UNITS, this)),
      m_materials(nullptr) {
  setWindowTitle("HUF Package");
  auto* layout = new QVBoxLayout(this);
  auto* layers = new QGridLayout;
  mfAddLayerRow(this, layers, 0);
  auto* typeBox = new QGroupBox("Layer type", this);
  auto* types = new QHBoxLayout(typeBox);
  types->addWidget(new CRadioButtonZELT("Confined", IDC_CONFINED, typeBox));
  types->addWidget(new CRadioButtonZELT("Convertible", IDC_CONVERTIBLE, typeBox));
  layers->addWidget(typeBox, 1, 0, 1, 3);
  layers->addWidget(new CButtonZELT("Wet/Dry Flag...", IDC_WET_DRY, this), 2, 0, 1, 3);
  layout->addLayout(layers);

  auto* unitBox = new QGroupBox("Hydrogeologic Unit Properties", this);
  auto* units = new QGridLayout(unitBox);
  units->addWidget(m_units, 0, 0, 4, 1);
  // Rows 0 to 3 hold the four buttons beside the list, which spans the same rows; the counter then
  // puts the vertical choice in row 4 and the material in row 5.
  int row = 0;
  for (const auto& [text, id] : {std::pair{"New...", IDC_NEW_UNIT}, {"Delete...", IDC_DELETE_UNIT},
                                 {"Top...", IDC_TOP}, {"Thickness...", IDC_THICKNESS}})
    units->addWidget(new CButtonZELT(text, id, unitBox), row++, 1);
  auto* vertical = new QHBoxLayout;
  vertical->addWidget(new CRadioButtonZELT("Specify Kv", IDC_SPECIFY_KV, unitBox));
  vertical->addWidget(new CRadioButtonZELT("Specify anisotropy factors", IDC_SPECIFY_ANISOTROPY, unitBox));
  units->addLayout(vertical, row++, 0, 1, 2);
  auto* material = new QHBoxLayout;
  material->addWidget(new QLabel("Material:", unitBox));
  m_materials = new CComboBoxZELT(IDC_MATERIAL, unitBox);
  material->addWidget(m_materials, 1);
  material->addWidget(new CButtonZELT("Edit Materials...", IDC_EDIT_MATERIALS, unitBox));
  units->addLayout(material, row, 0, 1, 2);
  layout->addWidget(unitBox);

  auto* dry = new QGridLayout;
  dry->addWidget(new QLabel("Head assigned to dry cells:", this), 0, 0);
  dry->addWidget(new CEditZELTFloat(IDC_FLOW_DRY_HEAD, this), 0, 1);
  dry->addWidget(new CButtonZELT("Adjust grid elevations...", IDC_ADJUST_ELEVATIONS, this), 1, 0, 1, 2);
  layout->addLayout(dry);
  auto* wet = new QGridLayout;
  wet->addWidget(new CToggleBoxZELT("Allow wetting of cells", IDC_ALLOW_WETTING, this), 0, 0, 1, 2);
  wet->addWidget(new QLabel("Wetting factor:", this), 1, 0);
  wet->addWidget(new CEditZELTFloat(IDC_FLOW_WET_FACTOR, this), 1, 1);
  wet->addWidget(new QLabel("Wetting iter. interval:", this), 2, 0);
  wet->addWidget(new CEditZELTInt(IDC_FLOW_WET_INTERVAL, this), 2, 1);
  wet->addWidget(new QLabel("Wetting equation:", this), 3, 0);
  wet->addWidget(new CComboBoxZELT(IDC_WET_EQUATION, this), 3, 1);
  layout->addLayout(wet);
  layout->addLayout(kitHelpOkCancelRow(this));

  auto bind = [this](int id, void (CDlgMf2khuf::*handler)()) {
    if (auto* button = dynamic_cast<QPushButton*>(kitDialogItem(this, id)))
      connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
  };
  bind(IDC_NEW_UNIT, &CDlgMf2khuf::OnNewUnit);
  bind(IDC_DELETE_UNIT, &CDlgMf2khuf::OnDeleteUnit);
  bind(IDC_TOP, &CDlgMf2khuf::OnEditTop);
  bind(IDC_THICKNESS, &CDlgMf2khuf::OnEditThickness);
  bind(IDC_WET_DRY, &CDlgMf2khuf::OnEditWetDry);
  bind(IDC_EDIT_MATERIALS, &CDlgMf2khuf::OnEditMaterials);
  bind(IDC_ADJUST_ELEVATIONS, &CDlgMf2khuf::OnAdjustElevations);
  // Uses clicked because Qt does not send it for setChecked: UpdateControls and OnUnitSelected can
  // set the radio buttons without the handlers writing back into the record.
  auto clicked = [this](int id, std::function<void()> chosen) {
    if (auto* button = qobject_cast<QAbstractButton*>(kitDialogItem(this, id)))
      connect(button, &QAbstractButton::clicked, this, std::move(chosen));
  };
  clicked(IDC_CONFINED, [this] { OnLayerTypeChosen(0); });
  clicked(IDC_CONVERTIBLE, [this] { OnLayerTypeChosen(1); });
  clicked(IDC_SPECIFY_KV, [this] { OnVerticalChosen(0); });
  clicked(IDC_SPECIFY_ANISOTROPY, [this] { OnVerticalChosen(1); });
  clicked(IDC_ALLOW_WETTING, [this] { UpdateControls(); });
  // activated comes only for the user's choice, so refilling the combo box or setting its index
  // for another unit does not change a unit's material.
  connect(m_materials, &QComboBox::activated, this, [this](int index) { OnMaterialChosen(index); });
  if (auto* equations = dynamic_cast<QComboBox*>(kitDialogItem(this, IDC_WET_EQUATION)))
    connect(equations, &QComboBox::activated, this, [this](int index) { m_huf.wettingEquation = index; });
  // The layer type shown follows the layer as it is typed; UpdateControls reads the number through
  // shownLayer.
  if (auto* edit = qobject_cast<QLineEdit*>(kitDialogItem(this, IDC_FLOW_LAYER)))
    connect(edit, &QLineEdit::textChanged, this, [this] { UpdateControls(); });
  connect(m_units, &QListWidget::itemSelectionChanged, this, [this] { OnUnitSelected(); });
  // The delegate's commit also comes for an unchanged name, which must be refused like any taken
  // one; the rename runs after the list has closed its editor.
  m_units->EnableEditLabels(true);
  connect(m_units->itemDelegate(), &QAbstractItemDelegate::commitData, this, [this](QWidget* editor) {
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line) return;
    // Row and text are taken now, as neither the editor nor the current row can be relied on when
    // the queued call runs.
    const int row = m_units->currentRow();
    const std::string name = line->text().toStdString();
    QMetaObject::invokeMethod(this, [this, row, name] { OnRenameUnit(row, name); }, Qt::QueuedConnection);
  });
}

bool CDlgMf2khuf::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  mfFillChoices(dynamic_cast<CComboBoxZELT*>(kitDialogItem(this, IDC_WET_EQUATION)),
                {"h=BOT+WETFCT[Hn-BOT]", "h=BOT+WETFCT[THRESH]"}, m_huf.wettingEquation);
  // The materials must be in the combo box before a unit is selected, because OnUnitSelected sets
  // the index of the unit's material there.
  FillMaterials();
  mfLoadLayerRow(this, m_numLayers, m_layer);
  CDataExchange load{this, false};
  dlgDDXDouble(load, IDC_FLOW_DRY_HEAD, m_huf.dryCellHead, -1);
  dlgDDXDouble(load, IDC_FLOW_WET_FACTOR, m_huf.wettingFactor, -1);
  dlgDDXInt(load, IDC_FLOW_WET_INTERVAL, m_huf.wettingInterval);
  // Set before UpdateControls, which reads this toggle to enable the wetting controls.
  if (auto* wetting = qobject_cast<QAbstractButton*>(kitDialogItem(this, IDC_ALLOW_WETTING)))
    wetting->setChecked(m_huf.wettingAllowed != 0);
  FillUnitList();
  if (m_units->count() > 0) selectUnit(0);
  UpdateControls();
  return true;
}

// A field that cannot be read keeps the dialog open. Fields read before it may already be in
// m_huf, but that is the copy, and the next OK reads them again.
void CDlgMf2khuf::OnOK() {
  CDataExchange save{this, true};
  dlgDDXDouble(save, IDC_FLOW_DRY_HEAD, m_huf.dryCellHead, -1);
  dlgDDXDouble(save, IDC_FLOW_WET_FACTOR, m_huf.wettingFactor, -1);
  dlgDDXInt(save, IDC_FLOW_WET_INTERVAL, m_huf.wettingInterval);
  if (save.failed) return;
  m_huf.wettingAllowed = dlgIsChecked(this, IDC_ALLOW_WETTING) ? 1 : 0;
  // Keeps the layer that was showing in the record.
  m_huf.dialogLayer = shownLayer();
  CDialogZELT::OnOK();
}

void CDlgMf2khuf::FillUnitList() {
  // Clearing and refilling would otherwise send selection changes while the list is half built.
  // Since the signals are held back, the caller has to select a unit or update the controls
  // afterwards.
  const QSignalBlocker quiet(m_units);
  m_units->clear();
  for (const mfhufunitrec& unit : m_huf.units) m_units->InsertItem(m_units->count(), QString::fromStdString(unit.name));
}

// Added in the order of mlGetMaterials, because OnMaterialChosen uses the combo box index as an
// index into that list.
void CDlgMf2khuf::FillMaterials() {
  m_materials->clear();
  for (const materialrec& material : mlGetMaterials()) m_materials->AddString(QString::fromStdString(material.name));
}

// Calls OnUnitSelected itself, so the controls are brought up to date even when the list sends no
// signal, as when the row was selected already.
void CDlgMf2khuf::selectUnit(int row) {
  m_units->SelectItem(row, true);
  OnUnitSelected();
}

// Returns a layer counted from 1. With 5 layers, a typed 3 gives 3, while 7 or an empty edit falls
// back to the spin button's position.
int CDlgMf2khuf::shownLayer() {
  // The edit tells the layer as soon as it is typed; the spin follows it.
  if (auto* edit = qobject_cast<QLineEdit*>(kitDialogItem(this, IDC_FLOW_LAYER))) {
    bool number = false;
    const int layer = edit->text().toInt(&number);
    if (number && layer >= 1 && layer <= m_numLayers) return layer;
  }
  auto* spin = dynamic_cast<CSpinButtonCtrlZELT*>(kitDialogItem(this, IDC_FLOW_LAYER_SPIN));
  return spin ? spin->GetPos() : m_layer;
}

void CDlgMf2khuf::UpdateControls() {
  const int k = shownLayer() - 1;
  // A layer without an entry in layerTypes leaves the radio buttons as they are.
  if (k >= 0 && k < static_cast<int>(m_huf.layerTypes.size())) {
    const bool convertible = m_huf.layerTypes[static_cast<size_t>(k)] != 0;
    qobject_cast<QAbstractButton*>(kitDialogItem(this, IDC_CONFINED))->setChecked(!convertible);
    qobject_cast<QAbstractButton*>(kitDialogItem(this, IDC_CONVERTIBLE))->setChecked(convertible);
  }
  const bool wetting = dlgIsChecked(this, IDC_ALLOW_WETTING);
  // The wet/dry flags and the wetting settings are open only while wetting is allowed.
  for (int id : {int(IDC_FLOW_WET_FACTOR), int(IDC_FLOW_WET_INTERVAL), int(IDC_WET_EQUATION), int(IDC_WET_DRY)})
    dlgEnableItem(this, id, wetting);
  const bool unit = selectedUnit() != nullptr;
  for (int id : {IDC_DELETE_UNIT, IDC_TOP, IDC_THICKNESS, IDC_MATERIAL, IDC_EDIT_MATERIALS, IDC_ADJUST_ELEVATIONS})
    dlgEnableItem(this, id, unit);
  // Must come after the rules above, as it overrides them: with another HUF set active, units
  // can't be added, deleted or given materials, while top and thickness still follow the
  // selection.
  if (!mfDefaultHufSetActive())
    for (int id : {IDC_DELETE_UNIT, IDC_NEW_UNIT, IDC_MATERIAL, IDC_EDIT_MATERIALS, IDC_ADJUST_ELEVATIONS})
      dlgEnableItem(this, id, false);
}

// Shows the selected unit's choices; without a selection they stay as they were and only the
// enabling is renewed.
void CDlgMf2khuf::OnUnitSelected() {
  if (const mfhufunitrec* unit = selectedUnit()) {
    m_materials->setCurrentIndex(mlGetMaterialIndex(unit->materialId));
    qobject_cast<QAbstractButton*>(kitDialogItem(this, IDC_SPECIFY_KV))->setChecked(unit->verticalChoice == 0);
    qobject_cast<QAbstractButton*>(kitDialogItem(this, IDC_SPECIFY_ANISOTROPY))->setChecked(unit->verticalChoice != 0);
  }
  UpdateControls();
}

// Writes to the layer showing now, so each layer keeps its own type: with layer 3 showing,
// layerTypes[2] changes.
void CDlgMf2khuf::OnLayerTypeChosen(int type) {
  const int k = shownLayer() - 1;
  if (k >= 0 && k < static_cast<int>(m_huf.layerTypes.size())) m_huf.layerTypes[static_cast<size_t>(k)] = type;
}

void CDlgMf2khuf::OnMaterialChosen(int index) {
  const std::vector<materialrec>& materials = mlGetMaterials();
  // An index of -1, Qt's value for no current item, or one past the list is ignored, as is a
  // choice without a selected unit.
  if (mfhufunitrec* unit = selectedUnit(); unit && index >= 0 && index < static_cast<int>(materials.size()))
    unit->materialId = materials[static_cast<size_t>(index)].id;
}

void CDlgMf2khuf::OnVerticalChosen(int choice) {
  if (mfhufunitrec* unit = selectedUnit()) unit->verticalChoice = choice;
}

void CDlgMf2khuf::OnNewUnit() {
  mfAppendHufUnit(m_huf, mlGetDefaultMaterialId());
  FillUnitList();
  // The new unit is the last one, and selecting it lets its material and vertical choice be set
  // straight away.
  selectUnit(static_cast<int>(m_huf.units.size()) - 1);
}

// Cancel in the editor changes nothing here. Otherwise the selected unit takes the default
// material, and so does any unit whose material no longer exists, so that no unit keeps an id
// without a material.
void CDlgMf2khuf::OnEditMaterials() {
  if (!mlEditMaterials(0)) return;
  // The list may have changed in the editor, so the combo box is filled anew; OnUnitSelected below
  // then sets its index again.
  FillMaterials();
  const int current = mlGetDefaultMaterialId();
  if (mfhufunitrec* unit = selectedUnit()) unit->materialId = current;
  for (mfhufunitrec& unit : m_huf.units)
    if (!mlFindMaterialById(unit.materialId)) unit.materialId = current;
  OnUnitSelected();
}

// Null when nothing is selected. The pointer leads into the units vector, so it must not be kept
// across adding or deleting a unit.
mfhufunitrec* CDlgMf2khuf::selectedUnit() {
  const int row = m_units->GetSelectedItem();
  return row >= 0 && row < static_cast<int>(m_huf.units.size()) ? &m_huf.units[static_cast<size_t>(row)] : nullptr;
}

// The Solids -> HUF dialog only edits the settings here; the grid follows the stored units when asked.
void CDlgMf2khuf::OnAdjustElevations() { goDoSolidsToHUF(0, 1); }

void CDlgMf2khuf::OnDeleteUnit() {
  const int row = m_units->GetSelectedItem();
  if (row < 0 || row >= static_cast<int>(m_huf.units.size())) return;
  m_huf.units.erase(m_huf.units.begin() + row);
  FillUnitList();
  // Selects the unit that moved into the freed row, or the last one: deleting row 2 of three units
  // selects min(2, 1), row 1.
  if (!m_huf.units.empty()) selectUnit(std::min(row, static_cast<int>(m_huf.units.size()) - 1));
  // Needed when the last unit has gone, because then selectUnit is not called and the unit buttons
  // would stay enabled.
  UpdateControls();
}

void CDlgMf2khuf::OnRenameUnit(int row, const std::string& name) {
  // The call is queued, so the row is checked against the units as they are now, not as they were
  // when the editor closed.
  if (row < 0 || row >= static_cast<int>(m_huf.units.size())) return;
  if (const std::string warning = mfHufUnitNameWarning(m_huf, name); !warning.empty())
    utMessage(MSG_WARNING, warning.c_str());
  else
    m_huf.units[static_cast<size_t>(row)].name = name;
  // The item's text is always set from the unit: a refused name gives way to the old one, and an
  // accepted one is shown as stored.
  if (QListWidgetItem* item = m_units->item(row)) {
    const QSignalBlocker quiet(m_units);
    item->setText(QString::fromStdString(m_huf.units[static_cast<size_t>(row)].name));
  }
}

// Works on the unit's array and constant in the dialog's copy; surface is the index, kHufTop or
// kHufThickness, into both.
void CDlgMf2khuf::editSurface(int surface, const char* title) {
  if (mfhufunitrec* unit = selectedUnit()) mfEditHUFUnitSurface(unit->arrays[surface], unit->constants[surface], title);
}

void CDlgMf2khuf::OnEditTop() { editSurface(kHufTop, "Edit Top"); }

void CDlgMf2khuf::OnEditThickness() { editSurface(kHufThickness, "Edit Thickness"); }

// The array editor writes into the simulation's HUF data; the edited layer is taken into the copy so
// that OK keeps it.
void CDlgMf2khuf::OnEditWetDry() {
  const int layer = shownLayer();
  if (mfEditCellRealArray(kArrayWetDry, layer, -1, 0)) {
    // The editor counts layers from 1, while mfGetLayerArrayRec and the copy's vector count from
    // 0, so layer 4 is found at 3.
    const arrayrec* edited = mfGetLayerArrayRec(kArrayWetDry, 0, layer - 1);
    if (edited && layer >= 1 && layer <= static_cast<int>(m_huf.wetDryArrays.size()))
      m_huf.wetDryArrays[static_cast<size_t>(layer - 1)] = *edited;
  }
  UpdateControls();
}

namespace {

// The wet/dry sheet writes into the simulation while the dialog is open: the cells' values and the
// layers' records. Cancel puts back what they held before, unless the grid itself changed meanwhile
// (the elevations adjusted from solids).
struct WetDrySnapshot {
  std::vector<std::pair<int, arrayrec>> layers;  // by layer from 0
  std::vector<double> cells;
};

WetDrySnapshot takeWetDry() {
  WetDrySnapshot saved;
  // Layers without a record are left out, which is why each saved one carries its number.
  for (int k = 0; k < mfGridLayerCount(); ++k)
    if (const arrayrec* rec = mfGetLayerArrayRec(kArrayWetDry, 0, k)) saved.layers.emplace_back(k, *rec);
  // A cell without a record still gets an entry, 0, so that entry i always belongs to grid cell i;
  // restoreWetDry depends on that match.
  for (const gridcellrec* cell : ge3DGrid().cells)
    saved.cells.push_back(mfCellRecord(cell) ? mfCellWetDry(*mfCellRecord(cell)) : 0.0);
  return saved;
}

void restoreWetDry(const WetDrySnapshot& saved) {
  const GridCellArray& cells = ge3DGrid().cells;
  // Another number of cells means the saved values no longer fit cell by cell, so neither the
  // layers' records nor the cells are put back.
  if (cells.size() != saved.cells.size()) return;
  for (const auto& [k, value] : saved.layers)
    if (arrayrec* rec = mfGetLayerArrayRec(kArrayWetDry, 0, k)) *rec = value;
  for (std::size_t i = 0; i < cells.size(); ++i)
    if (mfcellrec* record = mfCellRecord(cells[i])) mfSetCellWetDry(*record, saved.cells[i]);
}

// Returns true only after OK, when the copy has been stored.
bool runHufDialog(int layer) {
  if (!mfHasHUFData()) {
    utMessage(MSG_WARNING, "HUF is not initialized");
    return false;
  }
  mfhufrec* huf = mfGetHUFData();
  // Taken before the dialog opens, since the wet/dry editor can change the simulation at any time
  // while it is open.
  const WetDrySnapshot wetDry = takeWetDry();
  CDlgMf2khuf dialog(*huf, layer, QApplication::activeWindow());
  if (dialog.DoModal() != 1) {
    restoreWetDry(wetDry);
    return false;
  }
  *huf = dialog.m_huf;
  mfHufChanged() = true;
  // The unit datasets are built from the record just stored, and only while the default HUF set is
  // active.
  if (mfDefaultHufSetActive()) mfBuildHufUnitDatasets();
  setProjectModifiedFlags(PM_MODFLOW, 1);
  return true;
}

}  // namespace

// The project's MODFLOW items are built again only after OK; Cancel or missing HUF data ends
// without it.
void mfEditHUFPackage(int layer) {
  if (runHufDialog(layer)) ptBuildModflowItems();
}

