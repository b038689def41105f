/*
 * Edits the global and basic settings of a MODFLOW simulation and opens the editors for its
 * periods, packages, units and cell arrays. Headings and the no-flow head wait in members until
 * OnOK writes them to the basic record. A run-method click changes the simulation at once, so the
 * earlier values are kept and OnCancel restores them. Array edits take effect immediately, set
 * their own modified flag and are not undone by Cancel.
 */
#include "models/modflow/mf2kfiles/ui/CDlgMf2kGlobalOptions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "core/project/ProjectState.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "geom/grid/TrueLayers.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrayEditing.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/ModflowServices.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/SimulationPackages.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/DlgUnits.h"
#include "uikit/ui/EditZELT.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

enum {
  IDD_GLOBAL = 226, IDC_FORWARD = 1832, IDC_SENSITIVITY = 1833, IDC_ESTIMATION = 1792, IDC_STOCHASTIC = 1835,
  IDC_INVERSE = 1836, IDC_STEADY = 1834, IDC_TRANSIENT = 1847, IDC_NO_FLOW = 1837, IDC_PERIODS = 1838,
  IDC_PACKAGES = 1839, IDC_UNITS = 1840, IDC_HEADING1 = 1845, IDC_HEADING2 = 1846, IDC_IBOUND = 1841,
  IDC_STARTING_HEADS = 1842, IDC_TOP_ELEVATION = 1843, IDC_BOTTOM_ELEVATION = 1844,
};

// The position in this table is the run method's number, and kRunTexts must keep the same order.
// The ids are not consecutive (method 2 is 1792, and 1834 is the steady-state radio), so a method
// cannot be worked out from its id.
constexpr int kRunRadios[] = {IDC_FORWARD, IDC_SENSITIVITY, IDC_ESTIMATION, IDC_STOCHASTIC, IDC_INVERSE};
constexpr const char* kRunTexts[] = {"Forward Run", "Sensitivity Analysis", "Parameter Estimation",
                                     "Stochastic Simulation", "Stochastic Inverse Model"};
constexpr std::size_t kHeadingLength = 80;
// The position of IDC_INVERSE in kRunRadios.
constexpr int kInverseMethod = 4;

// Null when the id is not a button; showRunMethod and OnInitDialog use the result unchecked.
QAbstractButton* button(QWidget* dialog, int id) { return qobject_cast<QAbstractButton*>(kitDialogItem(dialog, id)); }

QHBoxLayout* labelled(QWidget* dialog, const char* label, QWidget* field) {
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(label, dialog));
  row->addWidget(field);
  return row;
}

// With no simulation the answer is false, the same as for one without BCF.
bool usesBcf() {
  const EMfSimulation* simulation = mfSimulation().get();
  return simulation && simulation->UsesBCF();
}

// A stochastic inverse run takes the sets of a HUF (or material-set) simulation folder in turn.
bool stochasticSetsExist(bool huf) {
  // Folders are searched under the 3D grid's root item. An empty folder does not count, and one
  // folder holding a set is enough.
  const ETreeItem* grid = ptGetRootItem(SLOT_GRID3D);
  if (!grid) return false;
  std::vector<ETreeItem*> folders;
  ptFindItemsOfKind(grid, huf ? TI_HUFDATASIM : TI_3DGRIDMATSIM, folders);
  for (const ETreeItem* folder : folders) {
    std::vector<ETreeItem*> sets;
    ptFindItemsOfKind(folder, huf ? TI_HUFDATA : TI_3DGRIDMATSET, sets);
    if (!sets.empty()) return true;
  }
  return false;
}

// The grid's boundary symbols and cell drawing are built anew from what the dialog changed.
void markGridDrawingStale() {
  gdModflowDisp.gdSetGridDisplayDirty(true);
  ge3DGrid().displayDirty = ~0u;
}

bool anyFixedHead() {
  std::vector<int32_t> ibound;
  mfGetIboundVector(ibound);
  // In MODFLOW a negative IBOUND value marks a constant-head cell, so the first one found settles
  // the answer.
  for (int32_t v : ibound)
    if (v < 0) return true;
  return false;
}

// Without BCF each layer's top and bottom are one surface with the layer's next to it.
void joinLayerElevations(bool topsEdited) {
  if (usesBcf()) return;
  int ni = 0, nj = 0, nk = 0;
  ge3DGrid().GetDimensions(&ni, &nj, &nk);
  // The side just edited wins: after the tops were edited the bottoms are made to follow them,
  // otherwise the tops follow the bottoms. Swapping the branches would overwrite the user's edit.
  if (topsEdited)
    tlSetBottomsFromTopsBelow(1, nk, ni, nj, nk);
  else
    tlSetTopsFromBottomsAbove(1, nk, ni, nj, nk);
  // The nodes are placed last, once both surfaces agree.
  tlPositionGridNodes();
}

}  // namespace

CDlgMf2kGlobalOptions::CDlgMf2kGlobalOptions(EMfSimulation& simulation, mfbasicrec& basic, QWidget* parent)
    : CDialogZELT(IDD_GLOBAL, parent),
      m_simulation(simulation),
      m_basic(basic),
      m_heading1(basic.title1),
      m_heading2(basic.title2),
      m_noFlowHead(basic.noFlowHead) {
  // Taken before any control can change the simulation, so Cancel can return to the state at
  // opening.
  keepStoredRunMethod();
  setWindowTitle("MODFLOW Global/Basic Package");
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(labelled(this, "Heading:", new CEditZELT(IDC_HEADING1, this)));
  layout->addLayout(labelled(this, "Heading:", new CEditZELT(IDC_HEADING2, this)));
  auto* run = new QGroupBox("Run options", this);
  auto* runs = new QVBoxLayout(run);
  for (int method = 0; method < 5; ++method) {
    auto* radio = new CRadioButtonZELT(kRunTexts[method], kRunRadios[method], run);
    // clicked comes from the user and not from setChecked, so showRunMethod can check a radio
    // without changing the simulation.
    connect(radio, &QAbstractButton::clicked, this, [this, method] { OnRunMethod(method); });
    runs->addWidget(radio);
  }
  layout->addWidget(run);
  auto* type = new QGroupBox("Model type", this);
  auto* types = new QHBoxLayout(type);
  for (const auto& [text, id] : {std::pair{"Steady state", IDC_STEADY}, {"Transient", IDC_TRANSIENT}}) {
    auto* radio = new CRadioButtonZELT(text, id, type);
    connect(radio, &QAbstractButton::clicked, this, [this] { OnModelType(); });
    types->addWidget(radio);
  }
  layout->addWidget(type);
  layout->addLayout(labelled(this, "No flow head:", new CEditZELTFloat(IDC_NO_FLOW, this)));
  auto* buttons = new QHBoxLayout;
  auto* periods = new CButtonZELT("Stress Periods...", IDC_PERIODS, this);
  auto* packages = new CButtonZELT("Packages...", IDC_PACKAGES, this);
  auto* units = new CButtonZELT("Units...", IDC_UNITS, this);
  for (QWidget* b : {static_cast<QWidget*>(periods), static_cast<QWidget*>(packages), static_cast<QWidget*>(units)})
    buttons->addWidget(b);
  layout->addLayout(buttons);
  auto* arrays = new QHBoxLayout;
  for (const auto& [text, id] : {std::pair{"IBOUND...", IDC_IBOUND}, {"Starting Heads...", IDC_STARTING_HEADS},
                                 {"Top Elevation...", IDC_TOP_ELEVATION}, {"Bottom Elevation...", IDC_BOTTOM_ELEVATION}}) {
    auto* array = new CButtonZELT(text, id, this);
    // The init-capture is needed because C++17 does not let a lambda capture a structured binding
    // by its plain name.
    connect(array, &QAbstractButton::clicked, this, [this, id = id] { OnArrayButton(id); });
    arrays->addWidget(array);
  }
  layout->addLayout(arrays);
  layout->addLayout(kitHelpOkCancelRow(this));
  connect(periods, &QAbstractButton::clicked, this, [] { mfGlobalOptionsStressPeriods(); });
  connect(packages, &QAbstractButton::clicked, this, [this] { OnPackages(); });
  connect(units, &QAbstractButton::clicked, this, [] { gnDoUnitsDialog(); });
}

// Closes the radios that cannot be used now and falls back to method 0 if the wanted one is among
// them: method 4 without stochastic sets shows "Forward Run". This changes the radios alone; the
// simulation gets the shown method in OnOK. A number outside 0 to 4 checks nothing.
void CDlgMf2kGlobalOptions::showRunMethod(int method, bool sensitivityEnabled) {
  dlgEnableItem(this, IDC_SENSITIVITY, sensitivityEnabled);
  dlgEnableItem(this, IDC_ESTIMATION, sensitivityEnabled);
  if (!sensitivityEnabled && (method == 1 || method == 2)) method = 0;
  const bool inverseEnabled = stochasticSetsExist(m_simulation.UsesHUF());
  dlgEnableItem(this, IDC_INVERSE, inverseEnabled);
  if (!inverseEnabled && method == kInverseMethod) method = 0;
  if (method >= 0 && method < 5) button(this, kRunRadios[method])->setChecked(true);
}

bool CDlgMf2kGlobalOptions::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  showRunMethod(m_simulation.runMethod, !usesBcf());
  button(this, m_simulation.steadyState ? IDC_STEADY : IDC_TRANSIENT)->setChecked(true);
  // setChecked does not emit clicked, so the periods button is set by hand.
  OnModelType();
  return result;
}

// The run-method and model-type radios are not exchanged here; OnInitDialog shows them and OnOK
// reads them.
void CDlgMf2kGlobalOptions::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXText(dx, IDC_HEADING1, m_heading1);
  dlgDDXText(dx, IDC_HEADING2, m_heading2);
  dlgDDXDouble(dx, IDC_NO_FLOW, m_noFlowHead, -1);
}

// Writes to the simulation without waiting for OK, so commands opened from the dialog find the new
// mode there. OnCancel takes it back.
void CDlgMf2kGlobalOptions::OnRunMethod(int method) { m_simulation.SetRunMode(method); }

void CDlgMf2kGlobalOptions::OnModelType() { dlgEnableItem(this, IDC_PERIODS, dlgIsChecked(this, IDC_TRANSIENT)); }

void CDlgMf2kGlobalOptions::OnPackages() {
  mfrunmoderadios radios;
  mfGlobalOptionsPackages(radios);
  // The packages command stored the run method the flags give; Cancel keeps what it stored.
  keepStoredRunMethod();
  // The radios follow what the packages command reported, which may have opened or closed the
  // sensitivity choices.
  showRunMethod(radios.checked, radios.sensitivityEnabled);
}

void CDlgMf2kGlobalOptions::OnArrayButton(int id) {
  switch (id) {
    case IDC_IBOUND:
      // A false result leaves before the modified flag is set, here and for the other arrays.
      if (!mfEditCellIntArray(kArrayIbound, 1, -1, 0)) return;
      markGridDrawingStale();
      drRequestRedraw(0);
      break;
    case IDC_STARTING_HEADS:
      // The last argument is 1 when at least one cell has a negative IBOUND, read afresh on each
      // click because IBOUND can be edited from this same dialog.
      if (!mfEditCellRealArray(kArrayStartingHeads, 1, -1, anyFixedHead() ? 1 : 0)) return;
      break;
    case IDC_TOP_ELEVATION:
    case IDC_BOTTOM_ELEVATION:
      if (!mfEditCellRealArray(id == IDC_TOP_ELEVATION ? kArrayTop : kArrayBottom, 1, -1, 0)) return;
      joinLayerElevations(id == IDC_TOP_ELEVATION);
      break;
    default: return;
  }
  // Set here and not in OnOK, because the array edit stays even when the dialog is cancelled.
  setProjectModifiedFlags(PM_DATA, 1);
}

void CDlgMf2kGlobalOptions::OnOK() {
  // A failed exchange returns before anything is written and leaves the dialog open.
  if (!UpdateData(true)) return;
  // Headings are cut to 80 characters, so one of 95 loses its last 15.
  m_basic.title1 = m_heading1.substr(0, std::min(m_heading1.size(), kHeadingLength));
  m_basic.title2 = m_heading2.substr(0, std::min(m_heading2.size(), kHeadingLength));
  m_basic.noFlowHead = static_cast<float>(m_noFlowHead);
  // With no radio checked, the simulation's run method stays as it is.
  for (int method = 0; method < 5; ++method)
    if (dlgIsChecked(this, kRunRadios[method])) m_simulation.SetRunMethod(method);
  m_simulation.steadyState = dlgIsChecked(this, IDC_STEADY) ? 1 : 0;
  // The drawing is marked stale before the redraw request, so that the redraw works from the new
  // settings.
  markGridDrawingStale();
  ptBuildModflowItems();
  drRequestRedraw(0);
  CDialogZELT::OnOK();
}

// The method, the stochastic method and the flags are saved as one set. OnCancel must restore all
// three, or they could disagree with each other.
void CDlgMf2kGlobalOptions::keepStoredRunMethod() {
  m_storedRunMethod = m_simulation.runMethod;
  m_storedStochasticMethod = m_simulation.sto1;
  std::copy(std::begin(m_simulation.runFlags), std::end(m_simulation.runFlags), std::begin(m_storedRunFlags));
}

// Assigns the fields directly instead of calling SetRunMode, so the saved values return exactly as
// they were.
void CDlgMf2kGlobalOptions::OnCancel() {
  m_simulation.runMethod = m_storedRunMethod;
  m_simulation.sto1 = m_storedStochasticMethod;
  std::copy(std::begin(m_storedRunFlags), std::end(m_storedRunFlags), std::begin(m_simulation.runFlags));
  CDialogZELT::OnCancel();
}

// True after OK alone. False covers a missing simulation or basic record as well as Cancel, so it
// does not prove that nothing changed: array edits may already have been made.
bool mfEditGlobalOptions() {
  EMfSimulation* simulation = mfSimulation().get();
  mfbasicrec* basic = mfPackages().basic.get();
  if (!simulation || !basic) return false;
  CDlgMf2kGlobalOptions dialog(*simulation, *basic, QApplication::activeWindow());
  if (dialog.DoModal() != 1) return false;
  setProjectModifiedFlags(PM_MODFLOW, 1);
  return true;
}
