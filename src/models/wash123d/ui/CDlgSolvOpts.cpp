/*
 * Builds a tabbed dialog for editing the solver settings of a WASH123D simulation. The constructor
 * of each page copies one record into its options member and ties check boxes, combos and edits to
 * the fields of that copy, so the simulation stays untouched while the dialog is open.
 * CDlgSolvOpts creates all five pages, then adds the flow and transport pages as tabs only where
 * the simulation has that component switched on. wsDoSolverOptions runs the dialog and, on OK
 * alone, copies the five records back and marks the project data as modified.
 */
#include "models/wash123d/ui/CDlgSolvOpts.h"

#include <QComboBox>
#include <QVBoxLayout>

#include "core/project/ProjectState.h"
#include "models/wash123d/WashSimulation.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/TabDialogZELT.h"

namespace {

// The ids run on from the first, so the Nonlinear page gets 3721. A new entry in the middle would
// shift the ids after it.
enum { IDD_3D_FLOW = 3717, IDD_3D_TRANS, IDD_2D_FLOW, IDD_1D_FLOW, IDD_NONLINEAR };

// The linear relaxation of a component is taken within 0 to 2.
void relaxationRange(QWidget* page, int id) {
  // The cast gives null when the id belongs to no float edit on this page, and then no range is
  // set.
  if (auto* edit = dynamic_cast<CEditZELTFloat*>(kitDialogItem(page, id))) edit->SetDoubleRange(0.0, 2.0);
}

}  // namespace

// The body runs after options has been initialised, so the controls bind to the page's copy and
// not to the caller's record. The order of the Add and BeginGroup calls is the order in which the
// page is built up.
CDlgSolvOpts3DFlow::CDlgSolvOpts3DFlow(const EWs3DFlowSolvOpts& record)
    : CWsOptionPage(IDD_3D_FLOW, "3D Flow"), options(record) {
  AddCheck("Mass lumping", options.massLumping);
  BeginGroup("Solver");
  AddCombo("", wsSolver3DCodes, options.solver);
  BeginGroup("Quadrature Selection");
  AddCombo("", wsQuadraturePairCodes, options.quadrature);
  BeginGroup("Flow Equation Solution");
  AddCombo("", wsFlow3DSolutionCodes, options.flowSolution);
  BeginGroup("Linear relaxation parameter");
  relaxationRange(this, AddReal("Start value:", options.relaxation));
}

CDlgSolvOpts3DTrans::CDlgSolvOpts3DTrans(const EWs3DTransSolvOpts& record)
    : CWsOptionPage(IDD_3D_TRANS, "3D Transport"), options(record) {
  AddCheck("Mass lumping", options.massLumping);
  AddCheck("Adapted scheme for predictor step", options.adaptedPredictor);
  AddCheck("Upstream weighting", options.upstreamWeighting);
  BeginGroup("Solver");
  AddCombo("", wsSolver3DCodes, options.solver);
  BeginGroup("Quadrature Selection");
  AddCombo("", wsQuadraturePairCodes, options.quadrature);
  BeginGroup("Linear relaxation parameter");
  relaxationRange(this, AddReal("Start value:", options.relaxation));
}

CDlgSolvOpts2DFlow::CDlgSolvOpts2DFlow(const EWs2DFlowSolvOpts& record)
    : CWsOptionPage(IDD_2D_FLOW, "2D Flow"), options(record) {
  AddCheck("Mass lumping", options.massLumping);
  AddCheck("Eddy Viscosity Terms", options.eddyViscosity);
  BeginGroup("Solver");
  AddCombo("", wsSolver3DCodes, options.solver);
  BeginGroup("Quadrature Selection");
  AddCombo("", wsQuadraturePairCodes, options.quadrature);
  BeginGroup("Flow Equation Solution");
  // The ids of this combo and of the three controls below are kept because UpdateControls looks
  // the controls up by id.
  flowEquationId = AddCombo("", wsFlow2DModelCodes, options.flowSolution);
  BeginGroup("Directions of wave characteristics");
  directionsId = AddCombo("", wsWaveDirectionCodes, options.waveDirections);
  angle1Id = AddReal("Angle 1:", options.angle1);
  angle2Id = AddReal("Angle 2:", options.angle2);
  BeginGroup("Linear relaxation parameter");
  relaxationRange(this, AddReal("Start value:", options.relaxation));
}

void CDlgSolvOpts2DFlow::OnComboChanged(int id) {
  if (id == flowEquationId) UpdateControls();
}

// Runs again whenever the flow equation combo changes. Only the enabled state follows the choice:
// the directions and angles keep their values in options while they are greyed.
void CDlgSolvOpts2DFlow::UpdateControls() {
  auto* equation = qobject_cast<QComboBox*>(kitDialogItem(this, flowEquationId));
  // The test is on the position in the list, so entry 1 of wsFlow2DModelCodes has to stay the
  // kinematic wave. Entry 0, entry 2 or a missing combo disables all three controls.
  const bool kinematic = equation && equation->currentIndex() == 1;
  for (int id : {directionsId, angle1Id, angle2Id}) dlgEnableItem(this, id, kinematic);
}

CDlgSolvOpts1DFlow::CDlgSolvOpts1DFlow(const EWs1DFlowSolvOpts& record)
    : CWsOptionPage(IDD_1D_FLOW, "1D Flow"), options(record) {
  AddCheck("Mass lumping", options.massLumping);
  AddCheck("Eddy Viscosity Terms", options.eddyViscosity);
  BeginGroup("Solver");
  AddCombo("", wsSolverCodes, options.solver);
  BeginGroup("Quadrature Selection");
  AddCombo("", wsQuadratureCodes, options.quadrature);
  BeginGroup("Flow Equation Solution");
  AddCombo("", wsFlow1DModelCodes, options.flowSolution);
  BeginGroup("Linear relaxation parameter");
  relaxationRange(this, AddReal("Relaxation:", options.relaxation));
}

CDlgSolvOptsNonlinear::CDlgSolvOptsNonlinear(const EWsNonlinearOpts& record)
    : CWsOptionPage(IDD_NONLINEAR, "Nonlinear"), options(record) {
  AddInt("Number of 3D non-linear iterations:", options.iterations3D);
  AddInt("Number of 2D non-linear iterations:", options.iterations2D);
  AddInt("Number of 1D non-linear iterations:", options.iterations1D);
  BeginGroup("Weighting Factor");
  AddCombo("", wsTimeWeightCodes, options.weighting);
  BeginGroup("Non-linear relaxation parameter");
  AddReal("Start value:", options.relaxStart);
  AddReal("Min value:", options.relaxMin);
  AddReal("Max value:", options.relaxMax);
  AddReal("Increment step:", options.relaxIncrement);
  AddReal("Reduction factor:", options.relaxReduction);
}

// The page arrives without a parent. Without setParent a page left out of the tabs would never be
// deleted, and its options must still be readable after OK; hide keeps it from showing up as a
// bare child of the dialog.
void wsAddPageIf(CTabDialogZELT* tabs, CPropertyPageZELT* page, bool shown, QWidget* owner) {
  if (shown) {
    tabs->AddItem(page);
  } else {
    page->setParent(owner);
    page->hide();
  }
}

CDlgSolvOpts::CDlgSolvOpts(const EWsSimulation& sim, QWidget* parent)
    : CDialogZELT(IDD, parent),
      flow3D(new CDlgSolvOpts3DFlow(sim.solv3DFlow)),
      transport3D(new CDlgSolvOpts3DTrans(sim.solv3DTransport)),
      flow2D(new CDlgSolvOpts2DFlow(sim.solv2DFlow)),
      flow1D(new CDlgSolvOpts1DFlow(sim.solv1DFlow)),
      nonlinear(new CDlgSolvOptsNonlinear(sim.nonlinear)),
      m_tabs(new CTabDialogZELT(0, this)) {
  setWindowTitle("WASH123D Solver Options");
  setKitControlId(m_tabs, IDC_TABS);
  wsAddPageIf(m_tabs, flow3D, sim.model3DFlow, this);
  wsAddPageIf(m_tabs, transport3D, sim.model3DTransport, this);
  wsAddPageIf(m_tabs, flow2D, sim.model2DFlow, this);
  wsAddPageIf(m_tabs, flow1D, sim.model1DFlow, this);
  // Added without a condition, so the dialog has a tab even when all components are switched off.
  m_tabs->AddItem(nonlinear);
  m_tabs->Attach();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_tabs, 1);
  layout->addLayout(kitHelpOkCancelRow(this));
}

bool wsDoSolverOptions() {
  if (!wsSimulation) return false;
  EWsSimulation& s = *wsSimulation;
  CDlgSolvOpts dialog(s);
  if (dialog.DoModal() != 1) return false;
  // A page that was not shown still holds the record it was built from, so copying it back changes
  // nothing.
  s.solv3DFlow = dialog.flow3D->options;
  s.solv3DTransport = dialog.transport3D->options;
  s.solv2DFlow = dialog.flow2D->options;
  s.solv1DFlow = dialog.flow1D->options;
  s.nonlinear = dialog.nonlinear->options;
  setProjectModifiedFlags(PM_DATA, 1);
  return true;
}
