/*
 * Builds an option page from rows, each tied to a field by a binding of control id, kind and
 * untyped pointer. The Add methods create the controls, OnInitDialog fills the lists, and
 * DoDataExchange moves the other values. Fields must outlive the page, and rows must be added
 * before it is initialized.
 */
#include "models/wash123d/ui/WashOptionPage.h"

#include <QGroupBox>
#include <QLabel>

#include "models/femwater/ui/FemwaterDialogRows.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogItems.h"

CWsOptionPage::CWsOptionPage(int templateId, const char* caption, QWidget* parent)
    : CPropertyPageZELT(templateId, parent), m_grid(new QGridLayout(this)) {
  m_pageGrid = m_grid;
  SetPageTitle(caption);
}

// The box goes into the page's grid, not the current one, so a second group lands below the first
// instead of inside it.
void CWsOptionPage::BeginGroup(const char* title) {
  auto* box = new QGroupBox(title, this);
  m_pageGrid->addWidget(box, m_pageGrid->rowCount(), 0, 1, 3);
  m_grid = new QGridLayout(box);
}

int CWsOptionPage::AddCheck(const char* text, bool& field) {
  const int id = next();
  m_grid->addWidget(new CToggleBoxZELT(text, id, this), m_grid->rowCount(), 0, 1, 3);
  // The kind letter must match the field's type, since DoDataExchange casts the pointer by it.
  m_bindings.push_back({id, 'c', &field, nullptr});
  return id;
}

int CWsOptionPage::AddCombo(const char* label, const EWsOptionTable& table, std::string& field) {
  const int id = next();
  const int row = m_grid->rowCount();
  if (*label) m_grid->addWidget(new QLabel(label, this), row, 0);
  auto* combo = new CComboBoxZELT(id, this);
  m_grid->addWidget(combo, row, 1, 1, 2);
  m_bindings.push_back({id, 'l', &field, &table});
  // The activated signal comes from a user's choice, not from setCurrentIndex, so filling the list
  // leaves the field alone.
  connect(combo, &QComboBox::activated, this, [this, combo, id, &field] {
    field = combo->currentText().toStdString();
    OnComboChanged(id);
  });
  return id;
}

int CWsOptionPage::AddReal(const char* label, double& field, int unitsId) {
  const int id = next();
  fwAddRealRow(m_grid, this, label, id, unitsId);
  m_bindings.push_back({id, 'r', &field, nullptr});
  return id;
}

int CWsOptionPage::AddInt(const char* label, std::int32_t& field) {
  const int id = next();
  fwAddIntRow(m_grid, this, label, id);
  m_bindings.push_back({id, 'i', &field, nullptr});
  return id;
}

bool CWsOptionPage::OnInitDialog() {
  for (const Binding& b : m_bindings) {
    if (b.kind != 'l') continue;
    auto* combo = qobject_cast<QComboBox*>(kitDialogItem(this, b.id));
    combo->clear();
    const std::string& text = *static_cast<std::string*>(b.field);
    int selected = 0;
    for (const std::string& item : wsOptionTextsByCode(*b.table)) {
      // The count before adding is the item's index: for texts A, B, C and a field of B, it is 1
      // when B is met.
      if (item == text) selected = combo->count();
      combo->addItem(QString::fromStdString(item));
    }
    combo->setCurrentIndex(selected);
  }
  // The base class runs after the lists are filled, and UpdateControls last, when the controls are
  // set up.
  const bool result = CPropertyPageZELT::OnInitDialog();
  UpdateControls();
  return result;
}

void CWsOptionPage::DoDataExchange(CDataExchange& dx) {
  for (const Binding& b : m_bindings) {
    switch (b.kind) {
      case 'c': fwDDXCheck(dx, b.id, *static_cast<bool*>(b.field)); break;
      case 'r': dlgDDXDouble(dx, b.id, *static_cast<double*>(b.field), -1); break;
      case 'i': dlgDDXInt(dx, b.id, *static_cast<std::int32_t*>(b.field)); break;
      // Lists need no exchange, as their handler stores each choice at once.
      default: break;
    }
  }
}
