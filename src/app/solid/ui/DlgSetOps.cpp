/*
 * Collects a set operation, the operand order, the result's name and two delete flags in a copy of
 * the caller's values. The constructor builds the window and shows the operand names; switching
 * flips a flag in m_values at once, while the operation buttons, name and delete boxes are read by
 * DoDataExchange. The caller receives the copy only after OK, so a cancelled switch leaves no
 * trace.
 */
#include "app/solid/ui/DlgSetOps.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/materials/ui/CDlgMaterialsEditor.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDC_SWITCH = 3, IDC_DEFAULT_MATERIAL = 9, IDC_DELETE_FIRST = 11, IDC_DELETE_SECOND = 12, IDC_UNION = 14,
  IDC_DIFFERENCE = 15, IDC_INTERSECTION = 2875, IDC_MATERIALS = 55, IDC_NAME = 125, IDC_FIRST = 2328,
  IDC_SECOND = 2330,
};
constexpr int kLastModelPage = -1;
constexpr char kDisclaimer[] =
    "The \"Set Operations\" command is a nonsupported feature in KVX.  If you are interested in using KVX to "
    "create solid models of your stratigraphy then you should use the horizons approach. You can learn more about "
    "the horizons approach in the KVX Help File.\n\nIf you choose to use this command you do so at your own risk. "
    "The program may freeze or crash upon execution of this command.";

// The picture beside an operation's button.
QLabel* signLabel(const QString& sign, QWidget* parent) {
  auto* label = new QLabel(sign, parent);
  QFont font = label->font();
  // Doubles the size, so a 9-point font gives an 18-point sign.
  font.setPointSize(font.pointSize() * 2);
  label->setFont(font);
  return label;
}

}  // namespace

CDlgSetOps::CDlgSetOps(const SetOpsValues& values, QWidget* parent)
    : CDialogZELT(1041, parent), m_values(values), m_first(new QLabel(this)), m_second(new QLabel(this)) {
  setWindowTitle("Set Operations");
  auto* operations = new QVBoxLayout;
  const std::pair<int, QString> choices[] = {{IDC_UNION, QString(QChar(0x222A))},
                                              {IDC_DIFFERENCE, QString(QChar(0x2212))},
                                              {IDC_INTERSECTION, QString(QChar(0x2229))}};
  for (const auto& [id, sign] : choices) {
    auto* row = new QHBoxLayout;
    // All three buttons have the dialog as parent, so they exclude each other although each sits
    // in its own row.
    row->addWidget(new CRadioButtonZELT("", id, this));
    row->addWidget(signLabel(sign, this));
    operations->addLayout(row);
  }
  auto operand = [this](const char* title, QLabel* name, int nameId, int deleteId) {
    auto* group = new QGroupBox(title, this);
    auto* column = new QVBoxLayout(group);
    setKitControlId(name, nameId);
    // The layout moves the label, created under the dialog, to the group as its new parent.
    column->addWidget(name);
    column->addWidget(new CToggleBoxZELT("Delete", deleteId, group));
    return group;
  };
  auto* top = new QHBoxLayout;
  top->addWidget(operand("Operand #1", m_first, IDC_FIRST, IDC_DELETE_FIRST));
  top->addLayout(operations);
  top->addWidget(operand("Operand #2", m_second, IDC_SECOND, IDC_DELETE_SECOND));
  auto* switchButton = new QPushButton("Switch Operands", this);
  setKitControlId(switchButton, IDC_SWITCH);
  auto* result = new QHBoxLayout;
  result->addWidget(signLabel("=", this));
  result->addWidget(new CEditZELT(IDC_NAME, this));
  auto* materials = new QPushButton("Materials...", this);
  setKitControlId(materials, IDC_MATERIALS);
  auto* defaultMaterial = new QLabel("Default Material", this);
  setKitControlId(defaultMaterial, IDC_DEFAULT_MATERIAL);
  auto* materialRow = new QHBoxLayout;
  materialRow->addWidget(defaultMaterial);
  materialRow->addWidget(materials);
  auto* disclaimer = new QGroupBox("Disclaimer", this);
  auto* disclaimerText = new QLabel(kDisclaimer, disclaimer);
  disclaimerText->setWordWrap(true);
  (new QVBoxLayout(disclaimer))->addWidget(disclaimerText);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(switchButton);
  layout->addLayout(result);
  layout->addLayout(materialRow);
  layout->addWidget(disclaimer);
  layout->addLayout(kitHelpOkCancelRow(this));
  connect(switchButton, &QPushButton::clicked, this, [this] {
    // Only the flag flips; firstName and secondName keep their places, so the caller has to read
    // switched to know the order.
    m_values.switched = !m_values.switched;
    showOperands();
  });
  // Unlike in the primitive dialogs, the result is ignored: this window has no material list to
  // refill.
  connect(materials, &QPushButton::clicked, this, [] { mlEditMaterials(kLastModelPage); });
  // The name labels are empty until this call.
  showOperands();
}

void CDlgSetOps::showOperands() {
  // With firstName A, secondName B and switched set, operand #1 shows B and #2 shows A; a second
  // switch restores the start.
  const std::string& first = m_values.switched ? m_values.secondName : m_values.firstName;
  const std::string& second = m_values.switched ? m_values.firstName : m_values.secondName;
  m_first->setText(QString::fromStdString(first));
  m_second->setText(QString::fromStdString(second));
}

void CDlgSetOps::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  // The three buttons' ids are not consecutive: each is exchanged on its own.
  const int operationIds[] = {IDC_UNION, IDC_DIFFERENCE, IDC_INTERSECTION};
  // A button's place in operationIds is the stored number: union 0, difference 1, intersection 2.
  for (int operation = 0; operation < 3; ++operation) {
    // Each id must belong to a radio button made in the constructor, as the cast result is used
    // directly.
    auto* button = qobject_cast<QRadioButton*>(kitDialogItem(this, operationIds[operation]));
    // If no button is checked, saving keeps the operation that was there.
    if (dx.m_bSaveAndValidate && button->isChecked()) m_values.operation = operation;
    if (!dx.m_bSaveAndValidate) button->setChecked(m_values.operation == operation);
  }
  dlgDDXText(dx, IDC_NAME, m_values.name);
  // The check exchange works on unsigned char, so the flags pass through locals and any nonzero
  // result comes back as true.
  unsigned char deleteFirst = m_values.deleteFirst, deleteSecond = m_values.deleteSecond;
  dlgDDXBoolCheck(dx, IDC_DELETE_FIRST, deleteFirst);
  dlgDDXBoolCheck(dx, IDC_DELETE_SECOND, deleteSecond);
  m_values.deleteFirst = deleteFirst != 0, m_values.deleteSecond = deleteSecond != 0;
}

bool soRunSetOpsDialog(SetOpsValues& values) {
  CDlgSetOps dialog(values, QApplication::activeWindow());
  if (dialog.DoModal() != 1) return false;
  values = dialog.m_values;
  return true;
}
