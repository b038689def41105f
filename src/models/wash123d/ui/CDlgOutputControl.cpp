/*
 * Edits when and what the model writes as output, with one tab for 3D and one each for 2D and 1D
 * flow. CWsOutputPage builds the shared controls and reaches the values through pointers, while
 * the derived pages own the output record those pointers refer to and list their own switches.
 * Radio clicks go to UpdateControls, and the times buttons open a separate time step editor.
 * wsDoOutputControl copies the three records back only after OK.
 */
#include "models/wash123d/ui/CDlgOutputControl.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "core/project/ProjectState.h"
#include "models/femwater/ui/FemwaterDialogRows.h"
#include "models/mt3d/ui/CDlgMtVarTimeSteps.h"
#include "models/wash123d/WashOptionEdits.h"
#include "models/wash123d/WashSimulation.h"
#include "models/wash123d/ui/CDlgSolvOpts.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/TabDialogZELT.h"

namespace {

// The values run on from 3731, giving 3732 for IDD_2D and 3733 for IDD_1D.
enum { IDD_3D = 3731, IDD_2D, IDD_1D };

}  // namespace

// The pointers in fields and switches lead into the derived page's output member, which is not yet
// constructed while this runs. The constructor may therefore store and pass on the pointers but
// must not read or write through them; the values are first touched in later calls.
CWsOutputPage::CWsOutputPage(int templateId, const char* caption, Fields fields, std::vector<Switch> switches,
                             const EWsTimeControl& timeControl, bool transient)
    : CPropertyPageZELT(templateId),
      m_fields(fields),
      m_switches(std::move(switches)),
      m_timeControl(timeControl),
      m_transient(transient) {
  SetPageTitle(caption);
  auto* layout = new QVBoxLayout(this);
  // One timing group: "every" radio with its edit and label, "at times" radio and its times button.
  auto timing = [this](QGridLayout* grid, const char* every, int id, const char* timesText,
                       std::vector<double>* times) {
    // A group goes below whatever the grid already holds. Its ids are offsets from id: 0 for the
    // "every" radio, 1 for the edit, 2 for the label, 3 for the "at times" radio and 4 for the
    // button. UpdateControls depends on the same spacing.
    const int row = grid->rowCount();
    auto* first = new CRadioButtonZELT(every, id, this);
    auto* second =
        new CRadioButtonZELT(id == IDC_PRINT_EVERY ? "Print at specified times" : "Save at specified times", id + 3, this);
    fwPairRadios(this, first, second);
    auto* label = new QLabel("th time step", this);
    setKitControlId(label, id + 2);
    auto* button = new CButtonZELT(timesText, id + 4, this);
    // Qt makes push buttons in a dialog auto-default, so without this, pressing Enter in an edit
    // could open the times editor.
    button->setAutoDefault(false);
    grid->addWidget(first, row, 0);
    grid->addWidget(new CEditZELTInt(id + 1, this), row, 1);
    grid->addWidget(label, row, 2);
    grid->addWidget(second, row + 1, 0);
    grid->addWidget(button, row + 1, 1);
    // Both radios refresh the controls, because the choice between them decides whether the
    // interval edit or the times button is usable.
    connect(first, &QAbstractButton::clicked, this, [this] { UpdateControls(); });
    connect(second, &QAbstractButton::clicked, this, [this] { UpdateControls(); });
    // The pointer is captured by value since the click comes long after this helper has returned;
    // it is followed only then, when output exists.
    connect(button, &QAbstractButton::clicked, this, [this, times] { wsiEditOutputTimes(*times); });
  };
  auto* printBox = new QGroupBox("Printed output file", this);
  auto* print = new QGridLayout(printBox);
  print->addWidget(new CToggleBoxZELT("Print diagnostic output", IDC_PRINT_DIAGNOSTIC, this), 0, 0, 1, 3);
  // The counter runs on from the print group into the save group, and DoDataExchange must number
  // the switches the same way. On the 3D page "Print flow information" gets the first id and the
  // four save switches get the next four.
  int switchId = IDC_FIRST_SAVE_SWITCH;
  // Reads m_switches because the parameter has been moved from.
  for (const Switch& s : m_switches)
    if (s.printGroup) print->addWidget(new CToggleBoxZELT(s.text, switchId++, this), print->rowCount(), 0, 1, 3);
  timing(print, "Print every", IDC_PRINT_EVERY, "Print times...", m_fields.printTimes);
  auto* saveBox = new QGroupBox("Data set files", this);
  auto* save = new QGridLayout(saveBox);
  timing(save, "Save every", IDC_SAVE_EVERY, "Save times...", m_fields.saveTimes);
  for (const Switch& s : m_switches)
    if (!s.printGroup) save->addWidget(new CToggleBoxZELT(s.text, switchId++, this), save->rowCount(), 0, 1, 3);
  auto* xsectBox = new QGroupBox("Discharge Cross Sections", this);
  auto* xsect = new QGridLayout(xsectBox);
  timing(xsect, "Save and print every", IDC_XSECT_EVERY, "Save times...", m_fields.xsectTimes);
  layout->addWidget(printBox);
  layout->addWidget(saveBox);
  layout->addWidget(xsectBox);
}

bool CWsOutputPage::OnInitDialog() {
  const bool result = CPropertyPageZELT::OnInitDialog();
  // Comes after the base class's setup, since it depends on which radios are checked.
  UpdateControls();
  return result;
}

void CWsOutputPage::DoDataExchange(CDataExchange& dx) {
  fwDDXCheck(dx, IDC_PRINT_DIAGNOSTIC, *m_fields.printDiagnostic);
  int id = IDC_FIRST_SAVE_SWITCH;
  // The switches carry ids in the order they stand: print group first.
  for (bool printGroup : {true, false})
    for (const Switch& s : m_switches)
      if (s.printGroup == printGroup) fwDDXCheck(dx, id++, *s.field);
  // Each mode field is tied to a pair of radios, so one stored value stands for "every n steps" or
  // "at given times".
  fwDDXRadioPair(dx, IDC_PRINT_EVERY, IDC_PRINT_AT_TIMES, *m_fields.printMode);
  fwDDXRadioPair(dx, IDC_SAVE_EVERY, IDC_SAVE_AT_TIMES, *m_fields.saveMode);
  fwDDXRadioPair(dx, IDC_XSECT_EVERY, IDC_XSECT_AT_TIMES, *m_fields.xsectMode);
  dlgDDXInt(dx, IDC_PRINT_INTERVAL, *m_fields.printEvery);
  dlgDDXInt(dx, IDC_SAVE_INTERVAL, *m_fields.saveEvery);
  dlgDDXInt(dx, IDC_XSECT_INTERVAL, *m_fields.xsectEvery);
}

// Greys out whatever has no effect. A steady run disables all three groups, and the cross section
// group also needs hasCrossSections to be non-zero. In a transient run with "Print every" checked,
// the interval edit is on and the times button off; with "Print at specified times" it is the
// other way round.
void CWsOutputPage::UpdateControls() {
  for (int every : {IDC_PRINT_EVERY, IDC_SAVE_EVERY, IDC_XSECT_EVERY}) {
    const bool byStep = dlgIsChecked(this, every);
    const bool group = m_transient && (every != IDC_XSECT_EVERY || *m_fields.hasCrossSections != 0);
    dlgEnableItem(this, every, group);
    dlgEnableItem(this, every + 3, group);
    dlgEnableItem(this, every + 2, group);
    dlgEnableItem(this, every + 1, group && byStep);
    dlgEnableItem(this, every + 4, group && !byStep);
  }
}

// Opens the time step editor on one list of output times, with its generation limits taken from
// the simulation's time control. times belongs to the page's own copy of the record, so cancelling
// the outer dialog still discards a list accepted here.
void CWsOutputPage::wsiEditOutputTimes(std::vector<double>& times) {
  const EWsOutputTimeBounds bounds = wsOutputTimeBounds(m_timeControl);
  mttimegeneration generation;
  generation.maxStep = bounds.longest;
  generation.maxTime = bounds.total;
  generation.initialStep = bounds.shortest;
  generation.bias = bounds.bias;
  CDlgMtVarTimeSteps editor(static_cast<int>(times.size()), times, generation, this);
  if (editor.DoModal() == 1) times = editor.times;
}

// The base class is built before output, so only addresses of its members are passed up. The
// pointers are matched by position and must keep the order of Fields. In the switch list, true
// puts an entry into the print group and false into the data set group.
CDlg3DOutputControl::CDlg3DOutputControl(const EWs3DOutputControl& record, const EWsTimeControl& timeControl,
                                         bool transient)
    : CWsOutputPage(IDD_3D, "3D Flow and Transport",
                    {&output.printDiagnostic, &output.printMode, &output.printEvery, &output.saveMode,
                     &output.saveEvery, &output.xsectMode, &output.xsectEvery, &output.hasCrossSections,
                     &output.printTimes, &output.saveTimes, &output.xsectTimes},
                    {{"Print flow information", &output.printFlowInfo, true},
                     {"Save pressure head file", &output.savePressureHead, false},
                     {"Save nodal moisture content file", &output.saveMoisture, false},
                     {"Save velocity file", &output.saveVelocity, false},
                     {"Save concentration file(s)", &output.saveConcentration, false}},
                    timeControl, transient),
      output(record) {}

CDlg2DOutputControl::CDlg2DOutputControl(const EWsFlowOutputControl& record, const EWsTimeControl& timeControl,
                                         bool transient, const char* caption)
    : CWsOutputPage(caption[0] == '1' ? IDD_1D : IDD_2D, caption,
                    {&output.printDiagnostic, &output.printMode, &output.printEvery, &output.saveMode,
                     &output.saveEvery, &output.xsectMode, &output.xsectEvery, &output.hasCrossSections,
                     &output.printTimes, &output.saveTimes, &output.xsectTimes},
                    {{"Save water depth file", &output.saveDepth, false},
                     {"Save flow velocity file", &output.saveVelocity, false}},
                    timeControl, transient),
      output(record) {}

CDlgOutputControl::CDlgOutputControl(const EWsSimulation& sim, QWidget* parent)
    : CDialogZELT(IDD, parent),
      page3D(new CDlg3DOutputControl(sim.out3D, sim.timeControl, sim.transient)),
      page2D(new CDlg2DOutputControl(sim.out2D, sim.timeControl, sim.transient)),
      page1D(new CDlg1DOutputControl(sim.out1D, sim.timeControl, sim.transient)),
      m_tabs(new CTabDialogZELT(0, this)) {
  setWindowTitle("WASH123D Output Control");
  setKitControlId(m_tabs, IDC_TABS);
  // One 3D page serves both components, so it appears if either 3D flow or 3D transport is on.
  wsAddPageIf(m_tabs, page3D, sim.model3DFlow || sim.model3DTransport, this);
  wsAddPageIf(m_tabs, page2D, sim.model2DFlow, this);
  wsAddPageIf(m_tabs, page1D, sim.model1DFlow, this);
  m_tabs->Attach();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_tabs, 1);
  layout->addLayout(kitHelpOkCancelRow(this));
}

bool wsDoOutputControl() {
  if (!wsSimulation) return false;
  EWsSimulation& s = *wsSimulation;
  CDlgOutputControl dialog(s);
  if (dialog.DoModal() != 1) return false;
  // All three pages exist even when they have no tab, so each record can be copied back; one
  // without a tab returns the values it was given.
  s.out3D = dialog.page3D->output;
  s.out2D = dialog.page2D->output;
  s.out1D = dialog.page1D->output;
  setProjectModifiedFlags(PM_DATA, 1);
  return true;
}
