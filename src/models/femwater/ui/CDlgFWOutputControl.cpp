/*
 * Edits a copy of the output settings: what is printed and saved, at which steps or times, and in
 * which format. Two tables of check boxes drive both the building of the rows and the data
 * exchange, so the two cannot drift apart. UpdateEnabling matches the controls to the run type and
 * to the chosen timing, at the start and after each click on a timing radio. The time lists are
 * edited in a dialog of their own and kept in output, which replaces the record's settings as a
 * whole when the user accepts.
 */
#include "models/femwater/ui/CDlgFWOutputControl.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/project/ProjectState.h"
#include "models/femwater/ui/FemwaterDialogRows.h"
#include "models/mt3d/ui/CDlgMtVarTimeSteps.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTInt.h"

namespace {

// Ties a check box to its byte in fwoutputrec through a pointer to member, so one loop can
// exchange a whole table.
struct CheckRow {
  int id;
  const char* label;
  unsigned char fwoutputrec::*field;
};

// The order here is the order on screen. A new print option needs only an entry here, plus a case
// in UpdateEnabling if some run type cannot use it.
constexpr CheckRow kPrintChecks[] = {
    {CDlgFWOutputControl::IDC_PRINT_FLOW, "Print flow information", &fwoutputrec::printFlow},
    {CDlgFWOutputControl::IDC_PRINT_TOTAL_HEAD, "Print total head", &fwoutputrec::printTotalHead},
    {CDlgFWOutputControl::IDC_PRINT_PRESSURE_HEAD, "Print pressure head", &fwoutputrec::printPressureHead},
    {CDlgFWOutputControl::IDC_PRINT_CONCENTRATION, "Print concentration", &fwoutputrec::printConcentration},
    {CDlgFWOutputControl::IDC_PRINT_FLUX, "Print flux", &fwoutputrec::printFlux},
    {CDlgFWOutputControl::IDC_PRINT_MOISTURE, "Print moisture content", &fwoutputrec::printMoisture},
    {CDlgFWOutputControl::IDC_PRINT_VELOCITY, "Print darcy velocity", &fwoutputrec::printVelocity},
};
constexpr CheckRow kSaveChecks[] = {
    {CDlgFWOutputControl::IDC_SAVE_PRESSURE_HEAD, "Save pressure head file", &fwoutputrec::savePressureHead},
    {CDlgFWOutputControl::IDC_SAVE_MOISTURE, "Save nodal moisture content file", &fwoutputrec::saveMoisture},
    {CDlgFWOutputControl::IDC_SAVE_VELOCITY, "Save velocity file", &fwoutputrec::saveVelocity},
    {CDlgFWOutputControl::IDC_SAVE_CONCENTRATION, "Save concentration file", &fwoutputrec::saveConcentration},
    {CDlgFWOutputControl::IDC_SAVE_FLUX, "Save flux file", &fwoutputrec::saveFlux},
};

// "Print every" [n] "th time step" with "Print at specified times" and its button below.
void addWhenRows(QGridLayout* grid, CDlgFWOutputControl* dialog, const char* every, int everyId, int countId,
                 int labelId, const char* atTimes, int atTimesId, const char* button, int buttonId) {
  auto* first = new CRadioButtonZELT(every, everyId, dialog);
  auto* second = new CRadioButtonZELT(atTimes, atTimesId, dialog);
  // Pairs the two radios apart from the others: the print timing, save timing and format radios
  // all have the same parent and would otherwise exclude one another.
  fwPairRadios(dialog, first, second);
  auto* label = new QLabel("th time step", dialog);
  setKitControlId(label, labelId);
  auto* times = new CButtonZELT(button, buttonId, dialog);
  times->setAutoDefault(false);
  // Read once before anything is added, because each addWidget can raise rowCount. With two rows
  // already filled, the interval goes to row 2 and the specified times to row 3.
  const int row = grid->rowCount();
  grid->addWidget(first, row, 0);
  grid->addWidget(new CEditZELTInt(countId, dialog), row, 1);
  grid->addWidget(label, row, 2);
  grid->addWidget(second, row + 1, 0);
  grid->addWidget(times, row + 1, 1, 1, 2);
}

}  // namespace

CDlgFWOutputControl::CDlgFWOutputControl(const fwoutputrec& rec, int simulationType, int steadyTransient,
                                         QWidget* parent)
    : CDialogZELT(IDD, parent), output(rec), m_simulationType(simulationType), m_steadyTransient(steadyTransient) {
  setWindowTitle("FEMWATER Output Control");
  auto* print = new QGroupBox("Print options", this);
  auto* printGrid = new QGridLayout(print);
  printGrid->addWidget(new CToggleBoxZELT("Print diagnostic output", IDC_DIAGNOSTICS, this), 0, 0, 1, 3);
  printGrid->addWidget(new CToggleBoxZELT("Print cyclic change of rain-seepage nodes", IDC_CYCLIC, this), 1, 0, 1, 3);
  addWhenRows(printGrid, this, "Print every", IDC_PRINT_EVERY, IDC_PRINT_INTERVAL, IDC_PRINT_STEP_LABEL,
              "Print at specified times", IDC_PRINT_AT_TIMES, "Print times...", IDC_PRINT_TIMES);
  // rowCount is asked again on each pass, so each check box lands below the one before.
  for (const CheckRow& check : kPrintChecks)
    printGrid->addWidget(new CToggleBoxZELT(check.label, check.id, this), printGrid->rowCount(), 0, 1, 3);
  auto* save = new QGroupBox("Save options", this);
  auto* saveGrid = new QGridLayout(save);
  auto* ascii = new CRadioButtonZELT("ASCII file format", IDC_ASCII, this);
  auto* binary = new CRadioButtonZELT("Binary file format", IDC_BINARY, this);
  fwPairRadios(this, ascii, binary);
  saveGrid->addWidget(ascii, 0, 0);
  saveGrid->addWidget(binary, 0, 1);
  addWhenRows(saveGrid, this, "Save every", IDC_SAVE_EVERY, IDC_SAVE_INTERVAL, IDC_SAVE_STEP_LABEL,
              "Save at specified times", IDC_SAVE_AT_TIMES, "Save times...", IDC_SAVE_TIMES);
  for (const CheckRow& check : kSaveChecks)
    saveGrid->addWidget(new CToggleBoxZELT(check.label, check.id, this), saveGrid->rowCount(), 0, 1, 3);
  auto* layout = new QHBoxLayout;
  layout->addWidget(print);
  layout->addWidget(save);
  auto* outer = new QVBoxLayout(this);
  outer->addLayout(layout);
  outer->addLayout(kitHelpOkCancelRow(this));
  // Looks the radios up by id, since addWhenRows does not return them; this must therefore follow
  // both of its calls.
  for (int id : {IDC_PRINT_EVERY, IDC_PRINT_AT_TIMES, IDC_SAVE_EVERY, IDC_SAVE_AT_TIMES})
    connect(qobject_cast<QAbstractButton*>(kitDialogItem(this, id)), &QAbstractButton::clicked, this, [this, id] {
      // Enabling comes before the focus, because a widget that is still disabled cannot take it.
      UpdateEnabling();
      // Choosing "every" moves the cursor to its count. The "at specified times" radios give 0,
      // which leaves the focus where it is.
      const int focus = id == IDC_PRINT_EVERY ? IDC_PRINT_INTERVAL : id == IDC_SAVE_EVERY ? IDC_SAVE_INTERVAL : 0;
      if (QWidget* count = focus ? kitDialogItem(this, focus) : nullptr) count->setFocus();
    });
  connect(qobject_cast<QAbstractButton*>(kitDialogItem(this, IDC_PRINT_TIMES)), &QAbstractButton::clicked, this,
          [this] { OnPrintTimes(); });
  connect(qobject_cast<QAbstractButton*>(kitDialogItem(this, IDC_SAVE_TIMES)), &QAbstractButton::clicked, this,
          [this] { OnSaveTimes(); });
}

bool CDlgFWOutputControl::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  // Needs the timing radios to show the stored options already, as their checked state decides
  // between count and button.
  UpdateEnabling();
  return result;
}

void CDlgFWOutputControl::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  fwDDXCheck(dx, IDC_DIAGNOSTICS, output.printDiagnostics);
  fwDDXCheck(dx, IDC_CYCLIC, output.printCyclicChange);
  dlgDDXRadio(dx, IDC_PRINT_EVERY, output.printTimesOption);
  dlgDDXInt(dx, IDC_PRINT_INTERVAL, output.printInterval);
  // The member pointer selects the byte in this dialog's copy, so the static table holds no state
  // of its own.
  for (const CheckRow& check : kPrintChecks) dlgDDXCheckByte(dx, check.id, output.*check.field);
  dlgDDXRadio(dx, IDC_ASCII, output.binaryOutput);
  dlgDDXRadio(dx, IDC_SAVE_EVERY, output.saveTimesOption);
  dlgDDXInt(dx, IDC_SAVE_INTERVAL, output.saveInterval);
  for (const CheckRow& check : kSaveChecks) dlgDDXCheckByte(dx, check.id, output.*check.field);
}

void CDlgFWOutputControl::UpdateEnabling() {
  const bool transportOnly = m_simulationType == 1, flowOnly = m_simulationType == 0;
  // Starts by enabling a whole range of ids, which undoes what an earlier call disabled. It relies
  // on the numbering: a control disabled below whose id lies outside the range would stay disabled
  // for good.
  for (int id = IDC_PRINT_TIMES; id <= IDC_SAVE_FLUX; ++id) dlgEnableItem(this, id, true);
  if (transportOnly)
    for (int id : {IDC_PRINT_TOTAL_HEAD, IDC_PRINT_PRESSURE_HEAD, IDC_PRINT_FLUX, IDC_PRINT_VELOCITY,
                   IDC_SAVE_PRESSURE_HEAD, IDC_SAVE_VELOCITY})
      dlgEnableItem(this, id, false);
  if (flowOnly) {
    dlgEnableItem(this, IDC_PRINT_CONCENTRATION, false);
    dlgEnableItem(this, IDC_SAVE_CONCENTRATION, false);
  }
  // In this case the choice of time steps has no use, so both timing blocks are switched off
  // entirely. The return keeps the radio states below from switching parts of them on again.
  if (flowOnly && m_steadyTransient == 0) {
    for (int id : {IDC_PRINT_EVERY, IDC_PRINT_AT_TIMES, IDC_SAVE_EVERY, IDC_SAVE_AT_TIMES, IDC_PRINT_INTERVAL,
                   IDC_SAVE_INTERVAL, IDC_PRINT_STEP_LABEL, IDC_SAVE_STEP_LABEL, IDC_PRINT_TIMES, IDC_SAVE_TIMES})
      dlgEnableItem(this, id, false);
    return;
  }
  // In each block either the count or the times button is usable. With "Print at specified times"
  // checked, the print interval and its label grey out and "Print times..." opens; the save block
  // follows its own radio.
  const bool printAtTimes = dlgIsChecked(this, IDC_PRINT_AT_TIMES), saveAtTimes = dlgIsChecked(this, IDC_SAVE_AT_TIMES);
  dlgEnableItem(this, IDC_PRINT_INTERVAL, !printAtTimes);
  dlgEnableItem(this, IDC_PRINT_STEP_LABEL, !printAtTimes);
  dlgEnableItem(this, IDC_PRINT_TIMES, printAtTimes);
  dlgEnableItem(this, IDC_SAVE_INTERVAL, !saveAtTimes);
  dlgEnableItem(this, IDC_SAVE_STEP_LABEL, !saveAtTimes);
  dlgEnableItem(this, IDC_SAVE_TIMES, saveAtTimes);
}

// Changes times and init only when the list dialog is accepted, so cancelling it keeps both the
// list and the settings it was generated from.
bool CDlgFWOutputControl::EditTimes(std::vector<double>& times, std::array<double, 4>& init) {
  const mttimegeneration generation{init[0], init[1], init[2], init[3]};
  CDlgMtVarTimeSteps dialog(static_cast<int>(times.size()), times, generation, this);
  const bool accepted = dialog.DoModal() == 1;
  if (accepted) {
    times = dialog.times;
    // This order must match the one in which init is unpacked into generation above; otherwise the
    // settings would change places each time the list is opened.
    init = {dialog.settings.maxStep, dialog.settings.maxTime, dialog.settings.initialStep, dialog.settings.bias};
    m_listAccepted = true;
  }
  // m_listAccepted is never reset here, so the button keeps reading "Close" after a later list is
  // cancelled. The button still has to be pressed to keep the lists: they sit in output, and
  // Cancel on this dialog drops them with the rest.
  if (m_listAccepted) dlgSetItemText(this, IDC_KIT_OK, "Close");
  return accepted;
}

// The print and save lists are separate, each with its own generation settings, so editing one
// leaves the other as it was.
void CDlgFWOutputControl::OnPrintTimes() { EditTimes(output.printTimes, output.printTimesInit); }
void CDlgFWOutputControl::OnSaveTimes() { EditTimes(output.saveTimes, output.saveTimesInit); }

bool fwEditOutputControl() {
  femwaterrec& r = fwRecord();
  // The run type is passed as plain numbers and stays fixed while the dialog is open, so only the
  // radios can change the enabling.
  CDlgFWOutputControl dialog(r.output, r.simulationType, r.steadyTransient);
  if (dialog.DoModal() != 1) return false;
  setProjectModifiedFlags(PM_DATA, 1);
  // The settings are one structure that the dialog holds in full, so they are assigned as a whole,
  // and fields without a control return with the values they came with.
  r.output = dialog.output;
  return true;
}
