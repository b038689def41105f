/*
 * Offers a list of names and returns the position of the chosen one, which matches its index in
 * the caller's vector.
 */
#include "gis/map/ui/CDlgArcGISSelectLayer.h"

#include <QListWidget>
#include <QVBoxLayout>

#include "uikit/ui/DialogButtons.h"

CDlgArcGISSelectLayer::CDlgArcGISSelectLayer(const std::vector<std::string>& names, QWidget* parent)
    : CDialogZELT(-1, parent), m_names(new QListWidget(this)) {
  setWindowTitle("Select a layer");
  for (const std::string& name : names) m_names->addItem(QString::fromStdString(name));
  // Preselecting the first name lets OK work at once.
  if (!names.empty()) m_names->setCurrentRow(0);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_names);
  layout->addLayout(kitOkCancelRow(this));
}

void CDlgArcGISSelectLayer::OnOK() {
  m_chosen = m_names->currentRow();
  // With an empty list the current row is -1, so OK is ignored and the dialog remains open.
  if (m_chosen < 0) return;
  CDialogZELT::OnOK();
}

bool giChooseLayer(const std::vector<std::string>& names, int& index) {
  CDlgArcGISSelectLayer dialog(names);
  if (dialog.DoModal() != 1) return false;
  index = dialog.Chosen();
  return true;
}
