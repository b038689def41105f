/*
 * Lets the user choose two elevation datasets and a layering rule for turning the 2D mesh into
 * tetrahedra. OnInitDialog loads the dataset names and builds one table row for each distinct
 * material zone id; after that the combo, radio and grid handlers keep the public members up to
 * date while the dialog is open. The layer count is the exception, as it arrives through
 * DoDataExchange. meRunMeshTo3DTetsDialog copies the members into the caller's choices once the
 * dialog is confirmed.
 */
#include "app/mesh/ui/CMeshTo3DTets.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <climits>
#include <cstdio>
#include <set>

#include "app/mesh/MeshTo3DTets.h"
#include "base/io/TokenReader.h"
#include "data/DataSetList.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "geom/mesh/record/MeshRecord.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/SpinButtonCtrlZELT.h"

namespace {

enum {
  IDD_MESH_TO_3D_TETS = 3352,
  IDC_LAYERS = 29,
  IDC_CONSTANT_LAYERS = 1047,
  IDC_LAYERS_BY_DEPTH = 1048,
  IDC_TOP = 1049,
  IDC_BOTTOM = 1050,
  IDC_MATERIALS = 1783,
  IDC_LAYERS_SPIN = 1907,
};
enum { COLUMN_MATERIAL = 0, COLUMN_THICKNESS = 1 };
constexpr double kDefaultMaxThickness = 1.0;

// Prints six decimals, so 1.0 becomes "1.000000". A text too long for the buffer would be cut
// short, not written past its end.
std::string thicknessText(double thickness) {
  char text[64];
  std::snprintf(text, sizeof text, "%lf", thickness);
  return text;
}

// The names in the combos and the pointers looked up later must come from the same list, because a
// combo row is used directly as the dataset's position.
functionlisttype& nodeDataSets() { return me2DMesh().nodes.scalarDataSets; }

}  // namespace

CMeshTo3DTets::CMeshTo3DTets(QWidget* parent)
    : CDialogZELT(IDD_MESH_TO_3D_TETS, parent),
      m_topCombo(new CComboBoxZELT(IDC_TOP, this)),
      m_bottomCombo(new CComboBoxZELT(IDC_BOTTOM, this)),
      m_spin(new CSpinButtonCtrlZELT(IDC_LAYERS_SPIN, this)),
      m_sheet(new CSpreadSheetZELT(this)) {
  setWindowTitle("Mesh->3D Tets");
  setKitControlId(m_sheet, IDC_MATERIALS);
  auto* surfaces = new QGridLayout;
  surfaces->addWidget(new QLabel("Top elevations:", this), 0, 0);
  surfaces->addWidget(m_topCombo, 0, 1);
  surfaces->addWidget(new QLabel("Bottom elevations:", this), 1, 0);
  surfaces->addWidget(m_bottomCombo, 1, 1);
  auto* constant = new CRadioButtonZELT("Constant number of layers", IDC_CONSTANT_LAYERS, this);
  auto* byDepth = new CRadioButtonZELT("Layers distributed by depth", IDC_LAYERS_BY_DEPTH, this);
  auto* count = new QGridLayout;
  count->addWidget(new QLabel("Number of layers:", this), 0, 0);
  count->addWidget(new CEditZELTInt(IDC_LAYERS, this), 0, 1);
  count->addWidget(m_spin, 0, 2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(surfaces);
  layout->addWidget(constant);
  layout->addLayout(count);
  layout->addWidget(byDepth);
  layout->addWidget(m_sheet, 1);
  layout->addLayout(kitHelpOkCancelRow(this));
  connect(constant, &QRadioButton::clicked, this, [this] { OnLayeringChanged(); });
  connect(byDepth, &QRadioButton::clicked, this, [this] { OnLayeringChanged(); });
  connect(m_topCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { OnTopChanged(); });
  connect(m_bottomCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { OnBottomChanged(); });
  resize(340, 420);
}

bool CMeshTo3DTets::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  int number = 0, active = 0;
  m_datasetNames.clear();
  fnGetDataSetNames(&nodeDataSets(), number, active, m_datasetNames);
  // Changing a combo's current row emits currentIndexChanged, so OnTopChanged and OnBottomChanged
  // can already run during this loop. The assignment after it settles both pointers whatever
  // signals were sent.
  for (CComboBoxZELT* combo : {m_topCombo, m_bottomCombo}) {
    combo->clear();
    for (const std::string& name : m_datasetNames) combo->AddString(QString::fromStdString(name));
    combo->setCurrentIndex(active);
  }
  // Both start at the active dataset, so an unchanged OK is refused as identical surfaces.
  m_top = m_bottom = fnGetDataSetAt(&nodeDataSets(), active);
  dlgPairControls(this, IDC_LAYERS, IDC_LAYERS_SPIN);
  m_spin->SetRange(1, INT_MAX);
  m_spin->SetPos(1);
  // Several zones may share a material. The set keeps each id once in ascending order, so zones
  // with ids 3, 1 and 3 give two rows, for 1 and then 3.
  std::set<int> materials;
  for (const materialzone* zone = me2DMesh().materialZones.get(); zone; zone = zone->next.get())
    materials.insert(zone->id);
  m_materialRows.clear();
  m_sheet->SetColumnCount(2);
  // The extra row is the heading.
  m_sheet->SetRowCount(static_cast<int>(materials.size()) + 1);
  m_sheet->SetFixedRowCount(1);
  m_sheet->SetItemText(0, COLUMN_MATERIAL, "Materials");
  m_sheet->SetItemText(0, COLUMN_THICKNESS, "Max lay. thick.");
  int row = 0;
  // Map keys count from 0 without the heading, while sheet rows include it. For materials 2 and 5,
  // m_materialRows holds 0 to 2 and 1 to 5, and their cells are in sheet rows 1 and 2.
  for (int id : materials) {
    const materialrec* material = mlGetMaterialById(id);
    m_materialRows[row] = id;
    m_maxThickness[id] = kDefaultMaxThickness;
    // A zone may carry an id that the material list does not know; its number is shown instead of
    // a name.
    m_sheet->SetItemText(row + 1, COLUMN_MATERIAL, material ? material->name : std::to_string(id));
    m_sheet->SetItemState(row + 1, COLUMN_MATERIAL, CELL_READONLY);
    m_sheet->SetItemText(row + 1, COLUMN_THICKNESS, thicknessText(kDefaultMaxThickness));
    ++row;
  }
  m_sheet->Refresh();
  // Sets the initial enabling of the table and the layer count, which otherwise changes only on a
  // radio click.
  OnLayeringChanged();
  return true;
}

void CMeshTo3DTets::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXRadio(dx, IDC_CONSTANT_LAYERS, m_layering);
  dlgDDXInt(dx, IDC_LAYERS, m_layers);
}

void CMeshTo3DTets::OnLayeringChanged() {
  // Exchanges just the radio pair, so switching the layering does not read the layer count, which
  // may be half typed. The table is enabled for choice 1 and the count with its spin button for
  // choice 0.
  CDataExchange dx{this, true};
  dlgDDXRadio(dx, IDC_CONSTANT_LAYERS, m_layering);
  m_sheet->setEnabled(m_layering == 1);
  dlgSetItemEnabled(this, IDC_LAYERS, m_layering == 0);
  dlgSetItemEnabled(this, IDC_LAYERS_SPIN, m_layering == 0);
}

void CMeshTo3DTets::OnTopChanged() { m_top = fnGetDataSetAt(&nodeDataSets(), m_topCombo->currentIndex()); }

void CMeshTo3DTets::OnBottomChanged() { m_bottom = fnGetDataSetAt(&nodeDataSets(), m_bottomCombo->currentIndex()); }

int CMeshTo3DTets::OnGridNotify(QWidget*, int code, int row, int column) {
  if (code != GRID_END_EDIT || column != COLUMN_THICKNESS) return 1;
  // Subtracting 1 skips the heading: an edit in sheet row 2 looks up key 1. The heading itself
  // gives -1, which has no entry, and is ignored.
  const auto found = m_materialRows.find(row - 1);
  if (found == m_materialRows.end()) return 1;
  std::string text = m_sheet->GetItemText(row, column);
  double thickness = 0.0;
  // Text that cannot be read as a number leaves the stored thickness of that material unchanged.
  if (ioReadDouble(text, thickness)) m_maxThickness[found->second] = thickness;
  return 1;
}

bool meRunMeshTo3DTetsDialog(MeshTo3DTetsChoices& choices) {
  CMeshTo3DTets dialog(QApplication::activeWindow());
  if (dialog.DoModal() != 1) return false;
  choices.layering = dialog.m_layering;
  choices.layers = dialog.m_layers;
  // These are pointers into the mesh's dataset list, not copies, so they are valid only as long as
  // those datasets exist.
  choices.top = dialog.m_top;
  choices.bottom = dialog.m_bottom;
  // The thicknesses are copied for either layering; the caller must check layering to know whether
  // they apply.
  choices.maxThickness = dialog.m_maxThickness;
  return true;
}
