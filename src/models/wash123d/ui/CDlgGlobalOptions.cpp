/*
 * Lets the user set the run options of one EWsSimulation, which the dialog holds by reference.
 * OnInitDialog copies the record into the controls, clicks run UpdateControls to grey out choices
 * that do not apply to the ticked components, and OnOK writes the record and then applies the flow
 * solution rule. The dialog writes its options to the record only in OnOK, so Cancel leaves them
 * as they were. wsDoGlobalOptions runs the dialog and does the follow-up work on the project and
 * the time control.
 */
#include "models/wash123d/ui/CDlgGlobalOptions.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "core/project/ProjectState.h"
#include "models/femwater/ui/FemwaterDialogRows.h"
#include "models/wash123d/WashOptionEdits.h"
#include "models/wash123d/WashSimulation.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/DlgUnits.h"

namespace {

QGroupBox* box(QVBoxLayout* layout, QWidget* dialog, const char* title) {
  auto* group = new QGroupBox(title, dialog);
  layout->addWidget(group);
  return group;
}

}  // namespace

// The simulation is kept by reference, so it must outlive the dialog.
CDlgGlobalOptions::CDlgGlobalOptions(EWsSimulation& sim, QWidget* parent) : CDialogZELT(IDD, parent), m_sim(sim) {
  setWindowTitle("WASH123D Global Options");
  auto* layout = new QVBoxLayout(this);
  auto* type = new QVBoxLayout(box(layout, this, "Simulation Type"));
  for (auto [text, id] : {std::pair{"3D subsurface flow", IDC_3D_FLOW}, {"3D subsurface transport", IDC_3D_TRANSPORT},
                          {"2D overland flow", IDC_2D_FLOW}, {"1D flow", IDC_1D_FLOW}}) {
    auto* check = new CToggleBoxZELT(text, id, this);
    type->addWidget(check);
    connect(check, &QAbstractButton::clicked, this, [this] { UpdateControls(); });
  }
  auto* model = new QVBoxLayout(box(layout, this, "Model type"));
  // Builds two radios that exclude each other. `update` is true only for the run type, because
  // UpdateControls reads the Transient radio but no coupling radio.
  auto addPair = [this](QVBoxLayout* to, const char* a, int idA, const char* b, int idB, bool update) {
    auto* first = new CRadioButtonZELT(a, idA, this);
    auto* second = new CRadioButtonZELT(b, idB, this);
    fwPairRadios(this, first, second);
    to->addWidget(first);
    to->addWidget(second);
    if (update) {
      connect(first, &QAbstractButton::clicked, this, [this] { UpdateControls(); });
      connect(second, &QAbstractButton::clicked, this, [this] { UpdateControls(); });
    }
  };
  addPair(model, "Steady state", IDC_STEADY, "Transient", IDC_TRANSIENT, true);
  model->addWidget(new CToggleBoxZELT("Compute SS for initial condition", IDC_STEADY_IC, this));
  layout->addWidget(new CToggleBoxZELT("Density dependent 3D transport", IDC_DENSITY, this));
  addPair(new QVBoxLayout(box(layout, this, "3D/2D Coupling")), "Weak coupling", IDC_WEAK_3D2D, "Strong coupling",
          IDC_STRONG_3D2D, false);
  addPair(new QVBoxLayout(box(layout, this, "2D/1D Coupling")), "Weak coupling", IDC_WEAK_2D1D, "Strong coupling",
          IDC_STRONG_2D1D, false);
  auto* conveyance = new QGridLayout(box(layout, this, "1D conveyance curve"));
  auto* divisions = new CRadioButtonZELT("Number of divisions", IDC_DIVISIONS, this);
  auto* increment = new CRadioButtonZELT("Depth increment", IDC_DEPTH_INCREMENT, this);
  fwPairRadios(this, divisions, increment);
  connect(divisions, &QAbstractButton::clicked, this, [this] { UpdateControls(); });
  connect(increment, &QAbstractButton::clicked, this, [this] { UpdateControls(); });
  conveyance->addWidget(divisions, 0, 0);
  conveyance->addWidget(new CEditZELTInt(IDC_DIVISIONS_VALUE, this), 0, 1);
  conveyance->addWidget(increment, 1, 0);
  conveyance->addWidget(new CEditZELTFloat(IDC_INCREMENT_VALUE, this), 1, 1);
  layout->addWidget(new CToggleBoxZELT("Save geometry in ZOPA format", IDC_SAVE_ZOPA, this));
  auto* units = new CButtonZELT("Units...", IDC_UNITS, this);
  units->setAutoDefault(false);
  layout->addWidget(units);
  // The units dialog opens at once and on its own; neither OK nor Cancel here takes any account of
  // its outcome.
  connect(units, &QAbstractButton::clicked, this, [] { gnDoUnitsDialog(); });
  layout->addLayout(kitHelpOkCancelRow(this));
}

// An id with no button behind it is ignored, since the cast then gives null. setChecked does not
// emit clicked(), so the handlers do not run and the caller must refresh the controls itself.
void CDlgGlobalOptions::Check(int id, bool on) {
  if (auto* button = qobject_cast<QAbstractButton*>(kitDialogItem(this, id))) button->setChecked(on);
}

// For each pair the radio to switch on is picked from a single flag, for example a false
// `transient` checks Steady state. UpdateControls comes last because it reads the states set here.
bool CDlgGlobalOptions::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  const EWsSimulation& s = m_sim;
  Check(IDC_3D_FLOW, s.model3DFlow);
  Check(IDC_3D_TRANSPORT, s.model3DTransport);
  Check(IDC_2D_FLOW, s.model2DFlow);
  Check(IDC_1D_FLOW, s.model1DFlow);
  Check(s.transient ? IDC_TRANSIENT : IDC_STEADY, true);
  Check(IDC_STEADY_IC, s.steadyStateIC);
  Check(IDC_DENSITY, s.densityDependent);
  Check(s.weak3D2DCoupling ? IDC_WEAK_3D2D : IDC_STRONG_3D2D, true);
  Check(s.weak2D1DCoupling ? IDC_WEAK_2D1D : IDC_STRONG_2D1D, true);
  Check(s.conveyanceByDivisions ? IDC_DIVISIONS : IDC_DEPTH_INCREMENT, true);
  dlgSetItemInt(this, IDC_DIVISIONS_VALUE, s.conveyanceDivisions);
  dlgSetItemDouble(this, IDC_INCREMENT_VALUE, s.conveyanceDepthIncrement, -1);
  Check(IDC_SAVE_ZOPA, s.saveGeometryZopa);
  UpdateControls();
  return result;
}

// A coupling can be chosen only when both of its sides are ticked, and 3D counts as ticked with
// either flow or transport. For example, 2D flow with 3D transport and no 1D flow enables the
// 3D/2D radios and disables the 2D/1D radios and the whole conveyance group.
void CDlgGlobalOptions::UpdateControls() {
  const bool oneD = dlgIsChecked(this, IDC_1D_FLOW), twoD = dlgIsChecked(this, IDC_2D_FLOW);
  const bool threeD = dlgIsChecked(this, IDC_3D_FLOW) || dlgIsChecked(this, IDC_3D_TRANSPORT);
  const bool divisions = dlgIsChecked(this, IDC_DIVISIONS);
  dlgEnableItem(this, IDC_STEADY_IC, dlgIsChecked(this, IDC_TRANSIENT));
  dlgEnableItem(this, IDC_DIVISIONS, oneD);
  dlgEnableItem(this, IDC_DEPTH_INCREMENT, oneD);
  // Only the edit that belongs to the selected conveyance radio can be typed in.
  dlgEnableItem(this, IDC_DIVISIONS_VALUE, oneD && divisions);
  dlgEnableItem(this, IDC_INCREMENT_VALUE, oneD && !divisions);
  dlgEnableItem(this, IDC_WEAK_3D2D, twoD && threeD);
  dlgEnableItem(this, IDC_STRONG_3D2D, twoD && threeD);
  dlgEnableItem(this, IDC_WEAK_2D1D, twoD && oneD);
  dlgEnableItem(this, IDC_STRONG_2D1D, twoD && oneD);
}

// Disabled controls are read as well, so a coupling choice is kept while one of its sides is
// switched off.
void CDlgGlobalOptions::OnOK() {
  EWsSimulation& s = m_sim;
  s.model3DFlow = dlgIsChecked(this, IDC_3D_FLOW);
  s.model3DTransport = dlgIsChecked(this, IDC_3D_TRANSPORT);
  s.model2DFlow = dlgIsChecked(this, IDC_2D_FLOW);
  s.model1DFlow = dlgIsChecked(this, IDC_1D_FLOW);
  s.densityDependent = dlgIsChecked(this, IDC_DENSITY);
  s.saveGeometryZopa = dlgIsChecked(this, IDC_SAVE_ZOPA);
  s.weak3D2DCoupling = dlgIsChecked(this, IDC_WEAK_3D2D);
  s.weak2D1DCoupling = dlgIsChecked(this, IDC_WEAK_2D1D);
  s.conveyanceByDivisions = dlgIsChecked(this, IDC_DIVISIONS);
  // Only the number of the selected method is stored; the other keeps its earlier value. With
  // Number of divisions selected, an edited depth increment is dropped.
  if (s.conveyanceByDivisions) {
    if (auto* edit = dynamic_cast<CEditZELTInt*>(kitDialogItem(this, IDC_DIVISIONS_VALUE)))
      s.conveyanceDivisions = edit->GetInt();
  } else if (auto* edit = dynamic_cast<CEditZELTFloat*>(kitDialogItem(this, IDC_INCREMENT_VALUE))) {
    s.conveyanceDepthIncrement = edit->GetDouble();
  }
  s.transient = dlgIsChecked(this, IDC_TRANSIENT);
  // The steady state box can still be ticked while it is disabled, so a steady run has to clear
  // the flag here.
  s.steadyStateIC = s.transient && dlgIsChecked(this, IDC_STEADY_IC);
  // The rule works on the record, so it runs after all the fields above are set.
  wsApplyFlowSolutionRule(s);
  CDialogZELT::OnOK();
}

// Returns true only after OK. By then OnOK has already changed the simulation, so nothing is
// copied back here, and the time control is adjusted from the new run type.
bool wsDoGlobalOptions() {
  if (!wsSimulation) return false;
  CDlgGlobalOptions dialog(*wsSimulation);
  if (dialog.DoModal() != 1) return false;
  setProjectModifiedFlags(PM_DATA, 1);
  wsApplyRunTypeToTimeControl(*wsSimulation);
  return true;
}
