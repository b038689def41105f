/*
 * Builds the Offset Arc dialog and runs the command behind it. The command looks for selected arcs
 * before it opens the dialog, reads the dialog's members once it is confirmed, and asks for one
 * redraw after all copies are made. A new dialog is made for each call, so the sides and the
 * distance start from the class defaults every time.
 */
#include "map/edit/ui/DlgArcOffset.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "map/display/MapDisplaySettings.h"
#include "map/edit/ArcOffset.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "map/features/SelectedArcs.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

enum { IDD_ARC_OFFSET = 679, IDC_LEFT = 9, IDC_RIGHT = 10, IDC_DISTANCE = 3063 };
constexpr int kDecimals = 6;

}  // namespace

CDlgArcOffset::CDlgArcOffset(QWidget* parent) : CDialogZELT(IDD_ARC_OFFSET, parent) {
  setWindowTitle("Offset Arc");
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  grid->addWidget(new CToggleBoxZELT("Offset right", IDC_RIGHT, this), 0, 0, 1, 2);
  grid->addWidget(new CToggleBoxZELT("Offset left", IDC_LEFT, this), 1, 0, 1, 2);
  grid->addWidget(new QLabel("Offset distance:", this), 2, 0);
  grid->addWidget(new CEditZELTFloat(IDC_DISTANCE, this), 2, 1);
  layout->addLayout(grid);
  layout->addLayout(kitHelpOkCancelRow(this));
}

bool CDlgArcOffset::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  UpdateData(false);
  return result;
}

// One routine serves both directions: it fills the controls from the members, and on OK reads them
// back.
void CDlgArcOffset::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXCheckByte(dx, IDC_RIGHT, m_right);
  dlgDDXCheckByte(dx, IDC_LEFT, m_left);
  dlgDDXDouble(dx, IDC_DISTANCE, m_distance, kDecimals);
}

void feOffsetSelectedArcs() {
  coveragerec* coverage = feGetActiveCoverage();
  if (!coverage || seListSelectedFeatureArcs(coverage).empty()) return;
  CDlgArcOffset dialog(QApplication::activeWindow());
  // OK with both sides unticked ends the command just as Cancel does.
  if (dialog.DoModal() != 1 || (!dialog.m_right && !dialog.m_left)) return;
  // Listed first: a copy may take an id hole anywhere in the list.
  for (farcrec* arc : seListSelectedFeatureArcs(coverage)) {
    // The last argument chooses the side, so the same distance serves both; with both boxes ticked
    // an arc gets its right copy first, then its left.
    if (dialog.m_right) feOffsetArc(coverage, arc, dialog.m_distance, true);
    if (dialog.m_left) feOffsetArc(coverage, arc, dialog.m_distance, false);
  }
  feSetMapDisplayDirty();
  drRequestRedraw(0);
}
