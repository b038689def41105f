/*
 * Shows twelve iteration settings in three groups and writes them back when the user accepts. The
 * constructor builds one row per setting, DoDataExchange ties each row to a field of the dialog's
 * own record by control id, and fwEditIterationParameters copies the twelve fields to the shared
 * record. No control depends on another, and the simulation type plays no part, so all the groups
 * stay usable in every run type.
 */
#include "models/femwater/ui/CDlgFWIterationParam.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "core/project/ProjectState.h"
#include "models/femwater/ui/FemwaterDialogRows.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"

namespace {

// These ids join the rows built in the constructor to the fields in DoDataExchange; an id used in
// only one of the two places gives a row without a value or a value without a row.
enum {
  IDD = 1078, IDC_FLOW_NONLINEAR = 3, IDC_RAIN_CYCLES = 4, IDC_FLOW_LINEAR = 5, IDC_STEADY_TOLERANCE = 6,
  IDC_TRANSIENT_TOLERANCE = 7, IDC_TRANSPORT_NONLINEAR = 8, IDC_TRANSPORT_LINEAR = 9, IDC_TRANSPORT_TOLERANCE = 10,
  IDC_COUPLED_ITERATIONS = 2127, IDC_COUPLED_PARAMETER = 12, IDC_HEAD_TOLERANCE = 13, IDC_CONC_TOLERANCE = 14,
};

// Giving the box to the grid's constructor installs the grid as the box's layout, so Qt owns both
// and callers only add rows to the returned pointer.
QGridLayout* group(QVBoxLayout* layout, QWidget* dialog, const char* title) {
  auto* box = new QGroupBox(title, dialog);
  layout->addWidget(box);
  return new QGridLayout(box);
}

}  // namespace

CDlgFWIterationParam::CDlgFWIterationParam(const femwaterrec& rec, QWidget* parent)
    : CDialogZELT(IDD, parent), record(rec) {
  setWindowTitle("FEMWATER Iteration Parameters");
  auto* layout = new QVBoxLayout(this);
  QGridLayout* flow = group(layout, this, "Flow simualtion");
  fwAddIntRow(flow, this, "Max iterations for non-linear equation:", IDC_FLOW_NONLINEAR);
  fwAddIntRow(flow, this, "Max cycles/time step for variable bc:", IDC_RAIN_CYCLES);
  fwAddIntRow(flow, this, "Max iterations for linear equation:", IDC_FLOW_LINEAR);
  fwAddRealRow(flow, this, "Steady-state convergence criterion:", IDC_STEADY_TOLERANCE, 20000);
  fwAddRealRow(flow, this, "Transient convergence criterion:", IDC_TRANSIENT_TOLERANCE, 20001);
  QGridLayout* transport = group(layout, this, "Transport simulation");
  fwAddIntRow(transport, this, "Max iterations for non-linear equation:", IDC_TRANSPORT_NONLINEAR);
  fwAddIntRow(transport, this, "Max iterations for linear equation:", IDC_TRANSPORT_LINEAR);
  fwAddRealRow(transport, this, "Convergence criterion:", IDC_TRANSPORT_TOLERANCE, 20450);
  QGridLayout* coupled = group(layout, this, "Flow and transport simulation");
  fwAddIntRow(coupled, this, "Max iterations:", IDC_COUPLED_ITERATIONS);
  fwAddRealRow(coupled, this, "Iteration parameter:", IDC_COUPLED_PARAMETER);
  fwAddRealRow(coupled, this, "Convergence criterion for head:", IDC_HEAD_TOLERANCE, 20002);
  fwAddRealRow(coupled, this, "Convergence criterion for concentration:", IDC_CONC_TOLERANCE, 20451);
  layout->addLayout(kitHelpOkCancelRow(this));
}

// One list serves both directions, filling the controls from record and reading them back, so the
// order of the calls does not decide which way a value goes.
void CDlgFWIterationParam::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXInt(dx, IDC_FLOW_NONLINEAR, record.maxNonlinearFlowIter);
  dlgDDXInt(dx, IDC_RAIN_CYCLES, record.maxRainSeepageCycles);
  dlgDDXInt(dx, IDC_FLOW_LINEAR, record.maxLinearFlowIter);
  dlgDDXDouble(dx, IDC_STEADY_TOLERANCE, record.steadyFlowTolerance, -1);
  dlgDDXDouble(dx, IDC_TRANSIENT_TOLERANCE, record.transientFlowTolerance, -1);
  dlgDDXInt(dx, IDC_TRANSPORT_NONLINEAR, record.maxNonlinearTransportIter);
  dlgDDXInt(dx, IDC_TRANSPORT_LINEAR, record.maxLinearTransportIter);
  dlgDDXDouble(dx, IDC_TRANSPORT_TOLERANCE, record.transportTolerance, -1);
  dlgDDXInt(dx, IDC_COUPLED_ITERATIONS, record.maxCoupledIter);
  dlgDDXDouble(dx, IDC_COUPLED_PARAMETER, record.coupledIterParam, -1);
  dlgDDXDouble(dx, IDC_HEAD_TOLERANCE, record.coupledHeadTolerance, -1);
  dlgDDXDouble(dx, IDC_CONC_TOLERANCE, record.coupledConcTolerance, -1);
}

bool fwEditIterationParameters() {
  femwaterrec& r = fwRecord();
  // The dialog copies r, so Cancel needs no undoing.
  CDlgFWIterationParam dialog(r);
  if (dialog.DoModal() != 1) return false;
  // An accepted dialog marks the project as modified even when no number was changed.
  setProjectModifiedFlags(PM_DATA, 1);
  // Only the fields shown in the dialog are copied, which leaves the rest of the shared record
  // untouched. A new setting needs a row in the constructor, an exchange in DoDataExchange and an
  // assignment here; without the last, the user's entry is dropped silently on OK.
  const femwaterrec& d = dialog.record;
  r.maxNonlinearFlowIter = d.maxNonlinearFlowIter;
  r.maxRainSeepageCycles = d.maxRainSeepageCycles;
  r.maxLinearFlowIter = d.maxLinearFlowIter;
  r.steadyFlowTolerance = d.steadyFlowTolerance;
  r.transientFlowTolerance = d.transientFlowTolerance;
  r.maxNonlinearTransportIter = d.maxNonlinearTransportIter;
  r.maxLinearTransportIter = d.maxLinearTransportIter;
  r.transportTolerance = d.transportTolerance;
  r.maxCoupledIter = d.maxCoupledIter;
  r.coupledIterParam = d.coupledIterParam;
  r.coupledHeadTolerance = d.coupledHeadTolerance;
  r.coupledConcTolerance = d.coupledConcTolerance;
  return true;
}
