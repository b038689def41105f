/*
 * Shows the id and material of the selected elements and applies a newly chosen material to them.
 * mdEditElementAttributes first asks for the current tool's target, which supplies the starting
 * material and the three texts, then runs the dialog. The dialog itself changes no element: OnOK
 * merely stores the chosen id in m_material, and the command passes it on after confirmation.
 */
#include "app/mesh/ui/CDlgElementAtts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "app/mesh/ElementAttributes.h"
#include "core/shell/CurrentModule.h"
#include "data/materials/MaterialList.h"
#include "data/materials/ui/CDlgMaterialsEditor.h"
#include "data/materials/ui/MaterialCombo.h"
#include "platform/UserInterface.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDD_ELEMENT_ATTS = 1098,
  IDC_LABEL = 4,
  IDC_EDIT_MATERIALS = 55,
  IDC_MATERIALS = 1015,
  IDC_ID = 2328,
};
// The materials editor opens on the last model's page for any request other than a model's.
constexpr int kLastModelPage = -1;

}  // namespace

// The strings are taken by value and moved into the members. The texts given to the window and
// labels here are placeholders until OnInitDialog replaces them.
CDlgElementAtts::CDlgElementAtts(int material, std::string title, std::string label, std::string idText,
                                 QWidget* parent)
    : CDialogZELT(IDD_ELEMENT_ATTS, parent),
      m_material(material),
      m_title(std::move(title)),
      m_label(std::move(label)),
      m_idText(std::move(idText)),
      m_materials(new CComboBoxZELT(IDC_MATERIALS, this)),
      m_id(new QLabel("Not Given", this)),
      m_idLabel(new QLabel("ID:", this)) {
  setWindowTitle("Element Properties");
  setKitControlId(m_id, IDC_ID);
  setKitControlId(m_idLabel, IDC_LABEL);
  auto* id = new QHBoxLayout;
  id->addWidget(m_idLabel);
  id->addWidget(m_id, 1);
  auto* choice = new QHBoxLayout;
  choice->addWidget(new QLabel("Material:", this));
  choice->addWidget(m_materials, 1);
  auto* edit = new QPushButton("Edit Materials...", this);
  setKitControlId(edit, IDC_EDIT_MATERIALS);
  connect(edit, &QPushButton::clicked, this, [this] {
    if (mlEditMaterials(kLastModelPage)) FillMaterials();
  });
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(id);
  layout->addLayout(choice);
  layout->addWidget(edit);
  layout->addLayout(kitHelpOkCancelRow(this));
}

bool CDlgElementAtts::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  FillMaterials();
  setWindowTitle(QString::fromStdString(m_title));
  m_idLabel->setText(QString::fromStdString(m_label));
  m_id->setText(QString::fromStdString(m_idText));
  return result;
}

// The combo works with list positions and m_material is an id, so the id is converted here and
// converted back in OnOK. This also runs after the materials editor reports a change, when
// positions may have shifted.
void CDlgElementAtts::FillMaterials() {
  mlFillMaterialCombo(m_materials);
  m_materials->setCurrentIndex(mlGetMaterialIndex(m_material));
}

void CDlgElementAtts::OnOK() {
  // A combo without a selection reports -1; m_material then stays at the id passed in.
  if (m_materials->currentIndex() >= 0) m_material = mlGetMaterialId(m_materials->currentIndex());
  CDialogZELT::OnOK();
}

int mdEditElementAttributes() {
  // The tool is read once, so the target shown in the dialog and the elements changed afterwards
  // belong to the same tool.
  const int tool = tnGetCurrentTool();
  const ElementAttributesTarget target = mdElementAttributesTarget(tool);
  if (!target.valid) return 1;
  CDlgElementAtts dialog(target.material, target.title, target.label, target.idText);
  if (dialog.DoModal() != IDOK) return 1;
  // This runs on every OK, even when the material was left as it was.
  mdApplyElementMaterial(tool, dialog.m_material);
  return 1;
}
