/*
 * Edits a private copy of the Gaussian simulation options and, as a separate command, runs the
 * simulation in a work folder. The dialog's constructor finds the active data set and time step,
 * OnInitDialog adjusts the options to them, and UpdateControls then rereads the choices after each
 * relevant click, sets which controls are enabled and redraws the variograms. Typed numbers reach
 * the copy when OnOK saves the controls. The options command stores the accepted copy in the
 * program's options, which the run command later uses.
 */
#include "geom/scatter/kriging/ui/GaussianSimulation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <climits>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "base/Messages.h"
#include "base/io/TempFolder.h"
#include "core/prefs/ModelExecutables.h"
#include "core/project/ProjectState.h"
#include "data/DataSet.h"
#include "data/tree/Questions.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeNames.h"
#include "geom/grid/GridRecord.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/kriging/KrigingExtents.h"
#include "geom/scatter/kriging/StepKrigingData.h"
#include "geom/scatter/kriging/ui/DlgGaussWrapper.h"
#include "geom/scatter/kriging/ui/DlgKrigvariogram.h"
#include "geom/scatter/kriging/ui/VariogramPlotWidget.h"
#include "plots/widget/ui/PlotWidget.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELT.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/SpinButtonCtrlZELT.h"

namespace {

// The ids follow no common order: some radio pairs are consecutive (2900 and 2901, 2902 and 2903)
// and others are not (2864 and 2907, 2865 and 2909), which decides how DoDataExchange handles each
// pair.
enum {
  IDD_GAUSS_OPTIONS = 515, IDC_LOG = 19, IDC_CALC_MEAN = 21, IDC_CONDITION = 22, IDC_TRUNC_MIN = 25,
  IDC_MAX_COND = 26, IDC_MAX_PREV = 27, IDC_NAME = 125, IDC_TRUNC_MAX = 2127, IDC_EDIT_VARIOGRAM = 2154,
  IDC_COPY_VARIOGRAM = 2155, IDC_AVERAGE = 2864, IDC_AUTO_SEED = 2865, IDC_SET_NAME = 2931, IDC_DATASET_NAME = 2891,
  IDC_TRUNCATE = 2899, IDC_TRUNC_DATA = 2900, IDC_TRUNC_RANGE = 2901, IDC_SIMPLE = 2902, IDC_ORDINARY = 2903,
  IDC_REALIZATIONS = 2904, IDC_REALIZATIONS_SPIN = 2905, IDC_SEED = 2906, IDC_CLOSEST = 2907, IDC_MEAN = 2908, IDC_USER_SEED = 2909,
};

// Seconds of the local time of day; each part counts as -1 when the clock cannot be read.
int secondsOfDay() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // A failed conversion gives -3661.
  if (!localtime_r(&now, &local)) return -1 - 60 - 3600;
  // 01:02:03 gives 3 + 120 + 3600 = 3723. The value starts again at midnight, so the same time on
  // another day gives the same seed.
  return local.tm_sec + 60 * local.tm_min + 3600 * local.tm_hour;
}

// Gives null when the item is not a button, so the ids passed here must belong to check boxes,
// radios or push buttons made beforehand.
QAbstractButton* buttonOf(QWidget* dialog, int id) { return qobject_cast<QAbstractButton*>(kitDialogItem(dialog, id)); }

}  // namespace

CDlgGaussto3DGrid::CDlgGaussto3DGrid(const EGaussOptions& options, QWidget* parent)
    : CDialogZELT(IDD_GAUSS_OPTIONS, parent), m_options(options) {
  m_set = scGetActiveScatterSet(scGet2DScatterList());
  if (m_set) krComputeExtents(true, m_set->points);
  // An automatic seed is renewed each time the dialog is made; a seed set by the user is kept.
  if (!m_options.userSetsSeed) m_options.seed = secondsOfDay();
  m_dataSet = m_set ? m_set->points.scalars.GetActive(true) : nullptr;
  // -1 stands for a missing set, a missing data set or one without time steps. A step of 0 or more
  // therefore implies that m_set and m_dataSet are not null, and later code relies on this when it
  // uses them without a check.
  m_step = m_dataSet && m_dataSet->GetNumTimesteps() > 0 ? m_dataSet->GetCurrentTimestep() : -1;
  // Without a step there are no values to condition to or to take a minimum and maximum from, so
  // the specified range is chosen and conditioning is turned off.
  if (m_step < 0) {
    m_options.truncRange = 1;
    m_options.condition = 0;
  }
  setWindowTitle("Gaussian Simulations Options");
  auto* general = new QFormLayout;
  general->addRow("Solution Name:", new CEditZELT(IDC_NAME, this));
  general->addRow(new CToggleBoxZELT("Log interpolation", IDC_LOG, this));
  auto* realizations = new QHBoxLayout;
  realizations->setSpacing(0);
  realizations->addWidget(new CEditZELTInt(IDC_REALIZATIONS, this));
  realizations->addWidget(new CSpinButtonCtrlZELT(IDC_REALIZATIONS_SPIN, this));
  general->addRow("Number of realizations:", realizations);
  general->addRow(new CRadioButtonZELT("Simple Kriging", IDC_SIMPLE, this));
  general->addRow(new CRadioButtonZELT("Ordinary Kriging", IDC_ORDINARY, this));
  auto* grid = new QGroupBox("Non-uniform grid option", this);
  auto* gridLayout = new QVBoxLayout(grid);
  gridLayout->addWidget(new CRadioButtonZELT("Use average subgrid nodes", IDC_AVERAGE, grid));
  gridLayout->addWidget(new CRadioButtonZELT("Use closest subgrid node", IDC_CLOSEST, grid));
  auto* truncating = new QGroupBox("Truncating", this);
  auto* truncatingLayout = new QFormLayout(truncating);
  truncatingLayout->addRow(new CToggleBoxZELT("Truncate values", IDC_TRUNCATE, truncating));
  truncatingLayout->addRow(new CRadioButtonZELT("Truncate to min/max of data set", IDC_TRUNC_DATA, truncating));
  truncatingLayout->addRow(new CRadioButtonZELT("Truncate to specified range", IDC_TRUNC_RANGE, truncating));
  truncatingLayout->addRow("Min:", new CEditZELTFloat(IDC_TRUNC_MIN, truncating));
  truncatingLayout->addRow("Max:", new CEditZELTFloat(IDC_TRUNC_MAX, truncating));
  auto* conditioning = new QGroupBox("Conditioning", this);
  auto* conditioningLayout = new QFormLayout(conditioning);
  conditioningLayout->addRow(new CToggleBoxZELT("Condition to scatter points", IDC_CONDITION, conditioning));
  conditioningLayout->addRow(new CToggleBoxZELT("Calculate mean from scatter points", IDC_CALC_MEAN, conditioning));
  conditioningLayout->addRow("Mean:", new CEditZELTFloat(IDC_MEAN, conditioning));
  conditioningLayout->addRow("Max number of conditioning points:", new CEditZELTInt(IDC_MAX_COND, conditioning));
  conditioningLayout->addRow("Max number of previously simulated nodes:", new CEditZELTInt(IDC_MAX_PREV, conditioning));
  auto* seeding = new QGroupBox("Seeding", this);
  auto* seedingLayout = new QFormLayout(seeding);
  seedingLayout->addRow(new CRadioButtonZELT("Automatically generate seed", IDC_AUTO_SEED, seeding));
  seedingLayout->addRow(new CRadioButtonZELT("User-defined seed", IDC_USER_SEED, seeding));
  seedingLayout->addRow("Random number seed:", new CEditZELTInt(IDC_SEED, seeding));
  // Fills m_plot as well as returning the canvas; UpdateControls draws into that plot.
  m_canvas = krNewVariogramPlot(this, 4, m_plot);
  auto* names = new QFormLayout;
  // The labels get control ids so that OnInitDialog can write the names into them; they stay blank
  // when there is no active step.
  for (auto [id, label] : {std::pair{IDC_SET_NAME, "Scatter set  name:"}, {IDC_DATASET_NAME, "Dataset name:"}}) {
    auto* text = new QLabel(this);
    setKitControlId(text, id);
    names->addRow(label, text);
  }
  auto* variogramButtons = new QHBoxLayout;
  variogramButtons->addWidget(new CButtonZELT("Edit Variogram...", IDC_EDIT_VARIOGRAM, this));
  variogramButtons->addWidget(new CButtonZELT("Copy Dataset Variogram", IDC_COPY_VARIOGRAM, this));
  auto* left = new QVBoxLayout;
  left->addLayout(general);
  left->addWidget(grid);
  left->addWidget(truncating);
  auto* right = new QVBoxLayout;
  right->addWidget(conditioning);
  right->addWidget(seeding);
  right->addLayout(names);
  right->addWidget(m_canvas, 1);
  right->addLayout(variogramButtons);
  auto* columns = new QHBoxLayout;
  columns->addLayout(left);
  columns->addLayout(right);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns);
  layout->addLayout(kitHelpOkCancelRow(this));

  // Qt sends clicked for the user's action and not for setChecked, so filling the controls from
  // the options does not run UpdateControls halfway through, when it would read back choices not
  // yet loaded.
  for (int id : {IDC_CONDITION, IDC_TRUNCATE, IDC_CALC_MEAN, IDC_AUTO_SEED, IDC_USER_SEED, IDC_TRUNC_DATA})
    connect(buttonOf(this, id), &QAbstractButton::clicked, this, [this] { UpdateControls(); });
  // This radio has its own handler because choosing it may also fill in Min and Max.
  connect(buttonOf(this, IDC_TRUNC_RANGE), &QAbstractButton::clicked, this, [this] { specifiedRangeClicked(); });
  connect(buttonOf(this, IDC_EDIT_VARIOGRAM), &QAbstractButton::clicked, this, [this] { editVariogram(); });
  connect(buttonOf(this, IDC_COPY_VARIOGRAM), &QAbstractButton::clicked, this, [this] { copyDataSetVariogram(); });
  // textEdited is sent for typing but not for setText, so nameEdited can write the corrected name
  // back without calling itself.
  connect(static_cast<QLineEdit*>(kitDialogItem(this, IDC_NAME)), &QLineEdit::textEdited, this,
          [this] { nameEdited(); });
}

bool CDlgGaussto3DGrid::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  static_cast<CEditZELTInt*>(kitDialogItem(this, IDC_REALIZATIONS))->SetIntRange(1, INT_MAX);
  auto* spin = static_cast<CSpinButtonCtrlZELT*>(kitDialogItem(this, IDC_REALIZATIONS_SPIN));
  // The spin button gets the same lower and upper limits as the edit it is paired with, so neither
  // can step to fewer than one realization.
  spin->SetRange(1, INT_MAX);
  spin->SetPos(m_options.numRealizations);
  dlgPairControls(this, IDC_REALIZATIONS, IDC_REALIZATIONS_SPIN);
  if (m_step >= 0) {
    dlgSetItemText(this, IDC_SET_NAME, QString::fromStdString(m_set->name));
    dlgSetItemText(this, IDC_DATASET_NAME, QString::fromStdString(m_dataSet->GetName()));
  } else {
    dlgEnableItem(this, IDC_CONDITION, false);
    dlgEnableItem(this, IDC_COPY_VARIOGRAM, false);
    m_options.condition = 0;
  }
  // Opening the dialog with conditioning on ticks the calculated mean, even if the options came in
  // with it off. With conditioning off, the specified range is selected, since UpdateControls
  // leaves the data set's range disabled in that case.
  if (m_options.condition && m_step >= 0) {
    m_options.calcMean = 1;
  } else {
    m_options.truncRange = 1;
    m_options.calcMean = 0;
  }
  // The options must be settled by now: UpdateData shows them, and UpdateControls reads the check
  // boxes and radios back into m_options, so a change made between the two calls would be lost.
  UpdateData(false);
  UpdateControls();
  return true;
}

void CDlgGaussto3DGrid::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  EGaussOptions& o = m_options;
  dlgDDXText(dx, IDC_NAME, o.name);
  dlgDDXCheckByte(dx, IDC_LOG, o.logInterp);
  dlgDDXInt(dx, IDC_REALIZATIONS, o.numRealizations);
  // The ids of this group, like those of the truncation group below, run in a row, so the first id
  // is enough to exchange the pair.
  dlgDDXRadio(dx, IDC_SIMPLE, o.krigingMethod);
  // The two radios of each group are not numbered in a row.
  const auto pair = [&](int first, int second, int& value) {
    // Loading treats any value other than 0 as the second radio; saving looks at the second radio
    // alone and stores 0 or 1, so a stored 2 comes back as 1.
    if (!dx.m_bSaveAndValidate) {
      buttonOf(this, first)->setChecked(value == 0);
      buttonOf(this, second)->setChecked(value != 0);
    } else {
      value = dlgIsChecked(this, second) ? 1 : 0;
    }
  };
  pair(IDC_AVERAGE, IDC_CLOSEST, o.nonUniformInterp);
  pair(IDC_AUTO_SEED, IDC_USER_SEED, o.userSetsSeed);
  dlgDDXCheckByte(dx, IDC_TRUNCATE, o.truncate);
  dlgDDXRadio(dx, IDC_TRUNC_DATA, o.truncRange);
  dlgDDXDouble(dx, IDC_TRUNC_MIN, o.truncMin, -1);
  dlgDDXDouble(dx, IDC_TRUNC_MAX, o.truncMax, -1);
  dlgDDXCheckByte(dx, IDC_CONDITION, o.condition);
  dlgDDXCheckByte(dx, IDC_CALC_MEAN, o.calcMean);
  dlgDDXDouble(dx, IDC_MEAN, o.mean, -1);
  dlgDDXInt(dx, IDC_MAX_COND, o.maxCondPoints);
  dlgDDXInt(dx, IDC_MAX_PREV, o.maxPrevNodes);
  dlgDDXInt(dx, IDC_SEED, o.seed);
}

// Takes the choices from the controls first, because the enabling below depends on them. Typed
// text is not read here and stays in the edits until OnOK.
void CDlgGaussto3DGrid::UpdateControls() {
  EGaussOptions& o = m_options;
  o.condition = dlgIsChecked(this, IDC_CONDITION);
  o.truncate = dlgIsChecked(this, IDC_TRUNCATE);
  o.calcMean = dlgIsChecked(this, IDC_CALC_MEAN);
  o.userSetsSeed = dlgIsChecked(this, IDC_USER_SEED) ? 1 : 0;
  o.truncRange = dlgIsChecked(this, IDC_TRUNC_RANGE) ? 1 : 0;
  dlgEnableItem(this, IDC_SEED, o.userSetsSeed == 1);
  // Truncating to the data set's range also needs conditioning. With truncation on, conditioning
  // off and the specified range chosen, this radio is grey while the other radio, Min and Max are
  // enabled.
  dlgEnableItem(this, IDC_TRUNC_DATA, o.truncate && o.condition);
  dlgEnableItem(this, IDC_TRUNC_RANGE, o.truncate);
  dlgEnableItem(this, IDC_TRUNC_MIN, o.truncate && o.truncRange == 1);
  dlgEnableItem(this, IDC_TRUNC_MAX, o.truncate && o.truncRange == 1);
  dlgEnableItem(this, IDC_CALC_MEAN, o.condition);
  dlgEnableItem(this, IDC_MAX_COND, o.condition);
  dlgEnableItem(this, IDC_MEAN, !o.calcMean);
  krPlotVariograms(o.kriging, m_plot.get(), true);
}

void CDlgGaussto3DGrid::specifiedRangeClicked() {
  // Read before UpdateControls, which stores the new choice. Min and Max are filled from the
  // active step when the choice changes to this radio; clicking it again keeps the numbers typed
  // since.
  const bool wasChosen = m_options.truncRange == 1;
  if (!wasChosen && m_step >= 0) {
    dlgSetItemDouble(this, IDC_TRUNC_MIN, m_dataSet->GetTimestepMin(m_step), -1);
    dlgSetItemDouble(this, IDC_TRUNC_MAX, m_dataSet->GetTimestepMax(m_step), -1);
  }
  UpdateControls();
}

void CDlgGaussto3DGrid::editVariogram() {
  // The flag is set on OK alone and makes copyDataSetVariogram ask before it replaces the edited
  // record. It belongs to the dialog's copy, so cancelling this dialog drops it along with the
  // edits.
  if (krRunVariogramEditor(&m_options.kriging, true, m_set, false, this)) m_options.variogramSet = 1;
  UpdateControls();
}

void CDlgGaussto3DGrid::copyDataSetVariogram() {
  const EKrigingData* data = m_step >= 0 ? krGetKrigingData(m_dataSet, m_step) : nullptr;
  // The missing step is tested first, because data is null in that case too and the user would get
  // the wrong message.
  if (m_step < 0) {
    utMessage(MSG_WARNING, "Unable to copy kriging data. There is no active data set with an active time step.");
    return;
  }
  if (!data) {
    utMessage(MSG_WARNING, "Unable to copy kriging data. There is no kriging data associated with the active time step "
                           "of the active data set.");
    return;
  }
  if (m_options.variogramSet) {
    // Starts as false, so the present record is kept unless the question sets it to true.
    bool overwrite = false;
    utAskYesNo(MSG_WARNING, "Do you wish to overwrite the current kriging data?", &overwrite, nullptr);
    if (!overwrite) return;
  }
  m_options.kriging = *data;
  m_options.variogramSet = 1;
  UpdateControls();
}

void CDlgGaussto3DGrid::nameEdited() {
  auto* edit = static_cast<QLineEdit*>(kitDialogItem(this, IDC_NAME));
  std::string text = edit->text().toStdString();
  // Nothing was removed, so the edit is left alone; rewriting its text on each keystroke would
  // move the cursor to the end.
  if (ptRemoveInvalidNameChars(text) == 0) return;
  ptWarnRemovedNameCharacter();
  edit->setText(QString::fromStdString(text));
  edit->setFocus();
}

void CDlgGaussto3DGrid::OnOK() {
  // Saves the controls first, so that the checks below see what the user has typed and not the
  // values from when the dialog opened.
  UpdateData(true);
  if (m_options.name.empty()) {
    utMessage(MSG_WARNING, "Please enter a name");
    kitDialogItem(this, IDC_NAME)->setFocus();
    return;
  }
  std::string text;
  if (m_options.logInterp)
    for (const auto& v : m_options.kriging.expVariograms)
      if (v->variogramType != KR_LOG_SEMIVARIOGRAM)
        text = "At least one variogram is not a semivariogram of logarithms. \nThis does not match your FIELDGEN "
               "interpolation scheme. ";
  // Replaces a text set by the loop above, so with both problems present the user is told about
  // the missing structure.
  if (m_options.kriging.structures.empty()) text = "No nested structure defined. ";
  if (!text.empty()) {
    const int answer = utMessageYesNoCancel(MSG_WARNING, text + "Edit variograms now?");
    // 1 opens the editor and then returns to this dialog, so OK has to be pressed again and the
    // checks run anew; 0 accepts the options as they are; any other answer just keeps the dialog
    // open.
    if (answer == 1) editVariogram();
    if (answer != 0) return;
  }
  CDialogZELT::OnOK();
}

void inGaussianSimulationOptions() {
  if (!ge3DGrid().exists()) return;
  // The dialog works on its own copy, so leaving it without OK changes neither the program's
  // options nor the working record.
  CDlgGaussto3DGrid dialog(gGaussOptions(), QApplication::activeWindow());
  if (dialog.DoModal() != 1) return;
  EGaussOptions& options = gGaussOptions();
  options = dialog.Options();
  // Done on the stored options after the assignment: "my run" becomes "my_run".
  for (char& c : options.name)
    if (c == ' ') c = '_';
  krWorkingKrigingData() = options.kriging;
}

bool RunFieldgen(const std::string& executable, const std::string& workFolder, QWidget* parent) {
  CDlgGaussWrapper dialog(executable, workFolder, parent);
  return dialog.DoModal() == 1;
}

void inRunGaussianSimulation() {
  namespace fs = std::filesystem;
  EGaussOptions& options = gGaussOptions();
  const fs::path folder = fs::path(ioGetTempFolder()) / "KVXGAUSS";
  std::error_code error;
  // An existing folder is no error here. The error_code form reports a failure through error
  // instead of throwing.
  fs::create_directories(folder, error);
  // Appending an empty part ends the path with a separator, so a file name can be added to it
  // directly. It is set before Run, since the function passed there reads it.
  options.workPath = (folder / "").string();
  options.Run([&options] {
    return RunFieldgen(GetModelExecutablePath(MODEL_FIELDGEN), options.workPath, QApplication::activeWindow());
  });
  // Empties the folder after Run has returned, but keeps the folder itself. An entry that cannot
  // be removed, such as a folder with contents, is passed over and stays.
  for (const auto& entry : fs::directory_iterator(folder, error)) fs::remove(entry.path(), error);
  setProjectModifiedFlags(0x1, 1);
}
