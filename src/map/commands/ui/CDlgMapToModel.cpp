/*
 * Runs a modal dialog whose three radio buttons choose which coverages take part. The caller's
 * scope goes into m_scope before the dialog opens, the data exchange carries it to and from the
 * buttons, and it comes back to the caller only after OK.
 */
#include "map/commands/ui/CDlgMapToModel.h"

#include <QApplication>
#include <QButtonGroup>
#include <QVBoxLayout>

#include "core/project/ProjectState.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"

namespace {

enum { IDD_MAP_TO_MODEL = 1245, IDC_ACTIVE_ONLY = 5, IDC_APPLICABLE = 6, IDC_VISIBLE = 7 };

}  // namespace

CDlgMapToModel::CDlgMapToModel(QWidget* parent) : CDialogZELT(IDD_MAP_TO_MODEL, parent) {
  setWindowTitle("Map -> Model");
  auto* layout = new QVBoxLayout(this);
  auto* group = new QButtonGroup(this);
  for (const auto& [text, id] : {std::pair{"Active coverage only", int(IDC_ACTIVE_ONLY)},
                                 {"All applicable coverages", int(IDC_APPLICABLE)},
                                 {"All visible coverages", int(IDC_VISIBLE)}}) {
    auto* button = new CRadioButtonZELT(text, id, this);
    group->addButton(button);
    layout->addWidget(button);
  }
  layout->addLayout(kitHelpOkCancelRow(this));
}

bool CDlgMapToModel::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  return true;
}

void CDlgMapToModel::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  // The scope is the checked button's position counted from IDC_ACTIVE_ONLY: id 5 gives 0 and id 7
  // gives 2. The ids and the buttons must therefore keep one common order.
  dlgDDXRadio(dx, IDC_ACTIVE_ONLY, m_scope);
}

bool feDoMapToModelDialog(int& scope) {
  CDlgMapToModel dialog(QApplication::activeWindow());
  dialog.m_scope = scope;
  if (dialog.DoModal() != 1) return false;
  scope = dialog.m_scope;
  // OK flags the project even when the choice equals the incoming scope, as the two are not
  // compared.
  setProjectModifiedFlags(PM_DATA, 1);
  return true;
}
