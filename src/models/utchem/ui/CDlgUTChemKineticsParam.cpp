/*
 * Edits the biodegradation kinetics on a record extracted from the biological data and merged back
 * after OK. The combo box and the mass transfer radios are loaded in OnInitDialog and read in
 * OnOK, while the numbers and the porosity switch use DoDataExchange. update() asks
 * chMassTransferState what the current choices permit and applies the answer to the controls.
 */
#include "models/utchem/ui/CDlgUTChemKineticsParam.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/project/ProjectState.h"
#include "models/utchem/UtchemSimulation.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"

namespace {

constexpr int IDD_KINETICS = 1431;

}  // namespace

CDlgUTChemKineticsParam::CDlgUTChemKineticsParam(const chkineticsrec& kinetics, QWidget* parent)
    : CDialogZELT(IDD_KINETICS, parent), record(kinetics), m_model(new CComboBoxZELT(IDC_MODEL, this)) {
  setWindowTitle("Kinetics Parameters");
  auto* damkohler = new CRadioButtonZELT("Mass transfer using Damkohler number", IDC_DAMKOHLER, this);
  auto* effectiveness = new CRadioButtonZELT("Mass transfer using effectiveness factor", IDC_EFFECTIVENESS, this);
  auto* label = new QLabel("Effectiveness Factor", this);
  setKitControlId(label, IDC_VALUE_LABEL);
  auto* fields = new QGridLayout;
  fields->addWidget(new QLabel("Biodegradation Kinetics", this), 0, 0, 1, 2);
  fields->addWidget(m_model, 1, 0, 1, 2);
  fields->addWidget(damkohler, 2, 0, 1, 2);
  fields->addWidget(effectiveness, 3, 0, 1, 2);
  fields->addWidget(label, 4, 0);
  // The two values share one place; only the chosen control's edit is shown.
  fields->addWidget(new CEditZELTFloat(IDC_DAMX, this), 4, 1);
  fields->addWidget(new CEditZELTFloat(IDC_EFMIN, this), 4, 1);
  fields->addWidget(new CToggleBoxZELT("Porosity and Permeability affected by growth", IDC_POROSITY, this), 5, 0, 1, 2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addLayout(kitHelpOkCancelRow(this));
  // The position in this list is the stored IBKIN, so the order of chKineticsModels() matters to
  // saved data.
  for (const std::string& model : chKineticsModels()) m_model->AddString(QString::fromStdString(model));
  // Connected after the list is filled, so adding the names does not run update().
  connect(m_model, &QComboBox::currentIndexChanged, this, [this] { update(); });
  for (auto* radio : {damkohler, effectiveness}) connect(radio, &QAbstractButton::clicked, this, [this] { update(); });
}

bool CDlgUTChemKineticsParam::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  // An index outside the model list falls back to the first model, which OK then stores.
  const bool known = record.IBKIN >= 0 && record.IBKIN < static_cast<int>(chKineticsModels().size());
  m_model->setCurrentIndex(known ? record.IBKIN : 0);
  // Only an IMTVAR of 2 selects the effectiveness factor; any other value selects Damkohler, and
  // OnOK writes it back as 1.
  qobject_cast<QAbstractButton*>(kitDialogItem(this, record.IMTVAR == 2 ? IDC_EFFECTIVENESS : IDC_DAMKOHLER))
      ->setChecked(true);
  // Checking a radio from code sends no clicked signal, so the state must be applied here.
  update();
  return result;
}

void CDlgUTChemKineticsParam::update() {
  // The rule depends on both the model and the radio, so a change to either must pass through
  // here.
  const chmasstransferstate state = chMassTransferState(m_model->currentIndex(), dlgIsChecked(this, IDC_EFFECTIVENESS));
  for (int id : {IDC_DAMKOHLER, IDC_EFFECTIVENESS, IDC_VALUE_LABEL}) dlgEnableItem(this, id, state.controlsEnabled);
  // Exactly one of the two edits is shown. Only that one gets the enabled state, and the label
  // text changes along with it.
  const int shown = state.effectivenessShown ? IDC_EFMIN : IDC_DAMX;
  const int hidden = state.effectivenessShown ? IDC_DAMX : IDC_EFMIN;
  dlgShowItem(this, shown, 1);
  dlgShowItem(this, hidden, 0);
  dlgEnableItem(this, shown, state.valueEnabled);
  dlgSetItemText(this, IDC_VALUE_LABEL, state.label);
}

void CDlgUTChemKineticsParam::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  // Both numbers are exchanged regardless of which edit is visible, so switching the radio loses
  // neither.
  dlgDDXDouble(dx, IDC_DAMX, record.DAMX, -1);
  dlgDDXDouble(dx, IDC_EFMIN, record.EFMIN, -1);
  dlgDDXCheckByte(dx, IDC_POROSITY, record.IBPP);
}

void CDlgUTChemKineticsParam::OnOK() {
  // On a failed read the dialog stays open, and the model and radio choices are not yet stored.
  if (!UpdateData(true)) return;
  record.IBKIN = m_model->currentIndex();
  record.IMTVAR = dlgIsChecked(this, IDC_EFFECTIVENESS) ? 2 : 1;
  EndDialog(1);
}

bool chKineticsParametersCommand() {
  chsimrec* sim = chGetSimulation();
  if (!sim) return false;
  CDlgUTChemKineticsParam dialog(chGetKinetics(sim->biology));
  if (dialog.DoModal() != 1) return false;
  // Writes the kinetics back through the counterpart of chGetKinetics instead of replacing the
  // whole biological record.
  chSetKinetics(sim->biology, dialog.record);
  setProjectModifiedFlags(PM_UTCHEM, 1);
  return true;
}
