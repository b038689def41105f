#include "wingui/legacy/ui/DlgDuplicate.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "uikit/ControlHints.h"
#include "uikit/KitFrame.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"
#include "wingui/legacy/GetData.h"

namespace {

enum { IDD_DUPLICATE = 508, IDC_TOLERANCE = 4, IDC_SELECT = 6, IDC_REMOVE = 7 };

}  // namespace

CDlgDuplicate::CDlgDuplicate(double tolerance, int action, int dialogKey, QWidget* parent)
    : CDialogZELT(dialogKey, parent), m_tolerance(tolerance), m_action(action) {
  setWindowTitle("Node Duplicate Options");
  auto* form = new QFormLayout;
  form->addRow("Duplicate tolerance:", new CEditZELTFloat(IDC_TOLERANCE, this));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(new CRadioButtonZELT("Select duplicate nodes", IDC_SELECT, this));
  layout->addWidget(new CRadioButtonZELT("Remove duplicate nodes", IDC_REMOVE, this));
  auto* buttons = kitOkCancelRow(this);
  auto* help = new QPushButton("Help...", this);
  setKitControlId(help, IDC_KIT_HELP);
  buttons->addWidget(help);
  layout->addLayout(buttons);
}

void CDlgDuplicate::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXDouble(dx, IDC_TOLERANCE, m_tolerance, -1);
  dlgDDXRadio(dx, IDC_SELECT, m_action);
}

bool gnDoDuplicateDialog() {
  CDlgDuplicate dialog(gnDuplicateOptions().tolerance, gnDuplicateOptions().action, IDD_DUPLICATE);
  if (dialog.DoModal() != 1) return false;
  gnDuplicateOptions() = {dialog.m_tolerance, dialog.m_action};
  kitFrame().setProjectModifiedFlags(1);
  return true;
}
