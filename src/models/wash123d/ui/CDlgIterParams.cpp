/*
 * Lets the user edit the iteration limits and convergence criteria of the flow and transport
 * components in one tabbed dialog. Each page registers its input rows against its own params
 * member, and CDlgIterParams uses the simulation's model flags to decide which pages get a tab.
 * wsDoIterationParameters runs the dialog modally and copies the pages' params back into the
 * simulation only when DoModal returns 1.
 */
#include "models/wash123d/ui/CDlgIterParams.h"

#include <QVBoxLayout>

#include "core/project/ProjectState.h"
#include "models/wash123d/WashSimulation.h"
#include "models/wash123d/ui/CDlgSolvOpts.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/TabDialogZELT.h"

namespace {

// The values count up from 3723, so IDD_3D_TRANSPORT is 3724 and IDD_FLOW is 3725. The 2D and 1D
// pages both use IDD_FLOW, so the id alone does not tell them apart.
enum { IDD_3D_FLOW = 3723, IDD_3D_TRANSPORT, IDD_FLOW };
// Units labels of length and of length/time.
enum { UNITS_LENGTH_A = 20000, UNITS_LENGTH_B, UNITS_VELOCITY_A = 20100, UNITS_VELOCITY_B };

}  // namespace

// params is filled before the body runs, so the rows are given fields that already hold the
// record's values.
CDlgIterParams3DFlow::CDlgIterParams3DFlow(const EWs3DFlowIterParams& record)
    : CWsOptionPage(IDD_3D_FLOW, "3D Flow"), params(record) {
  AddInt("Number of linear iterations:", params.linearIterations);
  AddReal("Steady state absolute convergence criterion:", params.steadyAbsCriterion, UNITS_LENGTH_A);
  AddReal("Transient absolute convergence criterion:", params.transientAbsCriterion, UNITS_LENGTH_B);
  AddReal("Cutoff velocity:", params.cutoffVelocity, UNITS_VELOCITY_A);
  AddReal("Lower bound of computed relative conductivity:", params.minRelConductivity);
}

CDlgIterParams3DTransport::CDlgIterParams3DTransport(const EWs3DTransIterParams& record)
    : CWsOptionPage(IDD_3D_TRANSPORT, "3D Transport"), params(record) {
  AddInt("Number of linear iterations:", params.linearIterations);
  AddReal("Stead-state relative convergence criterion:", params.steadyRelCriterion);
  AddReal("Transient relative convergence criterion:", params.transientRelCriterion);
}

CDlgIterParamsFlow::CDlgIterParamsFlow(const EWsFlowIterParams& record, const char* caption)
    : CWsOptionPage(IDD_FLOW, caption), params(record) {
  AddInt("Number of linear iterations:", params.linearIterations);
  AddReal("Absolute convergence criterion for water depth:", params.depthAbsCriterion);
  AddReal("Relative convergence for velocity:", params.velocityRelCriterion);
  AddReal("Cutoff water depth", params.cutoffDepth, UNITS_LENGTH_A);
  AddReal("Cutoff velocity:", params.cutoffVelocity, UNITS_VELOCITY_A);
  AddReal("Multiplication factor for RMS errors:", params.rmsFactor);
}

// All four pages are created whatever the model flags say, because wsDoIterationParameters reads
// params from each of them after the dialog closes.
CDlgIterParams::CDlgIterParams(const EWsSimulation& sim, QWidget* parent)
    : CDialogZELT(IDD, parent),
      flow3D(new CDlgIterParams3DFlow(sim.iter3DFlow)),
      transport3D(new CDlgIterParams3DTransport(sim.iter3DTransport)),
      flow2D(new CDlgIterParamsFlow(sim.iter2DFlow, "2D Flow")),
      flow1D(new CDlgIterParamsFlow(sim.iter1DFlow, "1D Flow")),
      m_tabs(new CTabDialogZELT(0, this)) {
  setWindowTitle("WASH Iteration Parameters");
  setKitControlId(m_tabs, IDC_TABS);
  wsAddPageIf(m_tabs, flow3D, sim.model3DFlow, this);
  wsAddPageIf(m_tabs, transport3D, sim.model3DTransport, this);
  wsAddPageIf(m_tabs, flow2D, sim.model2DFlow, this);
  wsAddPageIf(m_tabs, flow1D, sim.model1DFlow, this);
  m_tabs->Attach();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_tabs, 1);
  layout->addLayout(kitHelpOkCancelRow(this));
}

bool wsDoIterationParameters() {
  if (!wsSimulation) return false;
  EWsSimulation& s = *wsSimulation;
  CDlgIterParams dialog(s);
  if (dialog.DoModal() != 1) return false;
  // For a component that is off, this stores the values copied when the dialog was built.
  s.iter3DFlow = dialog.flow3D->params;
  s.iter3DTransport = dialog.transport3D->params;
  s.iter2DFlow = dialog.flow2D->params;
  s.iter1DFlow = dialog.flow1D->params;
  setProjectModifiedFlags(PM_DATA, 1);
  return true;
}
