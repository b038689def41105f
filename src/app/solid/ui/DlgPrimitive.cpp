/*
 * Provides the common frame of the primitive dialogs: form, name field, material row and OK check.
 * A subclass constructor sets m_name, adds its rows with addReal and addSpinInteger, and ends with
 * finishLayout, which puts the form into the window. OnInitDialog then fills the material list and
 * ties each arrow control to its field, and DoDataExchange carries the name while subclasses add
 * their own numbers.
 */
#include "app/solid/ui/DlgPrimitive.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

#include "base/Messages.h"
#include "data/materials/MaterialList.h"
#include "data/materials/ui/CDlgMaterialsEditor.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeNames.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/EditZELT.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/SpinButtonCtrlZELT.h"

namespace {

constexpr int IDC_NAME = 125;
// Any page request other than a model's opens the materials editor on the last model's page.
constexpr int kLastModelPage = -1;

}  // namespace

// The title is copied into the window, but kind is kept as a bare pointer and must outlive the
// dialog, as a string literal does.
CDlgPrimitive::CDlgPrimitive(int templateId, const char* title, const char* kind, int materialListId,
                             int editMaterialsId, QWidget* parent)
    : CDialogZELT(templateId, parent),
      m_form(new QFormLayout),
      m_kind(kind),
      m_nameEdit(new CEditZELT(IDC_NAME, this)),
      m_materials(new CComboBoxZELT(materialListId, this)),
      m_editMaterialsId(editMaterialsId) {
  setWindowTitle(title);
  m_form->addRow("Name:", m_nameEdit);
  // textEdited fires for the user's edits only, so the setText in cleanName does not trigger it
  // again.
  connect(m_nameEdit, &QLineEdit::textEdited, this, [this] { cleanName(); });
}

CEditZELTFloat* CDlgPrimitive::addReal(const char* label, int id, int unitsId) {
  auto* edit = new CEditZELTFloat(id, this);
  if (unitsId == 0)
    m_form->addRow(label, edit);
  else
    addRowWithUnits(m_form, label, edit, unitsId);
  return edit;
}

void CDlgPrimitive::addRowWithUnits(QFormLayout* form, const char* label, QWidget* field, int unitsId) {
  // The dialog writes the units text into every label that carries a units id.
  auto* units = new QLabel(this);
  setKitControlId(units, unitsId);
  auto* row = new QHBoxLayout;
  row->addWidget(field, 1);
  row->addWidget(units);
  form->addRow(label, row);
}

CEditZELTInt* CDlgPrimitive::addSpinInteger(const char* label, int id, int spinId, int minimum, int maximum) {
  auto* edit = new CEditZELTInt(id, this);
  edit->SetIntRange(minimum, maximum);
  auto* spin = new CSpinButtonCtrlZELT(spinId, this);
  auto* row = new QHBoxLayout;
  row->addWidget(edit, 1);
  row->addWidget(spin);
  m_form->addRow(label, row);
  // Remembered because pairing and the start position wait until OnInitDialog.
  m_spinFields.push_back({edit, spin, minimum, maximum});
  return edit;
}

void CDlgPrimitive::finishLayout() {
  m_form->addRow("Material:", m_materials);
  auto* edit = new QPushButton("Edit Materials...", this);
  setKitControlId(edit, m_editMaterialsId);
  m_form->addRow("", edit);
  connect(edit, &QPushButton::clicked, this, [this] {
    // A true result triggers a refill, which also moves the selection back to the default
    // material.
    if (mlEditMaterials(kLastModelPage)) fillMaterials();
  });
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(m_form);
  layout->addLayout(kitHelpOkCancelRow(this));
}

bool CDlgPrimitive::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  fillMaterials();
  for (const SpinField& field : m_spinFields) {
    dlgPairControls(this, kitControlId(field.edit), kitControlId(field.spin));
    field.spin->SetRange(field.minimum, field.maximum);
    // The arrows start from the field's number, so the field must hold its value by now.
    field.spin->SetPos(field.edit->GetInt());
  }
  return true;
}

// The list only shows the materials; the new solid takes the default material.
void CDlgPrimitive::fillMaterials() {
  // Clearing first keeps a refill after the materials editor from listing names twice.
  m_materials->clear();
  std::vector<std::string> names;
  mlGetMaterialNames(names);
  for (const std::string& name : names) m_materials->AddString(QString::fromStdString(name));
  // This relies on a material's index matching its place in the name list.
  m_materials->setCurrentIndex(mlGetMaterialIndex(mlGetDefaultMaterialId()));
  m_materials->setEnabled(!names.empty());
}

void CDlgPrimitive::cleanName() {
  std::string text = m_nameEdit->text().toStdString();
  // Zero means nothing was removed; otherwise text already holds the cleaned name.
  if (ptRemoveInvalidNameChars(text) == 0) return;
  ptWarnInvalidCharacter();
  m_nameEdit->setText(QString::fromStdString(text));
  m_nameEdit->setFocus();
}

// The base exchange binds OK, Cancel and Help to their handlers.
void CDlgPrimitive::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXText(dx, IDC_NAME, m_name);
}

void CDlgPrimitive::OnOK() {
  // A name of blanks alone counts as missing; the early return keeps the dialog open with the
  // focus in the name field.
  if (m_nameEdit->text().trimmed().isEmpty()) {
    utMessage(MSG_WARNING, std::string("You must give the ") + m_kind + " a name");
    m_nameEdit->setFocus();
    return;
  }
  CDialogZELT::OnOK();
}
