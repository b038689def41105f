/*
 * Edits a copy of the FEMWATER record and copies back the fields it covers when the user accepts.
 * fwEditInitialConditions makes the copy with full paths, and OnInitDialog puts these into the
 * file fields, which lie outside DoDataExchange. A click on a start, head or concentration radio
 * runs UpdateControls, which works out the enabling afresh from the radios and simulationType.
 * OnOK pulls the paths back and checks the files before it closes. OnGenerate is the exception to
 * working on the copy: it can change the shared record at once.
 */
#include "models/femwater/ui/CDlgFWInitialConditions.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "base/Messages.h"
#include "base/text/PathParts.h"
#include "core/project/ProjectState.h"
#include "models/femwater/FemwaterInitialConditions.h"
#include "models/femwater/ui/CDlgFWGenerateIC.h"
#include "models/femwater/ui/FemwaterDialogRows.h"
#include "platform/MessageBoxes.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/StaticFileName.h"

namespace {

constexpr const char* kPressureHeadFilter = "Pressure Head FIles (*.phd)|*.phd;||";
constexpr const char* kConcentrationFilter = "Concentration Files (*.con)|*.con;||";

CRadioButtonZELT* radio(QWidget* dialog, const char* text, int id) { return new CRadioButtonZELT(text, id, dialog); }

void radioPair(QGridLayout* grid, QWidget* dialog, int row, const char* first, int firstId, const char* second,
               int secondId) {
  CRadioButtonZELT* a = radio(dialog, first, firstId);
  CRadioButtonZELT* b = radio(dialog, second, secondId);
  // Each pair is tied together on its own, because all the radios share the dialog as parent and
  // Qt would otherwise treat them as one exclusive set.
  fwPairRadios(dialog, a, b);
  grid->addWidget(a, row, 0);
  grid->addWidget(b, row, 1);
}

QLabel* label(QWidget* dialog, const char* text, int id) {
  auto* l = new QLabel(text, dialog);
  setKitControlId(l, id);
  return l;
}

void fileRow(QGridLayout* grid, QWidget* dialog, const char* text, int labelId, int fieldId, const char* filter) {
  // The row is read before anything is added, since rowCount grows with the first widget and would
  // put the field one row below its label.
  const int row = grid->rowCount();
  auto* field = new CStaticFileName(fieldId, dialog);
  field->setMinimumWidth(260);
  grid->addWidget(label(dialog, text, labelId), row, 0);
  grid->addWidget(field, row, 1);
  field->AttachBrowseButton(0, true, filter, "...");
}

CStaticFileName* fileField(QWidget* dialog, int id) { return dynamic_cast<CStaticFileName*>(kitDialogItem(dialog, id)); }

// A stored name without folder lies in the model folder.
std::string shownPath(const std::string& stored, const std::string& modelFolder) {
  std::string folder;
  ouExtractFilePath(stored, folder);
  // With the model folder "C:/run/", "a.phd" is shown as "C:/run/a.phd", while "D:/old/a.phd" is
  // kept as it is. The parts are joined without a separator, so modelFolder must end with one.
  return folder.empty() ? modelFolder + stored : stored;
}

}  // namespace

CDlgFWInitialConditions::CDlgFWInitialConditions(const femwaterrec& rec, QWidget* parent)
    : CDialogZELT(IDD, parent), record(rec) {
  setWindowTitle("FEMWATER Initial Conditions");
  auto* start = new QGridLayout;
  radioPair(start, this, 0, "Cold start", IDC_COLD_START, "Hot start", IDC_HOT_START);
  fwAddRealRow(start, this, "Hot start time:", IDC_HOT_START_TIME, 20050, IDC_HOT_START_LABEL);
  auto* head = new QGridLayout;
  head->addWidget(label(this, "Pressure Head", IDC_HEAD_LABEL), 0, 0, 1, 2);
  radioPair(head, this, 1, "Compute from constant total head", IDC_HEAD_CONSTANT, "Read from data set file",
            IDC_HEAD_FROM_FILE);
  fwAddRealRow(head, this, "Total head:", IDC_TOTAL_HEAD, 20000, IDC_TOTAL_HEAD_LABEL);
  auto* generate = new CButtonZELT("Generate IC...", IDC_GENERATE, this);
  // Without this Qt could make the button the dialog's default, and Enter would start generating
  // instead of accepting.
  generate->setAutoDefault(false);
  head->addWidget(generate, head->rowCount(), 1);
  auto* conc = new QGridLayout;
  conc->addWidget(label(this, "Concentration", IDC_CONC_GROUP_LABEL), 0, 0, 1, 2);
  radioPair(conc, this, 1, "Use constant value", IDC_CONC_CONSTANT, "Read from data set file", IDC_CONC_FROM_FILE);
  fwAddRealRow(conc, this, "Concentration:", IDC_CONCENTRATION, 20450, IDC_CONCENTRATION_LABEL);
  auto* icFormat = new QGroupBox("Initial condition file format", this);
  auto* icGrid = new QGridLayout(icFormat);
  radioPair(icGrid, this, 0, "ASCII", IDC_IC_ASCII, "Binary", IDC_IC_BINARY);
  auto* flowFormat = new QGroupBox("Flow file format (transport only simulation)", this);
  auto* flowGrid = new QGridLayout(flowFormat);
  radioPair(flowGrid, this, 0, "ASCII", IDC_FLOW_ASCII, "Binary", IDC_FLOW_BINARY);
  radioPair(flowGrid, this, 1, "Steady-state", IDC_FLOW_STEADY, "Transient", IDC_FLOW_TRANSIENT);
  auto* files = new QGroupBox("Files", this);
  auto* filesGrid = new QGridLayout(files);
  fileRow(filesGrid, this, "IC pressure head:", IDC_IC_HEAD_FILE_LABEL, IDC_IC_HEAD_FILE, kPressureHeadFilter);
  fileRow(filesGrid, this, "IC concentration:", IDC_IC_CONC_FILE_LABEL, IDC_IC_CONC_FILE, kConcentrationFilter);
  fileRow(filesGrid, this, "Flow (press. head):", IDC_FLOW_FILE_LABEL, IDC_FLOW_FILE, kPressureHeadFilter);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(start);
  layout->addLayout(head);
  layout->addLayout(conc);
  layout->addWidget(icFormat);
  layout->addWidget(flowFormat);
  layout->addWidget(files);
  layout->addLayout(kitHelpOkCancelRow(this));
  // Only these six radios affect which controls are usable. The format radios are not wired, as
  // UpdateControls never reads them.
  for (int id : {IDC_COLD_START, IDC_HOT_START, IDC_HEAD_CONSTANT, IDC_HEAD_FROM_FILE, IDC_CONC_CONSTANT,
                 IDC_CONC_FROM_FILE})
    connect(qobject_cast<QAbstractButton*>(kitDialogItem(this, id)), &QAbstractButton::clicked, this,
            [this] { UpdateControls(); });
  connect(generate, &QAbstractButton::clicked, this, [this] { OnGenerate(); });
}

bool CDlgFWInitialConditions::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  // The file fields take no part in DoDataExchange: they are filled here once and read back by
  // TakePaths.
  for (auto [id, path] : {std::pair{IDC_IC_HEAD_FILE, record.icPressureHeadFile},
                          {IDC_IC_CONC_FILE, record.icConcentrationFile}, {IDC_FLOW_FILE, record.flowPressureHeadFile}})
    if (CStaticFileName* field = fileField(this, id)) field->SetFileName(path);
  // Comes last because it reads the checked state of the radios, which must already show the
  // record's values.
  UpdateControls();
  return result;
}

void CDlgFWInitialConditions::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  fwDDXRadioPair(dx, IDC_COLD_START, IDC_HOT_START, record.icStartType);
  dlgDDXDouble(dx, IDC_HOT_START_TIME, record.hotStartTime, -1);
  fwDDXRadioPair(dx, IDC_HEAD_CONSTANT, IDC_HEAD_FROM_FILE, record.icHeadSource);
  dlgDDXDouble(dx, IDC_TOTAL_HEAD, record.icConstantHead, -1);
  fwDDXRadioPair(dx, IDC_CONC_CONSTANT, IDC_CONC_FROM_FILE, record.icConcSource);
  dlgDDXDouble(dx, IDC_CONCENTRATION, record.icConstantConc, -1);
  fwDDXRadioPair(dx, IDC_IC_ASCII, IDC_IC_BINARY, record.icFileBinary);
  fwDDXRadioPair(dx, IDC_FLOW_ASCII, IDC_FLOW_BINARY, record.flowFileBinary);
  fwDDXRadioPair(dx, IDC_FLOW_STEADY, IDC_FLOW_TRANSIENT, record.flowFileTransient);
}

void CDlgFWInitialConditions::Enable(const std::vector<int>& ids, bool enable) {
  for (int id : ids) dlgEnableItem(this, id, enable);
}

// Simulation type 0 is flow only, 1 transport only and 2 both, so "type != 1" means heads are
// computed and "type != 0" means concentrations are. The file rows are switched off first and the
// cases below switch on what applies. Any control that one case disables must be enabled again by
// another, or it stays grey after the user changes a radio back.
void CDlgFWInitialConditions::UpdateControls() {
  Enable({IDC_IC_HEAD_FILE_LABEL, IDC_IC_CONC_FILE_LABEL, IDC_FLOW_FILE_LABEL, IDC_IC_HEAD_FILE, IDC_IC_CONC_FILE,
          IDC_FLOW_FILE},
         false);
  const bool hot = dlgIsChecked(this, IDC_HOT_START);
  const bool headFile = dlgIsChecked(this, IDC_HEAD_FROM_FILE), concFile = dlgIsChecked(this, IDC_CONC_FROM_FILE);
  const std::vector<int> headControls{IDC_HEAD_LABEL, IDC_HEAD_CONSTANT, IDC_HEAD_FROM_FILE, IDC_TOTAL_HEAD_LABEL,
                             IDC_TOTAL_HEAD};
  const std::vector<int> concControls{IDC_CONC_GROUP_LABEL, IDC_CONC_CONSTANT, IDC_CONC_FROM_FILE, IDC_CONCENTRATION_LABEL,
                             IDC_CONCENTRATION};
  const std::vector<int> flowFormat{IDC_FLOW_ASCII, IDC_FLOW_BINARY, IDC_FLOW_STEADY, IDC_FLOW_TRANSIENT};
  Enable({IDC_HOT_START_LABEL, IDC_HOT_START_TIME}, hot);
  const int type = record.simulationType;
  if (type != 1) Enable(flowFormat, false);
  if (type == 0) Enable(concControls, false);
  // A transport-only run takes its flow from a file, so the flow file and its format open up and
  // the choice of initial heads closes.
  if (type == 1) {
    Enable({IDC_FLOW_FILE_LABEL, IDC_FLOW_FILE}, true);
    Enable(headControls, false);
    Enable(flowFormat, true);
  }
  // A hot start reads its heads from the earlier run: there is nothing to generate.
  if (type == 1 || hot) Enable({IDC_GENERATE}, false);
  // A hot start offers no choice between constant and file: the files of the quantities being
  // computed are enabled whatever those radios say. The return matters, because the cold-start
  // rules below would enable the radios again.
  if (hot) {
    if (type != 1) Enable(headControls, false);
    if (type != 0) Enable(concControls, false);
    Enable({IDC_IC_ASCII, IDC_IC_BINARY}, true);
    if (type != 1) Enable({IDC_IC_HEAD_FILE_LABEL, IDC_IC_HEAD_FILE}, true);
    if (type != 0) Enable({IDC_IC_CONC_FILE_LABEL, IDC_IC_CONC_FILE}, true);
    return;
  }
  if (type != 1) {
    Enable({IDC_HEAD_LABEL, IDC_HEAD_CONSTANT, IDC_HEAD_FROM_FILE}, true);
    // The constant and the file exclude each other: with "Read from data set file" checked the
    // total head greys out and the file row opens, together with the Generate button.
    Enable({IDC_TOTAL_HEAD_LABEL, IDC_TOTAL_HEAD}, !headFile);
    Enable({IDC_GENERATE, IDC_IC_HEAD_FILE_LABEL, IDC_IC_HEAD_FILE}, headFile);
  }
  if (type != 0) {
    Enable({IDC_CONC_GROUP_LABEL, IDC_CONC_CONSTANT, IDC_CONC_FROM_FILE}, true);
    Enable({IDC_CONCENTRATION_LABEL, IDC_CONCENTRATION}, !concFile);
    Enable({IDC_IC_CONC_FILE_LABEL, IDC_IC_CONC_FILE}, concFile);
  }
  // The file format matters only if a file is read for a quantity that is computed. With type 2, a
  // constant head and concentration from file this is true; with type 0 a checked concentration
  // file does not count, and the result depends on headFile alone.
  const bool fromFile = (type == 0 && headFile) || (type == 1 && concFile) || (type == 2 && (headFile || concFile));
  Enable({IDC_IC_ASCII, IDC_IC_BINARY}, fromFile);
}

// Copies all three paths, those of disabled rows too, so a path survives while the current choices
// do not use it.
void CDlgFWInitialConditions::TakePaths() {
  if (CStaticFileName* f = fileField(this, IDC_IC_HEAD_FILE)) record.icPressureHeadFile = f->GetFileName();
  if (CStaticFileName* f = fileField(this, IDC_IC_CONC_FILE)) record.icConcentrationFile = f->GetFileName();
  if (CStaticFileName* f = fileField(this, IDC_FLOW_FILE)) record.flowPressureHeadFile = f->GetFileName();
}

void CDlgFWInitialConditions::OnOK() {
  // Must precede the choices below, which take their paths from record.
  TakePaths();
  FwIcChoices choices;
  choices.simulationType = record.simulationType;
  // The radios are read from the controls, because no data exchange has run yet in this method and
  // record may still hold their earlier values.
  choices.hotStart = dlgIsChecked(this, IDC_HOT_START);
  choices.headFromFile = dlgIsChecked(this, IDC_HEAD_FROM_FILE);
  choices.concFromFile = dlgIsChecked(this, IDC_CONC_FROM_FILE);
  choices.icPressureHeadFile = record.icPressureHeadFile;
  choices.icConcentrationFile = record.icConcentrationFile;
  choices.flowPressureHeadFile = record.flowPressureHeadFile;
  // Reports one missing file at a time and returns before the base OnOK, so the dialog stays open
  // with its entries. The folder is cut from the message only; record keeps the full path.
  if (const std::optional<std::string> missing = fwFirstMissingIcFile(choices)) {
    std::string name = *missing;
    ouStripFilePath(name);
    ouBeep();
    utMessage(MSG_WARNING, "Attention: the file " + name + " does not exist");
    return;
  }
  setProjectModifiedFlags(PM_DATA, 1);
  CDialogZELT::OnOK();
}

// The new name arrives through the shared record, not as a return value. It has to go into the
// field as well as into record, since OnOK reads the field back and would otherwise restore the
// old name.
void CDlgFWInitialConditions::OnGenerate() {
  fwGenerateInitialHeads();
  record.icPressureHeadFile = fwRecord().icPressureHeadFile;
  if (CStaticFileName* field = fileField(this, IDC_IC_HEAD_FILE)) field->SetFileName(record.icPressureHeadFile);
}

bool fwEditInitialConditions() {
  femwaterrec& r = fwRecord();
  // The dialog gets its own copy, so the full paths made for display do not reach the shared
  // record unless the user accepts.
  femwaterrec shown = r;
  shown.icPressureHeadFile = shownPath(r.icPressureHeadFile, r.modelFolder);
  shown.icConcentrationFile = shownPath(r.icConcentrationFile, r.modelFolder);
  shown.flowPressureHeadFile = shownPath(r.flowPressureHeadFile, r.modelFolder);
  // Taken before the dialog runs, because OnGenerate can overwrite this one field of r while the
  // dialog is still open.
  const std::string headFileBefore = r.icPressureHeadFile;
  CDlgFWInitialConditions dialog(shown);
  if (dialog.DoModal() != 1) {
    // Generate IC stores its file at once; Cancel takes that back, though the file stays written.
    r.icPressureHeadFile = headFileBefore;
    return false;
  }
  // Copied field by field so that the rest of the shared record is left alone. The paths return in
  // the form the dialog holds and are not cut down to bare names again. A new control needs its
  // line here too, or its value is lost on OK.
  const femwaterrec& d = dialog.record;
  r.icStartType = d.icStartType;
  r.hotStartTime = d.hotStartTime;
  r.icHeadSource = d.icHeadSource;
  r.icConstantHead = d.icConstantHead;
  r.icConcSource = d.icConcSource;
  r.icConstantConc = d.icConstantConc;
  r.icFileBinary = d.icFileBinary;
  r.flowFileBinary = d.flowFileBinary;
  r.flowFileTransient = d.flowFileTransient;
  r.icPressureHeadFile = d.icPressureHeadFile;
  r.icConcentrationFile = d.icConcentrationFile;
  r.flowPressureHeadFile = d.flowPressureHeadFile;
  return true;
}
