/*
 * Edits the initial conditions of the 3D flow, 3D transport, 2D flow and 1D flow models on copies,
 * one page for each. The constructor of CDlgInitConds builds all four pages but passes each
 * model's switch along when it adds them to the tabs. On a page, DoDataExchange moves values
 * between the controls and the copy `ic`, and each click on a start, format or check control runs
 * the page's update rule. wsDoInitialConditions writes the copies back to the simulation only
 * after OK.
 */
#include "models/wash123d/ui/CDlgInitConds.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "base/text/FormatReal.h"
#include "base/text/PathParts.h"
#include "base/text/ScanNumber.h"
#include "core/files/FileDialogs.h"
#include "core/project/ProjectState.h"
#include "models/femwater/ui/CDlgFWGenerateIC.h"
#include "models/femwater/ui/FemwaterDialogRows.h"
#include "models/wash123d/WashSimulation.h"
#include "models/wash123d/ui/CDlgSolvOpts.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/StaticFileName.h"
#include "uikit/ui/TabDialogZELT.h"

namespace {

// The 2D and 1D flow pages share the last id, 3743. Control ids start again at 1010 on each page,
// so a control must be looked up from its own page.
enum { IDD_3D_FLOW = 3741, IDD_3D_TRANS, IDD_FLOW };
// The file dialog kind of concentration initial conditions.
constexpr int kConcentrationFileKind = 9;

// Each filter is a display text and its patterns, separated by a bar, with two bars to end the
// list.
const char* const kHeadFilter = "Head initial condition (*.phd, *.dat)|*.phd;*.dat||";
const char* const kVelocityFilter = "Velocity initial condition (*.vel, *.dat)|*.vel;*.dat||";
const char* const kMoistureFilter = "Moisture content initial condition (*.mcn, *.dat)|*.mcn;*.dat||";
const char* const kDepthFilter = "Depth initial condition (*.phd, *.dat)|*.phd;*.dat||";

// The label gets a control id so that it can be shown, hidden or disabled together with its edit.
QLabel* label(QWidget* page, const char* text, int id) {
  auto* l = new QLabel(text, page);
  setKitControlId(l, id);
  return l;
}

// Adds a file name field with its browse button on a new row at the bottom of the grid.
CStaticFileName* fileField(QWidget* page, QGridLayout* grid, int id, const char* filter) {
  auto* field = new CStaticFileName(id, page);
  field->setMinimumWidth(220);
  grid->addWidget(field, grid->rowCount(), 0, 1, 4);
  field->AttachBrowseButton(0, true, filter, "...");
  return field;
}

// The row number is read once, because adding the label raises rowCount() and a second call would
// put the edit one row lower.
void valueRow(QWidget* page, QGridLayout* grid, const char* text, int labelId, int editId) {
  const int row = grid->rowCount();
  grid->addWidget(label(page, text, labelId), row, 0);
  grid->addWidget(new CEditZELTFloat(editId, page), row, 1);
}

// Page must offer a public UpdateControlsNow, since the handler is connected from outside the
// class and UpdateControls is not public.
template <class Page>
CToggleBoxZELT* check(Page* page, QGridLayout* grid, const char* text, int id) {
  auto* box = new CToggleBoxZELT(text, id, page);
  grid->addWidget(box, grid->rowCount(), 0, 1, 4);
  QObject::connect(box, &QAbstractButton::clicked, page, [page] { page->UpdateControlsNow(); });
  return box;
}

// The groups every page starts with; clicks of the start radios run the page's update.
template <class Page>
void commonGroups(Page* page, QVBoxLayout* layout) {
  auto* type = new QGroupBox("Initial condition type", page);
  auto* typeGrid = new QGridLayout(type);
  auto* cold = new CRadioButtonZELT("Cold start", IDC_IC_COLD, page);
  auto* hot = new CRadioButtonZELT("Hot start", IDC_IC_HOT, page);
  fwPairRadios(page, cold, hot);
  typeGrid->addWidget(cold, 0, 0);
  typeGrid->addWidget(hot, 1, 0);
  typeGrid->addWidget(new QLabel("Time:", page), 1, 1);
  typeGrid->addWidget(new CEditZELTFloat(IDC_IC_TIME, page), 1, 2);
  auto* format = new QGroupBox("File format", page);
  auto* formatGrid = new QGridLayout(format);
  auto* ascii = new CRadioButtonZELT("ASCII", IDC_IC_ASCII, page);
  auto* binary = new CRadioButtonZELT("Binary", IDC_IC_BINARY, page);
  fwPairRadios(page, ascii, binary);
  formatGrid->addWidget(ascii, 0, 0);
  formatGrid->addWidget(binary, 0, 1);
  // The format radios are connected too, because the 1D page's update rule depends on Binary.
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{cold, hot, ascii, binary})
    QObject::connect(b, &QAbstractButton::clicked, page, [page] { page->UpdateControlsNow(); });
  layout->addWidget(type);
  layout->addWidget(format);
}

// Start type, file format and time are passed as separate references, so the unrelated record
// types of the pages can share this code.
void exchangeCommon(CDataExchange& dx, std::int32_t& icType, std::int32_t& fileFormat, double& time) {
  fwDDXRadioPair(dx, IDC_IC_COLD, IDC_IC_HOT, icType);
  fwDDXRadioPair(dx, IDC_IC_ASCII, IDC_IC_BINARY, fileFormat);
  dlgDDXDouble(dx, IDC_IC_TIME, time, -1);
}

// With "Read from file" the file field shows in place of the value edits and their labels.
void showFileOrValues(QWidget* page, int checkId, int fileId, std::initializer_list<int> valueIds) {
  // The file field's browse button is a widget of its own and has to be shown or hidden
  // separately. Hiding only changes what is visible: the hidden file name or value stays in its
  // control and comes back when the box is switched again.
  const bool fromFile = dlgIsChecked(page, checkId);
  dlgShowItem(page, fileId, fromFile);
  if (auto* field = dynamic_cast<CStaticFileName*>(kitDialogItem(page, fileId)))
    if (field->BrowseButton()) field->BrowseButton()->setVisible(fromFile);
  for (int id : valueIds) dlgShowItem(page, id, !fromFile);
}

}  // namespace

// ---- 3D flow -------------------------------------------------------------------------------

CDlgInitConds3DFlow::CDlgInitConds3DFlow(const EWs3DFlowInitConds& record)
    : CPropertyPageZELT(IDD_3D_FLOW), ic(record) {
  // Each group offers a constant value or a file. Both sets of controls are created here, and
  // UpdateControls later decides which of them is visible.
  SetPageTitle("3D Flow");
  auto* layout = new QVBoxLayout(this);
  commonGroups(this, layout);
  auto* head = new QGroupBox("Initial condition for head", this);
  auto* headGrid = new QGridLayout(head);
  check(this, headGrid, "Read from file", IDC_HEAD_FROM_FILE);
  // The label and both radios share one row, so its number is fetched before the first of them is
  // added.
  const int row = headGrid->rowCount();
  headGrid->addWidget(new QLabel("Head Type:", this), row, 0);
  auto* pressure = new CRadioButtonZELT("Pressure Head", IDC_PRESSURE_HEAD, this);
  auto* total = new CRadioButtonZELT("Total Head", IDC_TOTAL_HEAD, this);
  fwPairRadios(this, pressure, total);
  headGrid->addWidget(pressure, row, 1);
  headGrid->addWidget(total, row, 2);
  valueRow(this, headGrid, "Value:", IDC_HEAD_VALUE_LABEL, IDC_HEAD_VALUE);
  fileField(this, headGrid, IDC_HEAD_FILE, kHeadFilter);
  auto* velocity = new QGroupBox("Initial condition for velocity", this);
  auto* velocityGrid = new QGridLayout(velocity);
  check(this, velocityGrid, "Read from file", IDC_VELOCITY_FROM_FILE);
  valueRow(this, velocityGrid, "Vx:", IDC_VX_LABEL, IDC_VX);
  valueRow(this, velocityGrid, "Vy:", IDC_VY_LABEL, IDC_VY);
  valueRow(this, velocityGrid, "Vz:", IDC_VZ_LABEL, IDC_VZ);
  fileField(this, velocityGrid, IDC_VELOCITY_FILE, kVelocityFilter);
  auto* moisture = new QGroupBox("Initial condition for moisture content", this);
  auto* moistureGrid = new QGridLayout(moisture);
  check(this, moistureGrid, "Read from file", IDC_MOISTURE_FROM_FILE);
  valueRow(this, moistureGrid, "Value:", IDC_MOISTURE_VALUE_LABEL, IDC_MOISTURE_VALUE);
  fileField(this, moistureGrid, IDC_MOISTURE_FILE, kMoistureFilter);
  layout->addWidget(head);
  layout->addWidget(velocity);
  layout->addWidget(moisture);
}

// UpdateControls reads the radios and checks, which this page sets only through DoDataExchange, so
// it follows the base class initialisation.
bool CDlgInitConds3DFlow::OnInitDialog() {
  const bool result = CPropertyPageZELT::OnInitDialog();
  UpdateControls();
  return result;
}

// Values and file names are both exchanged whichever is visible, so a switch to a file does not
// lose the constant that was entered before.
void CDlgInitConds3DFlow::DoDataExchange(CDataExchange& dx) {
  exchangeCommon(dx, ic.icType, ic.fileFormat, ic.hotStartTime);
  fwDDXCheck(dx, IDC_HEAD_FROM_FILE, ic.headFromFile);
  fwDDXRadioPair(dx, IDC_PRESSURE_HEAD, IDC_TOTAL_HEAD, ic.headType);
  dlgDDXDouble(dx, IDC_HEAD_VALUE, ic.headValue, -1);
  dlgDDXFileName(dx, IDC_HEAD_FILE, ic.headFile);
  fwDDXCheck(dx, IDC_VELOCITY_FROM_FILE, ic.velocityFromFile);
  dlgDDXDouble(dx, IDC_VX, ic.vx, -1);
  dlgDDXDouble(dx, IDC_VY, ic.vy, -1);
  dlgDDXDouble(dx, IDC_VZ, ic.vz, -1);
  dlgDDXFileName(dx, IDC_VELOCITY_FILE, ic.velocityFile);
  fwDDXCheck(dx, IDC_MOISTURE_FROM_FILE, ic.moistureFromFile);
  dlgDDXDouble(dx, IDC_MOISTURE_VALUE, ic.moistureValue, -1);
  dlgDDXFileName(dx, IDC_MOISTURE_FILE, ic.moistureFile);
}

// The time applies only to a hot start. Each of the three groups switches between file and values
// by its own check box, so head can come from a file while velocity is typed in.
void CDlgInitConds3DFlow::UpdateControls() {
  dlgEnableItem(this, IDC_IC_TIME, dlgIsChecked(this, IDC_IC_HOT));
  showFileOrValues(this, IDC_HEAD_FROM_FILE, IDC_HEAD_FILE, {IDC_HEAD_VALUE, IDC_HEAD_VALUE_LABEL});
  showFileOrValues(this, IDC_VELOCITY_FROM_FILE, IDC_VELOCITY_FILE,
                   {IDC_VX, IDC_VY, IDC_VZ, IDC_VX_LABEL, IDC_VY_LABEL, IDC_VZ_LABEL});
  showFileOrValues(this, IDC_MOISTURE_FROM_FILE, IDC_MOISTURE_FILE, {IDC_MOISTURE_VALUE, IDC_MOISTURE_VALUE_LABEL});
}

// ---- 3D transport --------------------------------------------------------------------------

CDlgInitConds3DTrans::CDlgInitConds3DTrans(const EWs3DTransInitConds& record, const std::vector<EWsChemical>& list)
    : CPropertyPageZELT(IDD_3D_TRANS), ic(record), chemicals(list), m_grid(new CSpreadSheetZELT(this)) {
  // The species grid takes the place of single value edits, as each chemical has its own
  // concentration and file.
  SetPageTitle("3D Transport");
  auto* layout = new QVBoxLayout(this);
  commonGroups(this, layout);
  auto* species = new QGroupBox("Initial condition for species", this);
  auto* speciesGrid = new QGridLayout(species);
  check(this, speciesGrid, "Read from file", IDC_FROM_FILE);
  setKitControlId(m_grid, IDC_GRID);
  speciesGrid->addWidget(m_grid, speciesGrid->rowCount(), 0, 1, 4);
  layout->addWidget(species, 1);
}

// Fills the grid from `chemicals`. Row 0 holds the titles and row r shows chemicals[r - 1], so two
// chemicals give three rows and an empty list leaves just the titles. OnGridNotify and Browse rely
// on the same offset.
bool CDlgInitConds3DTrans::OnInitDialog() {
  const bool result = CPropertyPageZELT::OnInitDialog();
  m_grid->SetColumnCount(4);
  m_grid->SetFixedRowCount(1);
  m_grid->SetRowCount(static_cast<int>(chemicals.size()) + 1);
  const char* titles[] = {"Name", "Concentration", "Browse", "Path and filename"};
  for (int c = 0; c < 4; ++c) m_grid->SetItemText(0, c, titles[c]);
  for (int r = 1; r <= static_cast<int>(chemicals.size()); ++r) {
    const EWsChemical& c = chemicals[static_cast<std::size_t>(r - 1)];
    m_grid->SetItemText(r, COL_NAME, c.name);
    // Name and path are read-only; a path is changed through the Browse button of its row.
    m_grid->SetItemState(r, COL_NAME, CELL_READONLY);
    m_grid->SetItemText(r, COL_CONCENTRATION, ouFormatReal(c.icConcentration, -1, 15, 0));
    SpreadSheetCellKind button;
    button.column = COL_BROWSE;
    button.kind = SHEET_BUTTON;
    button.label = "Browse...";
    m_grid->SetCellKind(r, COL_BROWSE, button);
    m_grid->SetItemText(r, COL_PATH, c.icFile);
    m_grid->SetItemState(r, COL_PATH, CELL_READONLY);
  }
  m_grid->SetColumnWidth(COL_BROWSE, 60);
  m_grid->Refresh();
  UpdateControls();
  return result;
}

// The grid is not exchanged here: its edits go into `chemicals` as they are made, through
// OnGridNotify and Browse.
void CDlgInitConds3DTrans::DoDataExchange(CDataExchange& dx) {
  exchangeCommon(dx, ic.icType, ic.fileFormat, ic.hotStartTime);
  fwDDXCheck(dx, IDC_FROM_FILE, ic.fromFile);
}

// Either the concentration column or the browse and path columns are visible, never both. Hidden
// columns keep their contents.
void CDlgInitConds3DTrans::UpdateControls() {
  dlgEnableItem(this, IDC_IC_TIME, dlgIsChecked(this, IDC_IC_HOT));
  const bool fromFile = dlgIsChecked(this, IDC_FROM_FILE);
  m_grid->setColumnHidden(COL_CONCENTRATION, fromFile);
  m_grid->setColumnHidden(COL_BROWSE, !fromFile);
  m_grid->setColumnHidden(COL_PATH, !fromFile);
}

// Takes button presses and finished edits from the grid and stores them in the copied chemicals.
// The row test keeps out the title row and makes `row - 1` a valid index; with no chemicals, every
// row is turned away.
int CDlgInitConds3DTrans::OnGridNotify(QWidget* grid, int code, int row, int column) {
  if (grid != m_grid || row < 1 || row > static_cast<int>(chemicals.size())) return 0;
  if (code == GRID_CELL_CHANGED && column == COL_BROWSE) {
    Browse(row);
  } else if (code == GRID_END_EDIT && column == COL_CONCENTRATION) {
    double value = 0.0;
    // Text that is not a number returns -1 and leaves the chemical's stored concentration as it
    // was.
    if (scanDouble(m_grid->GetItemText(row, column), value) != ScanResult::Converted) return -1;
    chemicals[static_cast<std::size_t>(row - 1)].icConcentration = value;
  }
  return 0;
}

// The caller must pass a data row, from 1 to the number of chemicals.
void CDlgInitConds3DTrans::Browse(int row) {
  EWsChemical& c = chemicals[static_cast<std::size_t>(row - 1)];
  std::string folder, name;
  // "Not Specified" stands for no file, so it must not be split into a folder and a name; the file
  // dialog then gets two empty strings.
  if (c.icFile != "Not Specified") {
    folder = ouGetFilePath(c.icFile);
    name = ouGetFileName(c.icFile);
  }
  if (!fiGetOpenFileName("Concentration Initial Condition", folder, name, kConcentrationFileKind, nullptr)) return;
  // The parts are joined without a separator, so the folder has to end with one. If no file is
  // chosen, the method has already returned and the old path stays.
  c.icFile = folder + name;
  m_grid->SetItemText(row, COL_PATH, c.icFile);
  m_grid->Refresh();
}

// ---- 2D and 1D flow ------------------------------------------------------------------------

CDlgInitCondsFlow::CDlgInitCondsFlow(int templateId, const char* caption) : CPropertyPageZELT(templateId) {
  // Builds the controls for both the 2D and the 1D page. IsOneD and Record depend on the derived
  // class, which does not exist yet at this point, so nothing here may call them. The differences
  // are applied in OnInitDialog and UpdateControls.
  SetPageTitle(caption);
  auto* layout = new QVBoxLayout(this);
  commonGroups(this, layout);
  auto* level = new QGroupBox("Initial condition for water depth", this);
  auto* levelGrid = new QGridLayout(level);
  check(this, levelGrid, "Read from file", IDC_LEVEL_FROM_FILE);
  const int row = levelGrid->rowCount();
  levelGrid->addWidget(new QLabel("Water level:", this), row, 0);
  auto* depth = new CRadioButtonZELT("Depth", IDC_DEPTH, this);
  auto* stage = new CRadioButtonZELT("Stage", IDC_STAGE, this);
  fwPairRadios(this, depth, stage);
  levelGrid->addWidget(depth, row, 1);
  levelGrid->addWidget(stage, row, 2);
  valueRow(this, levelGrid, "Value:", IDC_LEVEL_VALUE_LABEL, IDC_LEVEL_VALUE);
  fileField(this, levelGrid, IDC_LEVEL_FILE, kDepthFilter);
  check(this, levelGrid, "Generate from scatter points", IDC_GENERATE);
  auto* select = new CButtonZELT("Select Scatter...", IDC_SELECT_SCATTER, this);
  select->setAutoDefault(false);
  levelGrid->addWidget(select, levelGrid->rowCount(), 0);
  // The derived page's scatter overrides are reached when the button is clicked, as the page is
  // complete by then.
  connect(select, &QAbstractButton::clicked, this, [this] { OnSelectScatter(); });
  auto* velocity = new QGroupBox("Initial condition for velocity", this);
  auto* velocityGrid = new QGridLayout(velocity);
  check(this, velocityGrid, "Read from file", IDC_VELOCITY_FROM_FILE);
  valueRow(this, velocityGrid, "Vx:", IDC_VX_LABEL, IDC_VX);
  valueRow(this, velocityGrid, "Vy:", IDC_VY_LABEL, IDC_VY);
  fileField(this, velocityGrid, IDC_VELOCITY_FILE, kVelocityFilter);
  layout->addWidget(level);
  layout->addWidget(velocity);
}

// Generation from scatter points is offered on the 1D page only, so the 2D page hides both of its
// controls. UpdateControls is virtual, so the 1D page's own rule runs here.
bool CDlgInitCondsFlow::OnInitDialog() {
  const bool result = CPropertyPageZELT::OnInitDialog();
  if (!IsOneD()) {
    dlgShowItem(this, IDC_GENERATE, false);
    dlgShowItem(this, IDC_SELECT_SCATTER, false);
  }
  UpdateControls();
  return result;
}

// Record() returns the derived page's `ic` as its base type, so one exchange serves both records.
void CDlgInitCondsFlow::DoDataExchange(CDataExchange& dx) {
  EWsFlowInitConds& ic = Record();
  exchangeCommon(dx, ic.icType, ic.fileFormat, ic.hotStartTime);
  fwDDXCheck(dx, IDC_LEVEL_FROM_FILE, ic.levelFromFile);
  fwDDXRadioPair(dx, IDC_DEPTH, IDC_STAGE, ic.levelType);
  dlgDDXDouble(dx, IDC_LEVEL_VALUE, ic.levelValue, -1);
  dlgDDXFileName(dx, IDC_LEVEL_FILE, ic.levelFile);
  fwDDXCheck(dx, IDC_VELOCITY_FROM_FILE, ic.velocityFromFile);
  dlgDDXDouble(dx, IDC_VX, ic.vx, -1);
  dlgDDXDouble(dx, IDC_VY, ic.vy, -1);
  dlgDDXFileName(dx, IDC_VELOCITY_FILE, ic.velocityFile);
}

// Generating the level rules out both a file and a typed value, so those controls are disabled.
// Disabling and hiding are separate: with Generate ticked and Read from file clear, the value edit
// is visible but greyed, and the file field is hidden.
void CDlgInitCondsFlow::UpdateControls() {
  dlgEnableItem(this, IDC_IC_TIME, dlgIsChecked(this, IDC_IC_HOT));
  const bool generate = IsOneD() && dlgIsChecked(this, IDC_GENERATE);
  dlgEnableItem(this, IDC_SELECT_SCATTER, generate);
  for (int id : {IDC_LEVEL_FROM_FILE, IDC_LEVEL_FILE, IDC_LEVEL_VALUE, IDC_LEVEL_VALUE_LABEL})
    dlgEnableItem(this, id, !generate);
  showFileOrValues(this, IDC_LEVEL_FROM_FILE, IDC_LEVEL_FILE, {IDC_LEVEL_VALUE, IDC_LEVEL_VALUE_LABEL});
  showFileOrValues(this, IDC_VELOCITY_FROM_FILE, IDC_VELOCITY_FILE, {IDC_VX, IDC_VY, IDC_VX_LABEL, IDC_VY_LABEL});
}

// Works on local copies and stores them only if fwSelectScatterDataSet returns true, so otherwise
// the earlier selection stays.
void CDlgInitCondsFlow::OnSelectScatter() {
  Guid setId;
  std::string dataSetName;
  GetScatterSelection(setId, dataSetName);
  if (fwSelectScatterDataSet(setId, dataSetName)) SetScatterSelection(setId, dataSetName);
}

CDlgInitConds2DFlow::CDlgInitConds2DFlow(const EWs2DFlowInitConds& record)
    : CDlgInitCondsFlow(IDD_FLOW, "2D Flow"), ic(record) {}

CDlgInitConds1DFlow::CDlgInitConds1DFlow(const EWs1DFlowInitConds& record)
    : CDlgInitCondsFlow(IDD_FLOW, "1D Flow"), ic(record) {}

// Adds the one check that the shared record lacks. The scatter set and data set name are not
// exchanged, as SetScatterSelection writes them straight to `ic`.
void CDlgInitConds1DFlow::DoDataExchange(CDataExchange& dx) {
  CDlgInitCondsFlow::DoDataExchange(dx);
  fwDDXCheck(dx, IDC_GENERATE, ic.generateFromScatter);
}

void CDlgInitConds1DFlow::GetScatterSelection(Guid& setId, std::string& dataSetName) const {
  setId = ic.scatterSetId;
  dataSetName = ic.scatterDatasetName;
}

void CDlgInitConds1DFlow::SetScatterSelection(const Guid& setId, const std::string& dataSetName) {
  ic.scatterSetId = setId;
  ic.scatterDatasetName = dataSetName;
}

// Puts the 1D limits around the shared rule, and the order matters. Generate is cleared before the
// base call, because that call reads it to enable the level controls. Vy is hidden after it,
// because the base shows Vy again whenever the velocity is not read from a file.
void CDlgInitConds1DFlow::UpdateControls() {
  // A binary file cannot be generated from scatter points.
  const bool binary = dlgIsChecked(this, IDC_IC_BINARY);
  // setChecked does not emit clicked(), so clearing the box does not start this update again.
  // Going back to ASCII enables the box but does not tick it again.
  if (binary)
    if (auto* box = qobject_cast<QAbstractButton*>(kitDialogItem(this, IDC_GENERATE))) box->setChecked(false);
  dlgEnableItem(this, IDC_GENERATE, !binary);
  CDlgInitCondsFlow::UpdateControls();
  dlgShowItem(this, IDC_VY, false);
  dlgShowItem(this, IDC_VY_LABEL, false);
}

// ---- the dialog ----------------------------------------------------------------------------

CDlgInitConds::CDlgInitConds(const EWsSimulation& sim, QWidget* parent)
    : CDialogZELT(IDD, parent),
      flow3D(new CDlgInitConds3DFlow(sim.ic3DFlow)),
      transport3D(new CDlgInitConds3DTrans(sim.ic3DTransport, sim.chemicals)),
      flow2D(new CDlgInitConds2DFlow(sim.ic2DFlow)),
      flow1D(new CDlgInitConds1DFlow(sim.ic1DFlow)),
      m_tabs(new CTabDialogZELT(0, this)) {
  // All four pages exist whatever the model switches say, because wsDoInitialConditions reads each
  // of them after the dialog closes. A page for a model that is switched off still holds the copy
  // taken from the simulation.
  setWindowTitle("WASH123D Initial Conditions");
  setKitControlId(m_tabs, IDC_TABS);
  wsAddPageIf(m_tabs, flow3D, sim.model3DFlow, this);
  wsAddPageIf(m_tabs, transport3D, sim.model3DTransport, this);
  wsAddPageIf(m_tabs, flow2D, sim.model2DFlow, this);
  wsAddPageIf(m_tabs, flow1D, sim.model1DFlow, this);
  m_tabs->Attach();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_tabs, 1);
  layout->addLayout(kitHelpOkCancelRow(this));
}

// Returns true only after OK; otherwise the copies are dropped with the dialog and the simulation
// is unchanged.
bool wsDoInitialConditions() {
  if (!wsSimulation) return false;
  EWsSimulation& s = *wsSimulation;
  CDlgInitConds dialog(s);
  if (dialog.DoModal() != 1) return false;
  s.ic3DFlow = dialog.flow3D->ic;
  // The transport record is copied field by field, limited to the four values its page exchanges.
  // The concentrations and files travel with the chemicals, whose whole list is replaced.
  const EWs3DTransInitConds& t = dialog.transport3D->ic;
  s.ic3DTransport.icType = t.icType;
  s.ic3DTransport.fileFormat = t.fileFormat;
  s.ic3DTransport.hotStartTime = t.hotStartTime;
  s.ic3DTransport.fromFile = t.fromFile;
  s.chemicals = dialog.transport3D->chemicals;
  // The casts assign only the shared base part of the 2D and 1D records. What the 1D record adds
  // for scatter generation is therefore copied separately below; a new field in a derived record
  // would need its own line here too.
  static_cast<EWsFlowInitConds&>(s.ic2DFlow) = dialog.flow2D->ic;
  static_cast<EWsFlowInitConds&>(s.ic1DFlow) = dialog.flow1D->ic;
  s.ic1DFlow.generateFromScatter = dialog.flow1D->ic.generateFromScatter;
  s.ic1DFlow.scatterSetId = dialog.flow1D->ic.scatterSetId;
  s.ic1DFlow.scatterDatasetName = dialog.flow1D->ic.scatterDatasetName;
  setProjectModifiedFlags(PM_DATA, 1);
  return true;
}
