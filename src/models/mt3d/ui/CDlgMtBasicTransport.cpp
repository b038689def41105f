/*
 * Edits the basic settings of a transport simulation on one copy, which the constructor takes and
 * OnOK stores. The handlers for flavour, packages and species change that copy, then call
 * fillSpecies and updateEnabling so that the list and buttons follow it. The row of the species
 * list is also the index of the starting concentrations, so the list has to keep the order of
 * copy.species. The editors for stress periods, units, HTOP, ICBUND, porosity and materials are
 * called without the copy and are not part of what OnOK stores from it.
 */
#include "models/mt3d/ui/CDlgMtBasicTransport.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "core/project/ProjectState.h"
#include "data/materials/ui/CDlgMaterialsEditor.h"
#include "geom/grid/GridDisplayOptions.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrayEditing.h"
#include "models/modflow/simulation/SimulationPackages.h"
#include "models/mt3d/Rt3dReactions.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/mt3d/ui/CDlgMtDefineSpecies.h"
#include "models/mt3d/ui/CDlgMtOutputControl.h"
#include "models/mt3d/ui/CDlgMtPackagesDialog.h"
#include "models/mt3d/ui/CDlgMtSeamDefineSpecies.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/DlgUnits.h"
#include "uikit/ui/EditZELT.h"
#include "uikit/ui/ListBoxZELT.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

enum {
  IDD_BASIC_TRANSPORT = 476, IDC_TITLE = 2744, IDC_SUBTITLE = 2726, IDC_MT3DMS = 2759, IDC_RT3D = 2613,
  IDC_SEAM3D = 2614, IDC_STRESS_PERIODS = 2745, IDC_OUTPUT_CONTROL = 1799, IDC_PACKAGES = 1800,
  IDC_DEFINE_SPECIES = 1801, IDC_UNITS = 74, IDC_CINACT = 2747, IDC_USE_MATERIALS = 2748, IDC_HTOP_EQUALS_TOP = 2712,
  IDC_HTOP = 2724, IDC_ICBUND = 2725, IDC_POROSITY = 2727, IDC_SPECIES = 2749, IDC_STARTING_CONCENTRATION = 2728,
};
// The edits stop at 79 characters; OK stores at most 80.
constexpr int kHeadingEditLength = 79;
// RT3D models whose species the user defines: none (tracer transport) and the user-defined one.
constexpr int kNoReaction = 0, kUserDefinedReaction = 10;

QPushButton* button(QWidget* parent, const char* text, int id) { return new CButtonZELT(text, id, parent); }

// Gives null when the control is not a button, so it is to be used with button ids only.
QAbstractButton* buttonOf(QWidget* dialog, int id) { return qobject_cast<QAbstractButton*>(kitDialogItem(dialog, id)); }

}  // namespace

// The copy is taken while the dialog is being built, so it shows the simulation as it was at that
// moment.
CDlgMtBasicTransport::CDlgMtBasicTransport(QWidget* parent)
    : CDialogZELT(IDD_BASIC_TRANSPORT, parent), copy(mtCopyBasicTransport()), m_species(new CListBoxZELT(IDC_SPECIES, this)) {
  setWindowTitle("Basic Transport Package");
  auto* headings = new QGridLayout;
  for (int row : {0, 1}) {
    headings->addWidget(new QLabel("Heading:", this), row, 0);
    auto* edit = new CEditZELT(row == 0 ? IDC_TITLE : IDC_SUBTITLE, this);
    edit->setMaxLength(kHeadingEditLength);
    edit->SetBlankAllowed(true);
    headings->addWidget(edit, row, 1);
  }
  auto* model = new QGroupBox("Model", this);
  auto* models = new QHBoxLayout(model);
  // The first entry spells out std::pair so that the element type is known; the braces after it
  // are converted to the same type.
  for (auto [text, id] : {std::pair{"MT3DMS", IDC_MT3DMS}, {"RT3D", IDC_RT3D}, {"SEAM3D", IDC_SEAM3D}})
    models->addWidget(new CRadioButtonZELT(text, id, this));
  auto* buttons = new QGridLayout;
  int at = 0;
  for (auto [text, id] : {std::pair{"Stress Periods...", IDC_STRESS_PERIODS}, {"Output Control...", IDC_OUTPUT_CONTROL},
                          {"Packages...", IDC_PACKAGES}, {"Define Species...", IDC_DEFINE_SPECIES},
                          {"Units...", IDC_UNITS}}) {
    // Three buttons to a row: the fifth, "Units...", has at = 4 and lands in row 1, column 1,
    // counted from 0.
    buttons->addWidget(button(this, text, id), at / 3, at % 3);
    ++at;
  }
  auto* cinact = new QHBoxLayout;
  cinact->addWidget(new QLabel("CINACT:", this));
  cinact->addWidget(new CEditZELT(IDC_CINACT, this));
  auto* layers = new QGroupBox("Layer Data", this);
  auto* layerLayout = new QVBoxLayout(layers);
  layerLayout->addWidget(new CToggleBoxZELT("Use materials for porosity and long. dispersivity", IDC_USE_MATERIALS, this));
  layerLayout->addWidget(new CToggleBoxZELT("HTOP equals top of layer 1", IDC_HTOP_EQUALS_TOP, this));
  auto* arrays = new QHBoxLayout;
  for (auto [text, id] : {std::pair{"HTOP...", IDC_HTOP}, {"ICBUND...", IDC_ICBUND}, {"Porosity...", IDC_POROSITY}})
    arrays->addWidget(button(this, text, id));
  layerLayout->addLayout(arrays);
  auto* species = new QVBoxLayout;
  species->addWidget(new QLabel("Species:", this));
  species->addWidget(m_species);
  species->addWidget(button(this, "Starting Concentration...", IDC_STARTING_CONCENTRATION));
  auto* body = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addLayout(headings);
  left->addWidget(model);
  left->addLayout(buttons);
  left->addLayout(cinact);
  left->addWidget(layers);
  body->addLayout(left);
  body->addLayout(species);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body);
  layout->addLayout(kitHelpOkCancelRow(this));

  // Looks the button up by id, so the connections come after all the buttons have been created.
  const auto onClick = [this](int id, auto handler) {
    connect(buttonOf(this, id), &QAbstractButton::clicked, this, handler);
  };
  onClick(IDC_MT3DMS, [this] { OnFlavour(kMt3dms); });
  onClick(IDC_RT3D, [this] { OnFlavour(kRt3d); });
  onClick(IDC_SEAM3D, [this] { OnFlavour(kSeam3d); });
  onClick(IDC_PACKAGES, [this] { OnPackages(); });
  onClick(IDC_DEFINE_SPECIES, [this] { OnDefineSpecies(); });
  onClick(IDC_OUTPUT_CONTROL, [this] { OnOutputControl(); });
  onClick(IDC_STRESS_PERIODS, [] {
    int flags = 1;  // opened from the transport dialog
    mfEditStressPeriods(flags);
  });
  onClick(IDC_UNITS, [] { gnDoUnitsDialog(); });
  onClick(IDC_USE_MATERIALS, [this] { onUseMaterials(dlgIsChecked(this, IDC_USE_MATERIALS)); });
  // HTOP has its own array only while it is not tied to the top of layer 1, so the HTOP button has
  // to be switched along with this box.
  onClick(IDC_HTOP_EQUALS_TOP, [this] {
    copy.htopEqualsTop = dlgIsChecked(this, IDC_HTOP_EQUALS_TOP);
    updateEnabling();
  });
  onClick(IDC_HTOP, [] { mfEditArray(kArrayHtop, -1); });
  onClick(IDC_ICBUND, [this] { onIcbund(); });
  onClick(IDC_POROSITY, [this] { onPorosity(); });
  onClick(IDC_STARTING_CONCENTRATION, [this] { OnStartingConcentration(); });
}

bool CDlgMtBasicTransport::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  // A flavour that is neither RT3D nor SEAM3D is shown as MT3DMS.
  const int radio = copy.flavour == kRt3d ? IDC_RT3D : copy.flavour == kSeam3d ? IDC_SEAM3D : IDC_MT3DMS;
  // setChecked does not emit clicked, so showing the stored flavour does not run OnFlavour, which
  // would apply a flavour change to the copy.
  buttonOf(this, radio)->setChecked(true);
  // MT3DMS always uses the GCG solver.
  if (copy.flavour == kMt3dms) copy.packages[mtpkg::gcg] = true;
  // Called for the button's text; the flag is only set to the value it already has.
  onUseMaterials(copy.useMaterials);
  buttonOf(this, IDC_USE_MATERIALS)->setChecked(copy.useMaterials);
  buttonOf(this, IDC_HTOP_EQUALS_TOP)->setChecked(copy.htopEqualsTop);
  fillSpecies();
  updateEnabling();
  return result;
}

// Serves both directions: it fills the edits from the copy and, when OnOK calls UpdateData(true),
// reads them back into it. Until then typed headings and CINACT are in the controls only.
void CDlgMtBasicTransport::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXText(dx, IDC_TITLE, copy.title);
  dlgDDXText(dx, IDC_SUBTITLE, copy.subtitle);
  dlgDDXDouble(dx, IDC_CINACT, copy.cinact, -1);
}

// Rebuilding the list drops the selection, so a species has to be selected again before its
// starting concentration can be edited.
void CDlgMtBasicTransport::fillSpecies() {
  m_species->clear();
  for (const EMtSpecies& s : copy.species) m_species->addItem(QString::fromStdString(s.name));
}

void CDlgMtBasicTransport::updateEnabling() {
  // Species can be defined freely in MT3DMS, and in RT3D with reaction model 0 or 10. With RT3D
  // and model 3, say, the button is off because the reaction sets the species; in SEAM3D they are
  // defined through the packages button.
  const bool ownSpecies = copy.flavour == kMt3dms || (copy.flavour == kRt3d && (copy.reactionModel == kNoReaction ||
                                                                                copy.reactionModel == kUserDefinedReaction));
  dlgEnableItem(this, IDC_DEFINE_SPECIES, ownSpecies);
  dlgEnableItem(this, IDC_HTOP, !copy.htopEqualsTop);
  dlgEnableItem(this, IDC_STARTING_CONCENTRATION, !copy.species.empty());
}

// The copy is changed first, as the list and the enabling are then read from it. The packages
// button is renamed because in SEAM3D it leads through two dialogs.
void CDlgMtBasicTransport::OnFlavour(int flavour) {
  mtSetBasicTransportFlavour(copy, flavour);
  buttonOf(this, IDC_PACKAGES)->setText(flavour == kSeam3d ? "Model Setup..." : "Packages...");
  fillSpecies();
  updateEnabling();
}

// Runs the package choice for the current flavour. A cancelled dialog leaves the copy as it was;
// the refresh afterwards then shows the same state again.
void CDlgMtBasicTransport::OnPackages() {
  if (copy.flavour == kSeam3d) {
    setUpSeam3D();
  } else {
    CDlgMtPackagesDialog packages(copy.reactionModel, copy.flavour, copy.packages, this);
    if (packages.DoModal() == 1) {
      std::copy(std::begin(packages.packages), std::end(packages.packages), copy.packages);
      // The defaults replace species and parameters only when the reaction model really changed,
      // so confirming the dialog with the same model keeps the user's own lists.
      if (copy.flavour == kRt3d && packages.reactionModel != copy.reactionModel) {
        copy.reactionModel = packages.reactionModel;
        copy.variableParameters = false;
        mtSetRT3DDefaultSpecies(copy.species, copy.reactionModel);
        mtSetRT3DDefaultParameters(copy.parameters, copy.reactionModel);
        // Comes after the new species are in place, because there is one starting concentration
        // entry for each species.
        mtiBuildStartConcArrays(copy);
      }
    }
  }
  fillSpecies();
  updateEnabling();
}

void CDlgMtBasicTransport::setUpSeam3D() {
  // The choices are gathered here and reach the copy only when the species dialog is confirmed.
  // Cancelling the packages therefore drops the whole set-up, including choices from earlier
  // rounds.
  bool switches[mtpkg::count];
  std::copy(std::begin(copy.packages), std::end(copy.packages), switches);
  for (;;) {
    CDlgMtPackagesDialog packages(copy.reactionModel, copy.flavour, switches, this);
    if (packages.DoModal() != 1) return;
    std::copy(std::begin(packages.packages), std::end(packages.packages), switches);
    // The species dialog is built anew in each round, with the switches just chosen. If no SEAM3D
    // definition has been stored yet, it starts from a default one.
    CDlgMtSeamDefineSpecies species(copy.seam3dSpecies.value_or(EMtSeam3DDefineSpecies{}), switches, copy.species, this);
    if (species.DoModal() != 1) continue;  // "< Back": the packages again, as chosen
    // Definition, switches and species are taken over together, so the copy never holds the
    // switches of one set-up with the species of another.
    copy.seam3dSpecies = species.definition;
    std::copy(std::begin(switches), std::end(switches), copy.packages);
    mtTakeEditedSpecies(copy, species.species);
    return;
  }
}

void CDlgMtBasicTransport::OnDefineSpecies() {
  if (copy.flavour == kSeam3d) return;
  CDlgMtDefineSpecies dialog(copy.species, copy.flavour, copy.reactionModel, this);
  if (dialog.DoModal() != 1) return;
  // The edited list goes through this helper, as in setUpSeam3D, instead of being assigned
  // directly, since other data in the copy is indexed by species.
  mtTakeEditedSpecies(copy, dialog.species);
  fillSpecies();
  updateEnabling();
}

void CDlgMtBasicTransport::OnOutputControl() {
  // The mark for new output control is cleared only when the editor reports acceptance; after a
  // cancel it stays as it was.
  if (mtEditOutputControl(copy.outputControl, copy.outputTimes)) copy.outputControlIsNew = false;
}

// Edits the starting concentration of the selected species in the array editor. The values come
// from the copy and go back to it, so they reach the simulation only with OK.
void CDlgMtBasicTransport::OnStartingConcentration() {
  if (copy.species.empty()) return;
  const int s = m_species->currentRow();
  // Both tests are needed: a list can have a current row without any row being selected.
  if (s < 0 || m_species->selectedItems().isEmpty()) {
    utMessage(MSG_WARNING,
              "A species must be selected in the species list before you can edit its starting concentration.");
    return;
  }
  ArrayEditRequest request = mfNewArrayEditRequest(kArrayStartingConcentration, 1, s, 0);
  // The request carries cell values and multipliers of species s, taken from the same index. Both
  // are written back together, and only if the editor was accepted.
  request.reals = copy.startConc[static_cast<std::size_t>(s)];
  request.constants = copy.startConcMultipliers[static_cast<std::size_t>(s)];
  if (!mfRunArrayEditor(request)) return;
  copy.startConc[static_cast<std::size_t>(s)] = request.reals;
  copy.startConcMultipliers[static_cast<std::size_t>(s)] = request.constants;
}

// Keeps the flag and the button's text together. onPorosity reads the same flag, so the text
// always tells which editor will open.
void CDlgMtBasicTransport::onUseMaterials(bool on) {
  copy.useMaterials = on;
  buttonOf(this, IDC_POROSITY)->setText(on ? "Materials..." : "Porosity...");
}

void CDlgMtBasicTransport::onIcbund() {
  // The inactive cells are drawn from cached bits, which the stored codes clear.
  mfEditArray(kArrayIcbund, -1);
  // The display is marked as out of date before the redraw is requested, so that the redraw does
  // not use the old bits.
  gd3DGridDisp.SetDirty(true);
  drRequestRedraw(0);
}

void CDlgMtBasicTransport::onPorosity() {
  // With materials in use, porosity belongs to the materials, so their editor opens in place of
  // the array editor.
  if (copy.useMaterials)
    mlEditMaterials(0);
  else
    mfEditArray(kArrayTransportPorosity, -1);
}

// Every control is read and checked before anything is stored: a refused value leaves the dialog
// open over an unchanged simulation.
void CDlgMtBasicTransport::OnOK() {
  if (!UpdateData(true)) return;
  EWaitCursor wait;
  wait.Begin();
  mtStoreBasicTransport(copy);
  // The value 1 is what DoModal returns, and mtBasicTransportDialog takes it as OK. It is reached
  // only after the copy has been stored.
  EndDialog(1);
}

bool mtBasicTransportDialog() {
  // The dialog copies the basic transport data when it is built, so the simulation and its basic
  // package must exist first. Otherwise the result is false and no dialog appears.
  if (!mtSimulation().exists || !mtSimulation().basic) return false;
  CDlgMtBasicTransport dialog;
  if (dialog.DoModal() != 1) return false;
  setProjectModifiedFlags(PM_DATA, 1);
  return true;
}
