/*
 * Finds one scatter point by its ID number or its text label and makes it the selection. The mode
 * chosen by the radio buttons decides both which of two overlapping fields is visible and which
 * search OK runs. The dialog only leaves its result in found; seFindScatterPoint does the
 * selecting after the dialog has closed.
 */
#include "edit/tools/ui/DlgSelectScat.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "base/Messages.h"
#include "edit/selection/ScatterPointSearch.h"
#include "edit/selection/SelectionInfo.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELT.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"
#include "wingui/draw/Primitives2D.h"

namespace {

enum { IDD_SELECT_SCAT = 1242, IDC_BY_ID = 4, IDC_BY_LABEL = 5, IDC_ID = 1008, IDC_LABEL = 2877 };

}  // namespace

CDlgSelectScat::CDlgSelectScat(int dimension, QWidget* parent)
    : CDialogZELT(IDD_SELECT_SCAT, parent), dimension_(dimension) {
  setWindowTitle("Select Scatter Point");
  auto* grid = new QGridLayout;
  auto* byId = new CRadioButtonZELT("Find using ID number", IDC_BY_ID, this);
  auto* byLabel = new CRadioButtonZELT("Find using text label", IDC_BY_LABEL, this);
  grid->addWidget(byId, 0, 0);
  grid->addWidget(byLabel, 1, 0);
  grid->addWidget(new CEditZELTInt(IDC_ID, this), 2, 0);
  grid->addWidget(new CEditZELT(IDC_LABEL, this), 2, 0);
  // A switch changes both buttons, so the mode is read from byLabel alone, whichever of them sent
  // the signal.
  for (QRadioButton* button : {static_cast<QRadioButton*>(byId), static_cast<QRadioButton*>(byLabel)})
    connect(button, &QRadioButton::toggled, this, [this, byLabel] {
      mode = byLabel->isChecked() ? 1 : 0;
      ShowModeEdit();
    });
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(kitOkCancelRow(this));
}

bool CDlgSelectScat::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  UpdateData(false);
  // The toggled signal comes only when a button changes, so the starting mode needs this call to
  // hide the other field.
  ShowModeEdit();
  return true;
}

void CDlgSelectScat::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXRadio(dx, IDC_BY_ID, mode);
  dlgDDXInt(dx, IDC_ID, id);
  dlgDDXText(dx, IDC_LABEL, label);
}

void CDlgSelectScat::ShowModeEdit() {
  kitDialogItem(this, IDC_ID)->setVisible(mode == 0);
  kitDialogItem(this, IDC_LABEL)->setVisible(mode == 1);
}

void CDlgSelectScat::OnOK() {
  if (!UpdateData(true)) return;
  // Mode 0 searches by ID, any other by label; a null result means no match.
  found = mode == 0 ? seFindScatterPointById(dimension_, id) : seFindScatterPointByLabel(dimension_, label);
  if (!found)
    utMessage(MSG_INFO, mode == 0 ? "No scatter point was found with ID " + std::to_string(id) + "."
                                  : "No scatter point was found with label of " + label + ".");
  // Closes with 1 even after a failed search, so the caller has to test found as well as the
  // dialog's result.
  EndDialog(1);
}

void seFindScatterPoint(int dimension) {
  CDlgSelectScat dialog(dimension);
  if (dialog.DoModal() != 1 || !dialog.found) return;
  seSelectFoundScatterPoint(dimension, dialog.found);
  drFlush();
  ewUpdateXYZFBar();
}
