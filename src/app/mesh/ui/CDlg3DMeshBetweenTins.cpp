/*
 * Asks how many mesh layers to create and where their material comes from, then hands the answers
 * back through an installed callback. The constructor builds the widgets and keeps the caller's
 * values, and OnInitDialog fills the material list and sets the limits. DoDataExchange carries the
 * layer count and the radio choice, while the material travels separately: FillMaterials turns its
 * id into a list row and OnOK turns the row back into an id. The callback copies the results out
 * after a confirmed run, so a cancelled dialog leaves the caller's variables as they were.
 */
#include "app/mesh/ui/CDlg3DMeshBetweenTins.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/mesh/FillBetweenTins.h"
#include "data/materials/MaterialList.h"
#include "data/materials/ui/CDlgMaterialsEditor.h"
#include "data/materials/ui/MaterialCombo.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/SpinButtonCtrlZELT.h"

namespace {

enum {
  IDD_3D_MESH_BETWEEN_TINS = 1052,
  IDC_LAYERS = 6,
  IDC_FROM_2D_MESH = 51,
  IDC_SPECIFY_MATERIAL = 52,
  IDC_EDIT_MATERIAL = 55,
  IDC_MATERIALS = 1015,
  IDC_SPIN = 2861,
};
constexpr int kLastModelPage = -1;

}  // namespace

// The flag becomes a radio index: true gives 0 and false gives 1. The installed callback reverses
// this with m_materialChoice == 0, so both places must change together.
CDlg3DMeshBetweenTins::CDlg3DMeshBetweenTins(int layers, bool materialFrom2DMesh, int material, QWidget* parent)
    : CDialogZELT(IDD_3D_MESH_BETWEEN_TINS, parent),
      m_layers(layers),
      m_materialChoice(materialFrom2DMesh ? 0 : 1),
      m_material(material),
      m_materials(new CComboBoxZELT(IDC_MATERIALS, this)),
      m_layerEdit(new CEditZELTInt(IDC_LAYERS, this)),
      m_spin(new CSpinButtonCtrlZELT(IDC_SPIN, this)),
      m_editMaterials(new QPushButton("Edit Material...", this)) {
  setWindowTitle("Create 3D Mesh");
  setKitControlId(m_editMaterials, IDC_EDIT_MATERIAL);
  auto* count = new QHBoxLayout;
  count->addWidget(new QLabel("Number of interpolated mesh layers:", this));
  count->addWidget(m_layerEdit);
  count->addWidget(m_spin);
  auto* from2D = new CRadioButtonZELT("Assign material from 2D mesh", IDC_FROM_2D_MESH, this);
  auto* specify = new CRadioButtonZELT("Specify material", IDC_SPECIFY_MATERIAL, this);
  auto* materialRow = new QHBoxLayout;
  materialRow->addWidget(m_materials, 1);
  materialRow->addWidget(m_editMaterials);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(count);
  layout->addWidget(from2D);
  layout->addWidget(specify);
  layout->addLayout(materialRow);
  layout->addLayout(kitHelpOkCancelRow(this));
  connect(from2D, &QAbstractButton::clicked, this, [this] { EnableMaterialChoice(false); });
  connect(specify, &QAbstractButton::clicked, this, [this] { EnableMaterialChoice(true); });
  connect(m_editMaterials, &QPushButton::clicked, this, [this] {
    // An edit can change the rows, so the list is rebuilt and its selection is found again from
    // the material id rather than from the old row number.
    if (mlEditMaterials(kLastModelPage)) FillMaterials();
  });
}

bool CDlg3DMeshBetweenTins::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  FillMaterials();
  // The clicked signals come from user clicks and not from a button checked by code, so the
  // initial enabling has to be applied here.
  EnableMaterialChoice(m_materialChoice == 1);
  dlgPairControls(this, IDC_LAYERS, IDC_SPIN);
  // The edit field and the spin button hold separate limits; keep both at 1 to 100 if either
  // changes.
  m_layerEdit->SetIntRange(1, 100);
  m_spin->SetRange(1, 100);
  m_spin->SetPos(m_layers);
  return result;
}

void CDlg3DMeshBetweenTins::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXInt(dx, IDC_LAYERS, m_layers);
  dlgDDXRadio(dx, IDC_FROM_2D_MESH, m_materialChoice);
}

void CDlg3DMeshBetweenTins::FillMaterials() {
  mlFillMaterialCombo(m_materials);
  m_materials->setCurrentIndex(mlGetMaterialIndex(m_material));
}

void CDlg3DMeshBetweenTins::EnableMaterialChoice(bool specify) {
  m_materials->setEnabled(specify);
  m_editMaterials->setEnabled(specify);
}

void CDlg3DMeshBetweenTins::OnOK() {
  // With no row selected the index is -1 and m_material keeps the id it had. The list is read
  // whichever radio button is checked, so the id is meaningful to the caller only when "Specify
  // material" was chosen.
  if (m_materials->currentIndex() >= 0) m_material = mlGetMaterialId(m_materials->currentIndex());
  CDialogZELT::OnOK();
}

void bmInstallFillBetweenTinsDialog() {
  bmSetFillBetweenTinsDialog([](int& layers, bool& materialFrom2DMesh, int& material) {
    CDlg3DMeshBetweenTins dialog(layers, materialFrom2DMesh, material, QApplication::activeWindow());
    if (dialog.DoModal() != 1) return false;
    layers = dialog.m_layers;
    materialFrom2DMesh = dialog.m_materialChoice == 0;
    material = dialog.m_material;
    return true;
  });
}
