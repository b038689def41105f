/*
 * Lets the user pick one material from a combo box whose rows stand in material-list order, so the
 * material list can turn a row index into an id and back. A change of row updates the chosen id at
 * once. After the materials were edited, the names and the id are both read again before the rows
 * are refilled.
 */
#include "data/materials/ui/CDlgGenericAttributes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "data/materials/MaterialList.h"
#include "data/materials/ui/CDlgMaterialsEditor.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogButtons.h"

namespace {

// The materials editor opens on the last model's page for any request other than a model's.
constexpr int kLastModelPage = -1;

}  // namespace

CDlgGenericAttributes::CDlgGenericAttributes(QWidget* parent)
    : CDialogZELT(IDD, parent), m_materials(new CComboBoxZELT(IDC_MATERIALS, this)) {
  auto* edit = new CButtonZELT("Edit Material...", IDC_EDIT_MATERIAL, this);
  connect(edit, &QPushButton::clicked, this, [this] { OnEditMaterial(); });
  connect(m_materials, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0) m_materialId = mlGetMaterialId(index);
  });
  auto* choice = new QHBoxLayout;
  choice->addWidget(new QLabel("Material:", this));
  choice->addWidget(m_materials, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(choice);
  layout->addWidget(edit);
  layout->addLayout(kitOkCancelRow(this));
}

bool CDlgGenericAttributes::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  fillMaterials();
  setWindowTitle(QString::fromStdString(m_caption));
  return true;
}

void CDlgGenericAttributes::fillMaterials() {
  // Adding the first name to the emptied combo box makes row 0 current; unblocked, that signal
  // would overwrite m_materialId before the last line looks up its row.
  const QSignalBlocker quiet(m_materials);
  m_materials->clear();
  for (const std::string& name : m_names) m_materials->AddString(QString::fromStdString(name));
  m_materials->setCurrentIndex(mlGetNumMaterials() > 0 ? mlGetMaterialIndex(m_materialId) : -1);
}

void CDlgGenericAttributes::OnEditMaterial() {
  // The editor opens on the default material, so the choice becomes the default first; after OK
  // the default is read back as the new choice.
  mlSetDefaultMaterialId(m_materialId);
  if (!mlEditMaterials(kLastModelPage)) return;
  m_names.clear();
  mlGetMaterialNames(m_names);
  m_materialId = mlGetDefaultMaterialId();
  fillMaterials();
}
