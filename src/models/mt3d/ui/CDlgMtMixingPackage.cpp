/*
 * Edits the point sources and sinks of the transport model, one sheet row per entry, with the type
 * and concentrations of one stress period at a time. The entries live in a working copy that
 * loadData fetches, the grid handlers change and OnOK checks and stores. The package choice and
 * the recharge and evapotranspiration flags go straight to the shared record instead. After a
 * change of entries or period, fillGrid shows the values first and updateControls then sets what
 * can be edited. Periods are numbered from 1 on screen and from 0 in the copy.
 */
#include "models/mt3d/ui/CDlgMtMixingPackage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <set>

#include "base/Messages.h"
#include "base/text/FormatReal.h"
#include "base/text/ScanNumber.h"
#include "core/project/ProjectState.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/simulation/ui/StressPeriodSpanLabels.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/mt3d/simulation/PointSources.h"
#include "models/mt3d/simulation/SourceSinkRecord.h"
#include "models/mt3d/ui/CDlgMtArealSS.h"
#include "uikit/sheet/ComboCell.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/SpreadSheetCellKind.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/ListBoxZELT.h"
#include "uikit/ui/SpinButtonCtrlZELT.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

enum {
  IDC_RIVER = 58, IDC_STREAM = 59, IDC_MXSS_EDIT = 38, IDC_MXSS_TEXT = 2023, IDC_RECHARGE = 20, IDC_EVT = 21,
  IDC_SPECIES = 62, IDC_INIT_HEADS = 45, IDC_INIT_RIVERS = 43, IDC_INIT_WELLS = 41, IDC_INIT_GHB = 44,
  IDC_PERIOD = 16, IDC_PERIOD_SPIN = 17, IDC_START = 1995, IDC_END = 1996, IDC_USE_PREVIOUS = 19,
  IDC_GRID = 1783, IDC_ADD = 48, IDC_DELETE = 47, IDC_RESET = 4, IDC_GROUP = 2406,
};
// Boundary-condition list types of the shared stress-period data.
constexpr int kBcRiver = 0, kBcGeneralHead = 2, kBcWell = 3, kBcStream = 4;
// The order follows the type codes: buildColumns makes these texts the combo options and fillGrid
// hands the cell the stored code. Another order would show stored entries under the wrong type.
constexpr const char* kTypeTexts[kNumPointSourceTypes] = {"conhead", "well", "river/stream",
                                                          "genhead", "specconc", "massload"};
// The initialise buttons by gathering kind.
constexpr int kInitButtons[4] = {IDC_INIT_HEADS, IDC_INIT_WELLS, IDC_INIT_RIVERS, IDC_INIT_GHB};
// Read-only cells are drawn on the button face.
constexpr GridColor kButtonFace = gridRgb(240, 240, 240);

std::string integerText(int v) { return std::to_string(v); }
std::string real(double v) { return ouFormatReal(v, -1, 15, 0); }

// Gives the shared record, not the working copy. It is dereferenced without a test, so
// mtInitializeSourceSink has to run first, as it does in OnInitDialog and OnReset.
mtsourcesinkrec& ssm() { return *mtSourceSinkRecord(); }

// False when there is no basic package or the slot lies outside 0 to kIunitSize - 1; otherwise a
// nonzero unit number means the package is in use.
bool packageInUse(int slot) {
  const mfbasicrec* basic = mfPackages().basic.get();
  return basic && slot >= 0 && slot < kIunitSize && basic->iunit[slot] != 0;
}

// The list type a gathering kind takes its cells from.
int listTypeOfKind(int kind) {
  // Rivers and streams share one gathering kind, and the record's flag decides between their
  // lists: 0 gives kBcRiver, anything else kBcStream. Constant heads have no list here, so
  // updateInitializeButtons handles them before calling this.
  if (kind == kPointSourceWell) return kBcWell;
  if (kind == kPointSourceGeneralHead) return kBcGeneralHead;
  return ssm().streamSourceSink != 0 ? kBcStream : kBcRiver;
}

// Reads the text as a real number and accepts it only when it is whole: "3.0" gives 3, "2.5" is
// refused. With limits 1 to 10, "12" returns false although value has already become 12, so value
// may be used only after a true result.
bool parsesInteger(const std::string& text, int low, int high, int& value) {
  double v = 0.0;
  if (scanDouble(text, v) != ScanResult::Converted || v != static_cast<int>(v)) return false;
  value = static_cast<int>(v);
  return value >= low && value <= high;
}

}  // namespace

// Adds names after those already in the box, so a caller that fills it again must clear it first,
// as OnInitDialog does. With no species the box is only disabled and its items stay. A widget that
// is not a list widget is ignored.
void mtiFillSpeciesListBox(int dialogId, QWidget* /*dialog*/, int /*listId*/, QWidget* list, bool allSpecies) {
  auto* box = qobject_cast<QListWidget*>(list);
  if (!box) return;
  if (mtSpecies().empty()) {
    box->setEnabled(false);
    return;
  }
  box->setEnabled(true);
  std::vector<std::string> names;
  mtGetSpeciesNameList(dialogId, allSpecies, names);
  for (const std::string& name : names) box->addItem(QString::fromStdString(name));
}

CDlgMtMixingPackage::CDlgMtMixingPackage(int firstPeriod, QWidget* parent)
    : CDialogZELT(kSourceSinkMixingDialog, parent), initialPeriod(firstPeriod), m_grid(new CSpreadSheetZELT(this)) {
  setWindowTitle("Source/Sink Mixing Package");
  setKitControlId(m_grid, IDC_GRID);
  auto* top = new QGridLayout;
  top->addWidget(new CRadioButtonZELT("Use river package", IDC_RIVER, this), 0, 0);
  top->addWidget(new CRadioButtonZELT("Use stream package", IDC_STREAM, this), 1, 0);
  top->addWidget(new QLabel("Maximum number of point sources/sinks:", this), 2, 0);
  top->addWidget(new CEditZELTInt(IDC_MXSS_EDIT, this), 2, 1);
  auto* mxss = new QLabel(this);
  setKitControlId(mxss, IDC_MXSS_TEXT);
  top->addWidget(mxss, 2, 2);
  top->addWidget(new CButtonZELT("Recharge...", IDC_RECHARGE, this), 0, 3);
  top->addWidget(new CButtonZELT("Evapotrans...", IDC_EVT, this), 1, 3);
  top->addWidget(new CListBoxZELT(IDC_SPECIES, this), 0, 4, 3, 1);
  auto* init = new QGroupBox("Initialize point sources/sinks from MODFLOW", this);
  auto* initRow = new QHBoxLayout(init);
  const std::pair<int, const char*> inits[] = {
      {IDC_INIT_HEADS, "Con. Head"}, {IDC_INIT_RIVERS, "River/Stream"}, {IDC_INIT_WELLS, "Well"}, {IDC_INIT_GHB, "Gen. Head"}};
  for (const auto& [id, text] : inits) initRow->addWidget(new CButtonZELT(text, id, this));
  auto* group = new QGroupBox("Point sources/sinks", this);
  setKitControlId(group, IDC_GROUP);
  auto* period = new QHBoxLayout;
  period->addWidget(new QLabel("Stress period:", this));
  auto* periodEdit = new CEditZELTInt(IDC_PERIOD, this);
  period->addWidget(periodEdit);
  period->addWidget(new CSpinButtonCtrlZELT(IDC_PERIOD_SPIN, this));
  period->addWidget(new QLabel("Start:", this));
  period->addWidget(kitLabel("", IDC_START, this));
  period->addWidget(new QLabel("End:", this));
  period->addWidget(kitLabel("", IDC_END, this));
  period->addWidget(new CToggleBoxZELT("Use previous", IDC_USE_PREVIOUS, this));
  period->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(new CButtonZELT("Add", IDC_ADD, this));
  buttons->addWidget(new CButtonZELT("Delete", IDC_DELETE, this));
  auto* inner = new QVBoxLayout(group);
  inner->addLayout(period);
  inner->addWidget(m_grid, 1);
  inner->addLayout(buttons);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(new CButtonZELT("Reset", IDC_RESET, this));
  bottom->addLayout(kitHelpOkCancelRow(this), 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(init);
  layout->addWidget(group, 1);
  layout->addLayout(bottom);
  // Looks the button up by its control id, so each button has to be created before it is connected
  // here.
  const auto onClick = [this](int id, auto action) {
    connect(qobject_cast<QAbstractButton*>(kitDialogItem(this, id)), &QAbstractButton::clicked, this, action);
  };
  onClick(IDC_ADD, [this] { OnAdd(); });
  onClick(IDC_DELETE, [this] { OnDelete(); });
  onClick(IDC_RESET, [this] { OnReset(); });
  onClick(IDC_USE_PREVIOUS, [this] { OnUsePrevious(); });
  onClick(IDC_INIT_HEADS, [this] { OnInitialize(kPointSourceConstantHead); });
  onClick(IDC_INIT_WELLS, [this] { OnInitialize(kPointSourceWell); });
  onClick(IDC_INIT_RIVERS, [this] { OnInitialize(kPointSourceRiver); });
  onClick(IDC_INIT_GHB, [this] { OnInitialize(kPointSourceGeneralHead); });
  onClick(IDC_RECHARGE, [this] { OnArealConcentrations(kRechargeConcentration); });
  onClick(IDC_EVT, [this] { OnArealConcentrations(kEtConcentration); });
  // These run on a user's click only. The setChecked call in loadData does not emit clicked, so
  // showing the stored choice never writes it back.
  onClick(IDC_RIVER, [] { ssm().streamSourceSink = 0; });
  onClick(IDC_STREAM, [] { ssm().streamSourceSink = 1; });
  // textChanged also fires when code changes the text, not just on typing, so loadData has to
  // block it while it sets the period.
  connect(periodEdit, &QLineEdit::textChanged, this, [this] { OnStressPeriodChange(); });
  resize(640, 520);
}

bool CDlgMtMixingPackage::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  // Has to come first, since the steps below read and write the shared record.
  mtInitializeSourceSink();
  auto* species = qobject_cast<QListWidget*>(kitDialogItem(this, IDC_SPECIES));
  species->clear();
  mtiFillSpeciesListBox(kSourceSinkMixingDialog, this, IDC_SPECIES, species, true);
  if (species->count() > 0) species->setCurrentRow(0);
  // Goes before updateInitializeButtons because it finds out whether there are constant head
  // cells. Then loadData has to fetch the copy before fillGrid and updateControls use it.
  setMaxPointSources();
  updateInitializeButtons();
  loadData();
  fillGrid();
  updateControls();
  return result;
}

// Shows one of two controls. With a MODFLOW simulation the maximum is counted from its cells,
// stored in the record and shown as plain text, and the same count sets hasConstantHeadCells.
// Without one the user types it, from 1 up to the largest 32-bit integer, and OnOK reads it back.
void CDlgMtMixingPackage::setMaxPointSources() {
  QWidget* text = kitDialogItem(this, IDC_MXSS_TEXT);
  auto* edit = dynamic_cast<CEditZELTInt*>(kitDialogItem(this, IDC_MXSS_EDIT));
  text->hide();
  edit->hide();
  if (mfSimulationExists()) {
    ssm().maxPointSourceSinks = mtCountModflowPointSourceCells(&hasConstantHeadCells);
    char shown[32];
    std::snprintf(shown, sizeof shown, " %d", ssm().maxPointSourceSinks);
    qobject_cast<QLabel*>(text)->setText(shown);
    text->show();
    return;
  }
  edit->SetIntRange(1, 2147483647);
  edit->SetInt(ssm().maxPointSourceSinks);
  edit->show();
}

// Gives the period counted from 1, forced into the range of the copy. With 5 periods a typed 9
// counts as 5 and a 0 as 1; with no periods the result is 1. Callers can therefore subtract 1
// without getting a negative index, but still have to compare it with the length of a list that
// may be shorter.
int CDlgMtMixingPackage::CurrentPeriod() const {
  const auto* edit = dynamic_cast<const CEditZELTInt*>(kitDialogItem(const_cast<CDlgMtMixingPackage*>(this), IDC_PERIOD));
  return edit ? std::clamp(edit->GetInt(), 1, std::max(1, copy.numPeriods)) : 1;
}

// The column count depends on copy.numSpecies, so the copy has to be loaded first. The type column
// gets its combo cells here, which fillGrid and OnGridNotify later look up by cast.
void CDlgMtMixingPackage::buildColumns() {
  m_grid->SetColumnCount(copy.numSpecies + kFirstSpeciesColumn);
  m_grid->SetFixedRowCount(1);
  m_grid->SetFixedColumnCount(1);
  auto type = std::make_unique<SpreadSheetCellKind>();
  type->column = kTypeColumn;
  type->kind = SHEET_COMBO;
  type->options.assign(std::begin(kTypeTexts), std::end(kTypeTexts));
  m_grid->SetColumnKind(std::move(type));
  const char* headers[] = {"", "row", "col", "layer", "type"};
  for (int c = 1; c < kFirstSpeciesColumn; ++c) m_grid->SetItemText(0, c, headers[c]);
  std::vector<std::string> names;
  mtGetSpeciesNameList(kSourceSinkMixingDialog, false, names);
  // A species beyond the end of the name list gets an empty header, so the two counts need not
  // agree.
  for (int s = 0; s < copy.numSpecies; ++s)
    m_grid->SetItemText(0, kFirstSpeciesColumn + s, s < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(s)] : "");
  m_grid->SetColumnWidth(0, 21);
  m_grid->SetColumnWidth(kTypeColumn, 85);
}

// Replaces the working copy and rebuilds columns, row numbers and the period controls from it. The
// period goes back to initialPeriod, forced into range. The cell values are not filled here, so
// callers follow up with fillGrid and updateControls.
void CDlgMtMixingPackage::loadData() {
  copy = mtLoadMixingCopy();
  buildColumns();
  m_grid->SetRowCount(copy.numEntries() + 1);
  for (int e = 0; e < copy.numEntries(); ++e) m_grid->SetItemText(e + 1, 0, integerText(e + 1));
  qobject_cast<QAbstractButton*>(kitDialogItem(this, ssm().streamSourceSink == 0 ? IDC_RIVER : IDC_STREAM))
      ->setChecked(true);
  auto* edit = dynamic_cast<CEditZELTInt*>(kitDialogItem(this, IDC_PERIOD));
  auto* spin = dynamic_cast<CSpinButtonCtrlZELT*>(kitDialogItem(this, IDC_PERIOD_SPIN));
  const int periods = std::max(1, copy.numPeriods);
  {
    // Keeps textChanged from running OnStressPeriodChange, which would refill the sheet while the
    // period controls are still being set up.
    const QSignalBlocker block(edit);
    edit->SetIntRange(1, periods);
    edit->SetInt(std::clamp(initialPeriod, 1, periods));
  }
  spin->SetRange(1, periods);
  spin->SetPos(std::clamp(initialPeriod, 1, periods));
  dlgPairControls(this, IDC_PERIOD, IDC_PERIOD_SPIN);
  showPeriodTimes();
}

void CDlgMtMixingPackage::showPeriodTimes() {
  // As dates from the reference time when the stress periods use dates.
  const EMfModelData* data = mfModelData().get();
  // Stays empty when there is no model data.
  std::vector<double> lengths;
  for (int p = 0; data && p < data->GetNumStressPeriods(); ++p) lengths.push_back(data->GetPeriodLength(p));
  mfShowStressPeriodSpan(this, IDC_START, IDC_END, mfReferenceTime(), CurrentPeriod(), lengths);
}

// Row, column and layer belong to the entry and are the same in each period; type and
// concentrations come from the current one. A series too short for the period shows type 0 or
// concentration 0.0, and the copy itself is not changed.
void CDlgMtMixingPackage::fillGrid() {
  const auto p = static_cast<std::size_t>(CurrentPeriod() - 1);
  for (int e = 0; e < copy.numEntries(); ++e) {
    const auto at = static_cast<std::size_t>(e);
    const int row = e + 1;
    m_grid->SetItemText(row, kRowColumn, integerText(copy.entryRows[at]));
    m_grid->SetItemText(row, kColColumn, integerText(copy.entryCols[at]));
    m_grid->SetItemText(row, kLayerColumn, integerText(copy.entryLayers[at]));
    if (auto* type = dynamic_cast<CGridCellCombo*>(m_grid->GetCell(row, kTypeColumn))) {
      const int code = p < copy.entryTypes[at].size() ? copy.entryTypes[at][p] : 0;
      // Keeps an unknown code within the combo's options; for example, -1 is shown as type 0.
      type->SetData(std::clamp(code, 0, kNumPointSourceTypes - 1));
    }
    for (int s = 0; s < copy.numSpecies; ++s) {
      const std::vector<double>& series = copy.entryConc[at][static_cast<std::size_t>(s)];
      m_grid->SetItemText(row, kFirstSpeciesColumn + s, real(p < series.size() ? series[p] : 0.0));
    }
  }
  m_grid->Refresh();
}

// Derives the state of the controls from the copy, the current period and the MODFLOW data, so it
// has to run after each change of these. Without a basic package the two radio buttons are left as
// they are.
void CDlgMtMixingPackage::updateControls() {
  if (mfPackages().basic) {
    const mfiunitslots& units = mfIunitSlots();
    kitDialogItem(this, IDC_RIVER)->setEnabled(packageInUse(units.riv1));
    kitDialogItem(this, IDC_STREAM)->setEnabled(packageInUse(units.str1));
  }
  const mfgriddata* flow = mfGetGridData();
  const bool species = !mtSpecies().empty();
  // Recharge and evapotranspiration count only when the flow grid data marks them as in use and at
  // least one species exists. The result is written to the shared record, and the buttons and
  // species list follow it.
  ssm().useRecharge = flow && flow->rechargeInUse && species ? 1 : 0;
  ssm().useEvapotranspiration = flow && flow->evtInUse && species ? 1 : 0;
  kitDialogItem(this, IDC_RECHARGE)->setEnabled(ssm().useRecharge != 0);
  kitDialogItem(this, IDC_EVT)->setEnabled(ssm().useEvapotranspiration != 0);
  kitDialogItem(this, IDC_SPECIES)->setEnabled(ssm().useRecharge || ssm().useEvapotranspiration);
  const bool entries = copy.numEntries() > 0;
  for (int id : {IDC_PERIOD, IDC_PERIOD_SPIN, IDC_START, IDC_END, IDC_DELETE}) kitDialogItem(this, id)->setEnabled(entries);
  m_grid->setEnabled(entries);
  const int p = CurrentPeriod();
  // Period 1 has no period before it to repeat.
  kitDialogItem(this, IDC_USE_PREVIOUS)->setEnabled(entries && p > 1);
  // For period 3 this reads usePrevious[2]. A period that repeats the one before it has all its
  // cells locked and shaded, row, column and layer included.
  const bool repeats = p > 1 && entries && static_cast<std::size_t>(p - 1) < copy.usePrevious.size() &&
                       copy.usePrevious[static_cast<std::size_t>(p - 1)];
  for (int row = 1; row <= copy.numEntries(); ++row)
    for (int c = 1; c < m_grid->GetColumnCount(); ++c) {
      const unsigned state = m_grid->GetItemState(row, c);
      // Sets or clears the read-only bit alone. Clearing matters as much as setting, because the
      // same cells are used again for the next period shown.
      m_grid->SetItemState(row, c, repeats ? state | CELL_READONLY : state & ~static_cast<unsigned>(CELL_READONLY));
      if (CGridCell* cell = m_grid->GetCell(row, c)) cell->SetBackColor(repeats ? kButtonFace : GRID_DEFAULT_COLOR);
    }
  m_grid->Refresh();
}

// Turns all four buttons off, then turns on those whose kind has something to gather. Constant
// heads are judged by hasConstantHeadCells, the rest by the length of their boundary condition
// list, so an empty kind is skipped before the gathering. The gathered cells serve only as a count
// and are dropped.
void CDlgMtMixingPackage::updateInitializeButtons() {
  for (int id : kInitButtons) kitDialogItem(this, id)->setEnabled(false);
  if (!mfSimulationExists()) return;
  const EMfModelData* data = mfModelData().get();
  for (int kind = 0; kind < 4; ++kind) {
    if (kind == kPointSourceConstantHead ? !hasConstantHeadCells : !data || data->GetNumBcs(listTypeOfKind(kind)) == 0)
      continue;
    std::vector<mtpointsourcerec> gathered;
    if (mtiGetModflowSourceSinks(gathered, kind) > 0) kitDialogItem(this, kInitButtons[kind])->setEnabled(true);
  }
}

// Runs on each change of the period text, so also for a half-typed number, which CurrentPeriod
// forces into range. Setting the check does not emit clicked, so OnUsePrevious does not run and
// copy values just because another period is shown.
void CDlgMtMixingPackage::OnStressPeriodChange() {
  const int p = CurrentPeriod();
  if (copy.numEntries() > 0 && static_cast<std::size_t>(p - 1) < copy.usePrevious.size())
    qobject_cast<QAbstractButton*>(kitDialogItem(this, IDC_USE_PREVIOUS))
        ->setChecked(copy.usePrevious[static_cast<std::size_t>(p - 1)] != 0);
  showPeriodTimes();
  fillGrid();
  updateControls();
}

// Here p counts from 0, so period 3 gives 2. Checking has the copy take over the period before;
// unchecking only clears the flag, so the values stay as a starting point and updateControls opens
// the cells for editing.
void CDlgMtMixingPackage::OnUsePrevious() {
  const int p = CurrentPeriod() - 1;
  if (qobject_cast<QAbstractButton*>(kitDialogItem(this, IDC_USE_PREVIOUS))->isChecked())
    copy.CopyPreviousPeriod(p);
  else if (static_cast<std::size_t>(p) < copy.usePrevious.size())
    copy.usePrevious[static_cast<std::size_t>(p)] = 0;
  fillGrid();
  updateControls();
}

void CDlgMtMixingPackage::OnAdd() {
  // Before the first entry the repeat flags are taken from the model data, one for each period of
  // the copy. With entries present this is skipped, as it would overwrite the user's choices.
  if (copy.numEntries() == 0 && mfModelData()) {
    copy.usePrevious.clear();
    for (int p = 0; p < copy.numPeriods; ++p) copy.usePrevious.push_back(mfModelData()->GetPointSourceFlag(p) ? 1 : 0);
  }
  copy.AddEntry();
  m_grid->SetRowCount(copy.numEntries() + 1);
  // Row 0 is the header, so the new last row has the same number as the count of entries.
  m_grid->SetItemText(copy.numEntries(), 0, integerText(copy.numEntries()));
  fillGrid();
  updateControls();
}

void CDlgMtMixingPackage::OnDelete() {
  // Several selected cells of one row count once, and the header row is left out. With nothing
  // selected the last entry is deleted.
  std::set<int> rows;
  for (const QModelIndex& index : m_grid->selectionModel()->selectedIndexes())
    if (index.row() >= 1 && index.row() <= copy.numEntries()) rows.insert(index.row());
  if (rows.empty() && copy.numEntries() > 0) rows.insert(copy.numEntries());
  // Goes from the highest row down so that the remaining indexes stay right. For rows 2 and 4 it
  // removes entry 3, then entry 1; the other way round, removing entry 1 first would shift the
  // second target to index 2.
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) copy.RemoveEntry(*row - 1);
  m_grid->SetRowCount(copy.numEntries() + 1);
  for (int e = 0; e < copy.numEntries(); ++e) m_grid->SetItemText(e + 1, 0, integerText(e + 1));
  fillGrid();
  updateControls();
}

// The gathered cells go to the stored data, not to the working copy, so loadData has to fetch a
// new copy before they can appear in the sheet. The button is turned off after use; OnReset works
// out its state again.
void CDlgMtMixingPackage::OnInitialize(int kind) {
  std::vector<mtpointsourcerec> gathered;
  const int count = mtiGetModflowSourceSinks(gathered, kind);
  mtiAddSourceSinksToAllPeriods(count, gathered);
  kitDialogItem(this, kInitButtons[kind])->setEnabled(false);
  loadData();
  fillGrid();
  updateControls();
}

void CDlgMtMixingPackage::OnArealConcentrations(int kind) {
  const int species = qobject_cast<QListWidget*>(kitDialogItem(this, IDC_SPECIES))->currentRow();
  // currentRow is -1 when no species is selected, and the first one is used then.
  CDlgMtArealSS dialog(kind, std::max(0, species), this);
  if (dialog.DoModal() == 1) setProjectModifiedFlags(PM_DATA, 1);
}

// The steps build on each other: the record is deleted, created again so that ssm() has something
// to refer to, and only then loaded. The initialize buttons are worked out again because the
// gathered entries are gone.
void CDlgMtMixingPackage::OnReset() {
  bool confirmed = false;
  utMessageOkCancel(MSG_WARNING, "This will delete all current source sink mixing data", &confirmed);
  if (!confirmed) return;
  mtDeleteSourceSink();
  mtInitializeSourceSink();
  loadData();
  fillGrid();
  updateInitializeButtons();
  updateControls();
}

int CDlgMtMixingPackage::OnGridNotify(QWidget* grid, int code, int row, int column) {
  if (grid != m_grid || row < 1 || row > copy.numEntries()) return 0;
  const auto at = static_cast<std::size_t>(row - 1);
  const auto p = static_cast<std::size_t>(CurrentPeriod() - 1);
  // Keeps the text to put back when the new one is refused. The type column needs none, as its
  // combo offers only fixed options.
  if (code == GRID_BEGIN_EDIT && column != kTypeColumn) savedCellText = m_grid->GetItemText(row, column);
  // A combo choice is taken as soon as the cell changes, typed text only when the edit ends. Other
  // notifications return 0, handled ones 1.
  if (code != GRID_END_EDIT && !(code == GRID_CELL_CHANGED && column == kTypeColumn)) return 0;
  if (column == kTypeColumn) {
    if (const auto* type = dynamic_cast<const CGridCellCombo*>(m_grid->GetCell(row, column));
        type && p < copy.entryTypes[at].size())
      copy.entryTypes[at][p] = std::max(0, type->GetData());
    return 1;
  }
  const std::string text = m_grid->GetItemText(row, column);
  if (column >= kRowColumn && column <= kLayerColumn) {
    int rows = 0, cols = 0, layers = 0;
    geGet3DGridDimensions(&rows, &cols, &layers);
    // The upper limit is the grid's own size in that direction. In a grid of 10 rows a typed 12 is
    // refused and the saved text returns, while "3.0" is stored as 3 and shown as "3".
    const int high = column == kRowColumn ? rows : column == kColColumn ? cols : layers;
    std::vector<int>& list = column == kRowColumn ? copy.entryRows : column == kColColumn ? copy.entryCols : copy.entryLayers;
    int value = 0;
    if (parsesInteger(text, 1, high, value)) {
      list[at] = value;
      m_grid->SetItemText(row, column, integerText(value));
    } else {
      m_grid->SetItemText(row, column, savedCellText);
    }
    return 1;
  }
  const int s = column - kFirstSpeciesColumn;
  double value = 0.0;
  if (s >= 0 && s < copy.numSpecies && scanDouble(text, value) == ScanResult::Converted) {
    copy.entryConc[at][static_cast<std::size_t>(s)][p] = value;
    // Shows the stored number in the sheet's own format rather than as typed.
    m_grid->SetItemText(row, column, real(value));
  } else {
    m_grid->SetItemText(row, column, savedCellText);
  }
  return 1;
}

// The check comes before anything is written, so a refusal leaves the stored data alone and the
// dialog open with its message.
void CDlgMtMixingPackage::OnOK() {
  if (const std::string refusal = mtCheckMixingCopy(copy); !refusal.empty()) {
    utMessage(MSG_ERROR, refusal);
    return;
  }
  // Without MODFLOW the count is the user's: it is what the file is written with.
  if (!mfSimulationExists())
    if (const auto* edit = dynamic_cast<const CEditZELTInt*>(kitDialogItem(this, IDC_MXSS_EDIT)))
      ssm().maxPointSourceSinks = edit->GetInt();
  mtStoreMixingCopy(copy);
  ssm().isNew = 0;
  setProjectModifiedFlags(PM_TRANSPORT, 1);
  CDialogZELT::OnOK();
}

// Opens at period 1 and returns true after Cancel as well, so the result does not tell whether
// anything changed. Only OK marks the display as out of date, asks for a redraw and sets PM_DATA
// in addition to the PM_TRANSPORT set by OnOK.
bool mtMixingPackageDialog() {
  CDlgMtMixingPackage dialog(1);
  if (dialog.DoModal() == 1) {
    gdMt3dDisp.gdSetMt3dDisplayDirty(true);
    drRequestRedraw(0);
    setProjectModifiedFlags(PM_DATA, 1);
  }
  return true;
}
