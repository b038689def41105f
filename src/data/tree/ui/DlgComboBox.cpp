/*
 * Shows the given texts in a combo box and hands the chosen row back in m_selected.
 */
#include "data/tree/ui/DlgComboBox.h"

#include <QGroupBox>
#include <QVBoxLayout>

#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogButtons.h"

CDlgComboBox::CDlgComboBox(const std::string& title, const std::string& prompt,
                           const std::vector<std::string>& choices, int selected, QWidget* parent)
    : CDialogZELT(4472, parent), m_selected(selected), m_choices(choices) {
  setWindowTitle(QString::fromStdString(title));
  auto* group = new QGroupBox(QString::fromStdString(prompt), this);
  setKitControlId(group, 6);
  m_combo = new CComboBoxZELT(1015, group);
  auto* inner = new QVBoxLayout(group);
  inner->addWidget(m_combo);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addLayout(kitOkCancelRow(this));
}

bool CDlgComboBox::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  m_combo->clear();
  for (const std::string& choice : m_choices) m_combo->AddString(QString::fromStdString(choice));
  // Comes after the texts are added, because an empty combo box has no row to select.
  m_combo->setCurrentIndex(m_selected);
  return true;
}

void CDlgComboBox::OnOK() {
  // Only OK writes the row back, so after Cancel m_selected still holds the starting index. With
  // no choices it becomes -1.
  m_selected = m_combo->currentIndex();
  CDialogZELT::OnOK();
}
