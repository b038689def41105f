/*
 * Builds the form for one period record and a period count, and copies values between its edits
 * and the public members record and count. The caller fills those members before DoModal;
 * OnInitDialog shows them, and OnOK writes the entries back for the caller to read.
 */
#include "models/modflow/simulation/ui/CDlgInitStressPeriods.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDD_INIT_STRESS_PERIODS = 4137, IDC_COUNT = 31, IDC_LENGTH = 34, IDC_STEPS = 39, IDC_MULTIPLIER = 13,
  IDC_STEADY = 2874, IDC_TRANSPORT_STEP = 12, IDC_MAX_TRANSPORT_STEPS = 27, IDC_TRANSPORT_MULTIPLIER = 36,
  IDC_MAX_TRANSPORT_STEP = 18, IDC_LENGTH_UNITS = 20050, IDC_TRANSPORT_STEP_UNITS = 20051,
  IDC_MAX_TRANSPORT_STEP_UNITS = 20052,
};

// An edit followed by its units text, which the dialog fills from the project's units.
QHBoxLayout* editWithUnitsRow(QWidget* edit, int unitsId) {
  auto* row = new QHBoxLayout;
  row->addWidget(edit);
  auto* units = new QLabel(edit->parentWidget());
  setKitControlId(units, unitsId);
  row->addWidget(units);
  return row;
}

}  // namespace

// The transport flag only decides whether the four transport edits are enabled; they are created,
// filled and read back in either case.
CDlgInitStressPeriods::CDlgInitStressPeriods(bool transport, QWidget* parent)
    : CDialogZELT(IDD_INIT_STRESS_PERIODS, parent),
      m_count(new CEditZELTInt(IDC_COUNT, this)),
      m_length(new CEditZELTFloat(IDC_LENGTH, this)),
      m_steps(new CEditZELTInt(IDC_STEPS, this)),
      m_multiplier(new CEditZELTFloat(IDC_MULTIPLIER, this)),
      m_steady(new QCheckBox("Steady state", this)),
      m_transportStep(new CEditZELTFloat(IDC_TRANSPORT_STEP, this)),
      m_maxTransportSteps(new CEditZELTInt(IDC_MAX_TRANSPORT_STEPS, this)),
      m_transportMultiplier(new CEditZELTFloat(IDC_TRANSPORT_MULTIPLIER, this)),
      m_maxTransportStep(new CEditZELTFloat(IDC_MAX_TRANSPORT_STEP, this)) {
  setWindowTitle("Intialize Stress Periods");
  setKitControlId(m_steady, IDC_STEADY);
  // Both counts start at 1, since a simulation needs at least one period and a period at least one
  // step.
  m_count->SetIntRange(1, 2147483647);
  m_steps->SetIntRange(1, 2147483647);
  auto* form = new QFormLayout;
  form->addRow("No. of stress periods:", m_count);
  form->addRow("Length:", editWithUnitsRow(m_length, IDC_LENGTH_UNITS));
  form->addRow("No. of time steps:", m_steps);
  form->addRow("Multiplier:", m_multiplier);
  // The check box was created as a child of the dialog; adding it to the group box's layout makes
  // the group box its parent.
  auto* formulation = new QGroupBox("Stress period formulation:", this);
  (new QVBoxLayout(formulation))->addWidget(m_steady);
  form->addRow(formulation);
  form->addRow("Transport step size:", editWithUnitsRow(m_transportStep, IDC_TRANSPORT_STEP_UNITS));
  form->addRow("Max transport steps:", m_maxTransportSteps);
  form->addRow("Transport step multiplier:", m_transportMultiplier);
  form->addRow("Max. transport step size:", editWithUnitsRow(m_maxTransportStep, IDC_MAX_TRANSPORT_STEP_UNITS));
  // The casts give the list a single element type, which the loop needs because the edits are of
  // two different classes.
  for (QWidget* edit : {static_cast<QWidget*>(m_transportStep), static_cast<QWidget*>(m_maxTransportSteps),
                        static_cast<QWidget*>(m_transportMultiplier), static_cast<QWidget*>(m_maxTransportStep)})
    edit->setEnabled(transport);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(kitOkCancelRow(this));
}

// The base class initialises first, then the edits are filled. A steadyState other than 0 shows as
// checked.
bool CDlgInitStressPeriods::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  m_count->SetInt(count);
  m_length->SetDouble(record.length, -1);
  m_steps->SetInt(record.numTimeSteps);
  m_multiplier->SetDouble(record.multiplier, -1);
  m_steady->setChecked(record.steadyState != 0);
  m_transportStep->SetDouble(record.transportStepSize, -1);
  m_maxTransportSteps->SetInt(record.maxTransportSteps);
  m_transportMultiplier->SetDouble(record.transportStepMultiplier, -1);
  m_maxTransportStep->SetDouble(record.maxTransportStepSize, -1);
  return result;
}

// The members are written before the base handler runs, so the results are in place when DoModal
// returns to the caller. The steady-state flag comes back as 1 or 0 only, so a 2 shown on opening
// returns as 1 if the box is left checked. Disabled transport edits are read too, which carries
// the values they were given through to the result.
void CDlgInitStressPeriods::OnOK() {
  count = m_count->GetInt();
  record.length = m_length->GetDouble();
  record.numTimeSteps = m_steps->GetInt();
  record.multiplier = m_multiplier->GetDouble();
  record.steadyState = m_steady->isChecked() ? 1 : 0;
  record.transportStepSize = m_transportStep->GetDouble();
  record.maxTransportSteps = m_maxTransportSteps->GetInt();
  record.transportStepMultiplier = m_transportMultiplier->GetDouble();
  record.maxTransportStepSize = m_maxTransportStep->GetDouble();
  CDialogZELT::OnOK();
}
