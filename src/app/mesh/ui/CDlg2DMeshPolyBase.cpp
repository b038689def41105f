#include "app/mesh/ui/CDlg2DMeshPolyBase.h"

#include <QGroupBox>
#include <QVBoxLayout>

#include "base/Messages.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDD_2DMESH_POLYGON = 454,
  IDC_MESH_TYPE = 69,
  IDC_EDIT_MATERIAL = 404,
  IDC_MATERIAL = 2701,
};

CComboBoxZELT* combo(QWidget* dialog, int id) { return static_cast<CComboBoxZELT*>(kitDialogItem(dialog, id)); }

}  // namespace

CDlg2DMeshPolyBase::CDlg2DMeshPolyBase(CoveragePolygon* polygon, meshrec* targetMesh, QWidget* parent)
    : CDialogZELT(IDD_2DMESH_POLYGON, parent), m_targetMesh(targetMesh) {
  if (polygon)
    m_polygons = {polygon};
  else
    seGetSelectedPolygons(m_polygons);
  if (m_polygons.empty()) {
    utMessage(MSG_ERROR, "You must select a polygon");
  } else {
    m_meshType = m_polygons.front()->meshType;
    m_bias = m_polygons.front()->bias;
    m_materialId = m_polygons.front()->materialId;
  }
  setWindowTitle("2D Mesh Polygon Properties");
  auto* type = new QGroupBox("Mesh type", this);
  auto* types = new QVBoxLayout(type);
  auto* typeCombo = new CComboBoxZELT(IDC_MESH_TYPE, type);
  for (const char* text : {"None", "Patch", "Adaptive Tessellation", "Paving"}) typeCombo->AddString(text);
  types->addWidget(typeCombo);
  auto* material = new QGroupBox("Material", this);
  auto* materials = new QVBoxLayout(material);
  materials->addWidget(new CComboBoxZELT(IDC_MATERIAL, material));
  auto* edit = new CButtonZELT("Edit Material...", IDC_EDIT_MATERIAL, material);
  connect(edit, &QPushButton::clicked, this, [this] { OnEditMaterial(); });
  materials->addWidget(edit);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(type);
  layout->addWidget(material);
  layout->addLayout(kitHelpOkCancelRow(this));
}

bool CDlg2DMeshPolyBase::OnInitDialog() {
  FillMaterials();
  return CDialogZELT::OnInitDialog();
}

void CDlg2DMeshPolyBase::FillMaterials() {
  CComboBoxZELT* materials = combo(this, IDC_MATERIAL);
  materials->clear();
  std::vector<std::string> names;
  GetMaterialNames(names);
  for (const std::string& name : names) materials->AddString(QString::fromStdString(name));
}

void CDlg2DMeshPolyBase::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  for (auto [id, value] : {std::pair{IDC_MESH_TYPE, &m_meshType}, {IDC_MATERIAL, &m_materialIndex}}) {
    if (dx.m_bSaveAndValidate)
      *value = combo(this, id)->currentIndex();
    else
      combo(this, id)->setCurrentIndex(*value);
  }
}

void CDlg2DMeshPolyBase::OnOK() {
  if (!UpdateData(true)) return;
  if (m_materialIndex >= 0) m_materialId = GetMaterialId(m_materialIndex);
  for (CoveragePolygon* polygon : m_polygons) {
    if (m_meshType >= 0) polygon->meshType = m_meshType;
    if (m_materialIndex >= 0) polygon->materialId = m_materialId;
  }
  EndDialog(1);
}

void CDlg2DMeshPolyBase::OnEditMaterial() {
  UpdateData(true);
  const int id = m_materialIndex >= 0 ? GetMaterialId(m_materialIndex) : -1;
  if (!EditMaterials()) return;
  FillMaterials();
  m_materialIndex = -1;
  if (id >= 0) {
    m_materialId = id;
    m_materialIndex = GetMaterialIndex();
  }
  UpdateData(false);
}
