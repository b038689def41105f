/*
 * Edits the project coordinate system on a single page. csEditProjectCoordSys copies the record
 * in, runs the dialog and copies the record back only after OK, so Cancel leaves the project
 * system as it was.
 */
#include "gis/coords/ui/DlgCoordSystem.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

#include "gis/coords/CoordState.h"
#include "gis/coords/ui/CoordTabs.h"
#include "gis/coords/ui/DlgCoord.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/KitControl.h"

namespace {
constexpr int IDC_TABS = 2785;
}

CDlgCoordSystem::CDlgCoordSystem(double xmin, double xmax, double ymin, double ymax, QWidget* parent)
    : CDialogZELT(482, parent), m_tabs(new CCoordTabs(this)) {
  setWindowTitle("Coordinate System");
  setKitControlId(m_tabs, IDC_TABS);
  m_tabs->Page().SetDataExtents(xmin, xmax, ymin, ymax);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_tabs, 1);
  layout->addWidget(new QLabel("Changing the project's coordinate system will not affect the position of your data.", this));
  layout->addLayout(kitHelpOkCancelRow(this));
}

bool CDlgCoordSystem::OnInitDialog() {
  m_tabs->Attach();
  return CDialogZELT::OnInitDialog();
}

void CDlgCoordSystem::OnOK() {
  CDialogZELT::OnOK();
  // Makes the UTM index absolute before DoModal returns to the caller, which then copies the
  // record.
  m_tabs->Page().commit();
}

bool csEditProjectCoordSys(double xmin, double xmax, double ymin, double ymax) {
  CDlgCoordSystem dialog(xmin, xmax, ymin, ymax, QApplication::activeWindow());
  // Must come before DoModal, since the page builds its lists from this record when it opens.
  dialog.Tabs().Page().system.copy(csProjectCoordSys);
  if (dialog.DoModal() != 1) return false;
  csProjectCoordSys.copy(dialog.Tabs().Page().system);
  return true;
}
