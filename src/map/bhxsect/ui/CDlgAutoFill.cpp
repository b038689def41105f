/*
 * Asks whether auto-fill should match by horizon IDs or by materials. The mode goes from m_mode to
 * the radio buttons when the dialog opens and back on OK, and bxAskAutoFillMode hands it to the
 * caller.
 */
#include "map/bhxsect/ui/CDlgAutoFill.h"

#include <QBoxLayout>
#include <QLabel>
#include <QRadioButton>

#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"

namespace {
constexpr int kTemplate = 734;
}

CDlgAutoFill::CDlgAutoFill(QWidget* parent) : CDialogZELT(kTemplate, parent) {
  setWindowTitle("Auto-Fill Cross Sections");
  auto* layout = new QVBoxLayout(this);
  m_byHorizons = new CRadioButtonZELT("Match using horizon IDs", kByHorizons, this);
  m_byMaterials = new CRadioButtonZELT("Match using materials", kByMaterials, this);
  layout->addWidget(m_byHorizons);
  layout->addWidget(m_byMaterials);
  auto* note = new QLabel(
      "Note: If you match using materials and later assign horizon IDs, the cross sections may be inconsistent with "
      "the horizon IDs.",
      this);
  note->setWordWrap(true);
  layout->addWidget(note);
  layout->addLayout(kitOkCancelRow(this));
}

bool CDlgAutoFill::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  (m_mode == 1 ? m_byMaterials : m_byHorizons)->setChecked(true);
  return true;
}

void CDlgAutoFill::OnOK() {
  // Read before the base class ends the dialog, so m_mode is set when DoModal returns.
  m_mode = m_byMaterials->isChecked() ? 1 : 0;
  CDialogZELT::OnOK();
}

bool bxAskAutoFillMode(int& mode) {
  CDlgAutoFill dialog;
  if (dialog.DoModal() != 1) return false;
  // Reached only after OK, so on Cancel the caller's value is unchanged.
  mode = dialog.m_mode;
  return true;
}
