/*
 * Shows the output settings as check boxes and radios and writes them back on OK. The settings
 * live in two places, the simulation and its output record, and both are written only in OnOK, so
 * Cancel and Reset leave them alone. Click handlers keep dependent controls in step: clearing the
 * last of the two output files is refused, and the header radios follow the transport file box.
 * Code that sets boxes itself does not trigger these handlers and has to call the ones it needs.
 */
#include "models/modflow/mf2kfiles/ui/CDlgMfOutputControl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDD_OUTPUT = 143, IDC_RESET = 4, IDC_EVERY_STEP = 1053, IDC_LAST_STEP = 1055, IDC_SAVE_HEADS = 1056,
  IDC_PRINT_HEADS = 1057, IDC_GLOBAL = 1058, IDC_LIST = 1059, IDC_LINK = 1060, IDC_SAVE_DRAWDOWN = 1061,
  IDC_PRINT_DRAWDOWN = 1062, IDC_SAVE_FLOWS = 1063, IDC_ECHO = 1064, IDC_BINARY = 2461, IDC_FLOWS_ALL = 2874,
  IDC_STANDARD = 3126, IDC_EXTENDED = 3146,
};

// Gives null when the id is missing or is not a button. check() and the connections use the result
// untested, so they take only ids of controls made in the constructor.
QAbstractButton* button(QWidget* dialog, int id) { return qobject_cast<QAbstractButton*>(kitDialogItem(dialog, id)); }

}  // namespace

CDlgMfOutputControl::CDlgMfOutputControl(EMfSimulation& simulation, mfoutputrec& output, QWidget* parent)
    : CDialogZELT(IDD_OUTPUT, parent), m_simulation(simulation), m_output(output) {
  setWindowTitle("MODFLOW Output Control");
  auto* layout = new QVBoxLayout(this);
  auto* interval = new QGroupBox("Output interval", this);
  auto* intervals = new QVBoxLayout(interval);
  intervals->addWidget(new CRadioButtonZELT("Output at every time step", IDC_EVERY_STEP, interval));
  intervals->addWidget(new CRadioButtonZELT("Output at last time step of each stress period", IDC_LAST_STEP, interval));
  for (const auto& [text, id] : {std::pair{"Save heads to *.hed file", IDC_SAVE_HEADS},
                                 {"Print heads to list file", IDC_PRINT_HEADS},
                                 {"Save cell by cell flow terms to *.ccf file", IDC_SAVE_FLOWS},
                                 {"Save drawdown to *drw file", IDC_SAVE_DRAWDOWN},
                                 {"Print drawdown to list file", IDC_PRINT_DRAWDOWN}})
    intervals->addWidget(new CToggleBoxZELT(text, id, interval));
  layout->addWidget(interval);
  auto* other = new QGroupBox("Other output", this);
  auto* others = new QVBoxLayout(other);
  for (const auto& [text, id] : {std::pair{"Global output file", IDC_GLOBAL}, {"List output file", IDC_LIST},
                                 {"*.hff file for transport", IDC_LINK}})
    others->addWidget(new CToggleBoxZELT(text, id, other));
  // Qt groups exclusive radios by parent, so the two header radios get a widget of their own.
  auto* headers = new QWidget(other);
  auto* headerRow = new QHBoxLayout(headers);
  headerRow->addWidget(new CRadioButtonZELT("Standard header format", IDC_STANDARD, headers));
  headerRow->addWidget(new CRadioButtonZELT("Extended header format", IDC_EXTENDED, headers));
  others->addWidget(headers);
  for (const auto& [text, id] : {std::pair{"Enable saving of computed flows for all source/sink objects", IDC_FLOWS_ALL},
                                 {"Echo arrays to output file", IDC_ECHO},
                                 {"Save arrays using binary files", IDC_BINARY}})
    others->addWidget(new CToggleBoxZELT(text, id, other));
  layout->addWidget(other);
  auto* reset = new CButtonZELT("Reset", IDC_RESET, this);
  layout->addWidget(reset);
  layout->addLayout(kitHelpOkCancelRow(this));
  connect(reset, &QAbstractButton::clicked, this, [this] { OnReset(); });
  // The handler is given the id of the clicked box, since it has to know which of the two to tick
  // again.
  for (int id : {IDC_GLOBAL, IDC_LIST})
    connect(button(this, id), &QAbstractButton::clicked, this, [this, id] { OnOutputFileClicked(id); });
  connect(button(this, IDC_LINK), &QAbstractButton::clicked, this, [this] { OnLinkFileClicked(); });
  connect(button(this, IDC_BINARY), &QAbstractButton::clicked, this, [this] { OnBinaryClicked(); });
}

void CDlgMfOutputControl::check(int id, bool on) { button(this, id)->setChecked(on); }

bool CDlgMfOutputControl::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  const EMfSimulation& s = m_simulation;
  // Ticking one radio of a pair is enough, as its partner goes off with it.
  check(s.outputAtLastStepOnly ? IDC_LAST_STEP : IDC_EVERY_STEP, true);
  check(IDC_SAVE_HEADS, s.saveHeads);
  check(IDC_PRINT_HEADS, s.printHeads);
  check(IDC_SAVE_FLOWS, m_output.saveCellByCell != 0);
  check(IDC_SAVE_DRAWDOWN, s.saveDrawdown);
  check(IDC_PRINT_DRAWDOWN, s.printDrawdown);
  check(IDC_GLOBAL, m_output.globalOutput != 0);
  check(IDC_LIST, s.listOutputFile);
  check(IDC_LINK, m_output.transportLinkFile != 0);
  check(s.standardLinkHeader ? IDC_STANDARD : IDC_EXTENDED, true);
  check(IDC_FLOWS_ALL, s.computeObsFlow != 0);
  // echoArrays runs the other way round from the other flags: 0 means echo, and a clear box is
  // stored as -1.
  check(IDC_ECHO, s.echoArrays == 0);
  check(IDC_BINARY, s.useBinary);
  // setChecked does not emit clicked, so the header radios have to be enabled or disabled by hand
  // here. For the same reason a stored binary option raises no MODPATH warning on opening.
  OnLinkFileClicked();
  return result;
}

void CDlgMfOutputControl::OnOutputFileClicked(int id) {
  // The click has already changed the box when this runs. If global was off and the user clears
  // list, both are now off, so list is ticked again and the warning shown.
  if (dlgIsChecked(this, IDC_GLOBAL) || dlgIsChecked(this, IDC_LIST)) return;
  check(id, true);
  utMessage(MSG_WARNING, std::string("Either global or list output needs to be") + " selected.");
}

void CDlgMfOutputControl::OnLinkFileClicked() {
  const bool link = dlgIsChecked(this, IDC_LINK);
  dlgEnableItem(this, IDC_STANDARD, link);
  dlgEnableItem(this, IDC_EXTENDED, link);
}

void CDlgMfOutputControl::OnBinaryClicked() {
  // Only switching the option on warns, and the choice stands afterwards.
  if (!dlgIsChecked(this, IDC_BINARY)) return;
  utMessage(MSG_WARNING, std::string("MODPATH does not support binary file input.  ") +
                             "You will not be able to run MODPATH with binary MODFLOW output.");
}

void CDlgMfOutputControl::OnReset() {
  // Reset changes the controls alone and takes effect with OK. The echo box is in neither list and
  // keeps its state.
  for (int id : {IDC_LINK, IDC_SAVE_HEADS, IDC_SAVE_FLOWS, IDC_LIST, IDC_GLOBAL, IDC_EVERY_STEP, IDC_FLOWS_ALL,
                 IDC_STANDARD})
    check(id, true);
  for (int id : {IDC_SAVE_DRAWDOWN, IDC_PRINT_HEADS, IDC_PRINT_DRAWDOWN, IDC_BINARY}) check(id, false);
  OnLinkFileClicked();
}

void CDlgMfOutputControl::OnOK() {
  EMfSimulation& s = m_simulation;
  s.outputAtLastStepOnly = dlgIsChecked(this, IDC_LAST_STEP);
  s.saveHeads = dlgIsChecked(this, IDC_SAVE_HEADS);
  s.printHeads = dlgIsChecked(this, IDC_PRINT_HEADS);
  m_output.saveCellByCell = dlgIsChecked(this, IDC_SAVE_FLOWS) ? 1 : 0;
  s.saveDrawdown = dlgIsChecked(this, IDC_SAVE_DRAWDOWN);
  s.printDrawdown = dlgIsChecked(this, IDC_PRINT_DRAWDOWN);
  m_output.globalOutput = dlgIsChecked(this, IDC_GLOBAL) ? 1 : 0;
  s.listOutputFile = dlgIsChecked(this, IDC_LIST);
  m_output.transportLinkFile = dlgIsChecked(this, IDC_LINK) ? 1 : 0;
  // Read even when the transport file is off, so the header choice is still there when the file is
  // switched on again.
  s.standardLinkHeader = dlgIsChecked(this, IDC_STANDARD);
  s.computeObsFlow = dlgIsChecked(this, IDC_FLOWS_ALL) ? 1 : 0;
  s.echoArrays = dlgIsChecked(this, IDC_ECHO) ? 0 : -1;
  s.useBinary = dlgIsChecked(this, IDC_BINARY);
  CDialogZELT::OnOK();
}

void mfEditOutputControl() {
  EMfSimulation* simulation = mfSimulation().get();
  // The dialog takes the output record by reference, so one is created when there is none yet, and
  // the command ends quietly if that fails.
  if (!simulation || (!mfPackages().output && !mfInitializeOutput())) return;
  CDlgMfOutputControl dialog(*simulation, *mfPackages().output, QApplication::activeWindow());
  if (dialog.DoModal() == 1) setProjectModifiedFlags(PM_MODFLOW, 1);
}
