#include "app/mesh/ui/CDlgNodeDuplicateOpts.h"

#include <QApplication>
#include <QVBoxLayout>

#include "edit/tools/DuplicateNodes.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/LabelledField.h"

namespace {

enum {
  IDD_NODE_DUPLICATE_OPTIONS = 1161,
  IDC_TOLERANCE = 4,
  IDC_SELECT_DUPLICATES = 6,
  IDC_REMOVE_DUPLICATES = 7,
};

}  // namespace

CDlgNodeDuplicateOpts::CDlgNodeDuplicateOpts(double tolerance, int removeOption, QWidget* parent)
    : CDialogZELT(IDD_NODE_DUPLICATE_OPTIONS, parent), m_tolerance(tolerance), m_removeOption(removeOption) {
  setWindowTitle("Node Duplicate Options");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(kitLabelledField(this, "Duplicate tolerance:", new CEditZELTFloat(IDC_TOLERANCE, this)));
  layout->addWidget(new CRadioButtonZELT("Select duplicate nodes", IDC_SELECT_DUPLICATES, this));
  layout->addWidget(new CRadioButtonZELT("Remove duplicate nodes", IDC_REMOVE_DUPLICATES, this));
  layout->addLayout(kitHelpOkCancelRow(this));
}

void CDlgNodeDuplicateOpts::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXDouble(dx, IDC_TOLERANCE, m_tolerance, -1);
  dlgDDXRadio(dx, IDC_SELECT_DUPLICATES, m_removeOption);
}

void meInstallNodeDuplicateOptionsDialog() {
  cmSetNodeDuplicateOptionsDialog([](double& tolerance, int& removeOption) {
    CDlgNodeDuplicateOpts dialog(tolerance, removeOption, QApplication::activeWindow());
    if (dialog.DoModal() != 1) return false;
    tolerance = dialog.m_tolerance;
    removeOption = dialog.m_removeOption;
    return true;
  });
}
