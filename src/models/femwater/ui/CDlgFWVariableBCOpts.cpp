/*
 * Edits two numbers of the simulation record through a small dialog. The constructor takes their
 * current values into members, DoDataExchange moves these to and from the fields, and
 * fwEditVariableBcOptions writes them to the record after OK.
 */
#include "models/femwater/ui/CDlgFWVariableBCOpts.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "core/project/ProjectState.h"
#include "models/femwater/FemwaterRecord.h"
#include "models/femwater/ui/FemwaterDialogRows.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"

namespace {

// Kept local to this source, so code that includes the header cannot refer to these controls by
// name.
enum { IDD = 531, IDC_PONDING_DEPTH = 6, IDC_MIN_PRESSURE_HEAD = 7 };

}  // namespace

CDlgFWVariableBCOpts::CDlgFWVariableBCOpts(double ponding, double minimum, QWidget* parent)
    : CDialogZELT(IDD, parent), pondingDepth(ponding), minPressureHead(minimum) {
  setWindowTitle("Variable BC Options");
  auto* grid = new QGridLayout;
  fwAddRealRow(grid, this, "Ponding depth:", IDC_PONDING_DEPTH, 20000);
  fwAddRealRow(grid, this, "Minimum pressure head:", IDC_MIN_PRESSURE_HEAD, 20001);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(kitHelpOkCancelRow(this));
}

void CDlgFWVariableBCOpts::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  // Each number is exchanged on its own; the two are not compared with each other.
  dlgDDXDouble(dx, IDC_PONDING_DEPTH, pondingDepth, -1);
  dlgDDXDouble(dx, IDC_MIN_PRESSURE_HEAD, minPressureHead, -1);
}

bool fwEditVariableBcOptions() {
  femwaterrec& r = fwRecord();
  CDlgFWVariableBCOpts dialog(r.pondingDepth, r.minPressureHead);
  // Any other result returns before the record or the modified flag is touched.
  if (dialog.DoModal() != 1) return false;
  setProjectModifiedFlags(PM_DATA, 1);
  r.pondingDepth = dialog.pondingDepth;
  r.minPressureHead = dialog.minPressureHead;
  return true;
}
