/*
 * Edits the Markov chain of one direction and redraws its transition curves after a change. The
 * dialog works on m_chain: the two grids show it in the form chosen by m_mode,
 * ComputeTransitionProbabilities reads the cells back, has the chain solved, reloads the grids and
 * draws one plot per pair of materials. The simulation's record receives the chain in close(), for
 * OK and Back alike. In the vertical direction OnCompute can also run GAMEAS on the borehole data
 * to obtain measured points for the plots. Grid rows and columns are one above the material
 * positions, since row and column 0 hold titles.
 */
#include "geom/borehole/tprogs/ui/CDlgMarkovChains.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "base/text/FormatReal.h"
#include "base/units/Units.h"
#include "core/launch/ModelLauncher.h"
#include "core/prefs/ModelExecutables.h"
#include "data/tree/Questions.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/tprogs/GameasFiles.h"
#include "geom/borehole/tprogs/TprogsFiles.h"
#include "geom/borehole/tprogs/ui/TprogsGridCells.h"
#include "plots/widget/ui/PlotCanvas.h"
#include "uikit/ControlHints.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"

namespace {

enum { IDD_MARKOV_CHAINS = 4101, kMaxPlottedLags = 50, IDC_SPACING_UNITS = 2487, IDC_MAX_LAG_UNITS = 2488 };
constexpr int kLengthUnits = 20000;

constexpr double kEpsilon = 2.220446049250313e-16;
constexpr const char* kModeTexts[] = {"Edit the transition rates", "Edit embedded transition probabilities",
                                      "Edit embedded transition frequencies", "Edit maximum entropy factors",
                                      "Fit curves to a discrete lag"};

std::string cellText(double value) { return ouFormatReal(value, -1, 15, 0); }

// The cell's number; false for an empty or unreadable cell.
bool cellValue(const CSpreadSheetZELT* grid, int row, int column, double& value) {
  const std::string text = grid->GetItemText(row, column);
  if (text.empty()) return false;
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return end != text.c_str();
}

}  // namespace

// The direction comes from editDirection, which therefore has to be set before the dialog is
// constructed. The window title set here is the vertical one; UpdateCellStates replaces it for
// strike and dip.
CDlgMarkovChains::CDlgMarkovChains(QWidget* parent)
    : CDialogZELT(IDD_MARKOV_CHAINS, parent),
      m_direction(tpGetTprogs().editDirection),
      m_chain(tpGetTprogs().Chain(m_direction)) {
  setWindowTitle("Vertical (Z) Markov Chains");
  m_nFlags |= 0x1;
  m_lagSpacing = new CEditZELTFloat(1009, this);
  m_maxLag = new CEditZELTFloat(2151, this);
  m_compute = new QPushButton("Compute...", this);
  m_lagNumberLabel = new QLabel("Lag #:", this);
  m_lagNumber = new QSpinBox(this);
  auto* group = new QButtonGroup(this);
  auto* modeBox = new QGroupBox("Markov Chains", this);
  auto* modes = new QVBoxLayout(modeBox);
  // The button ids equal the tpChainMode values, so the id a click reports can be passed on as the
  // mode without a table.
  for (int m = 0; m < 5; ++m) {
    m_modes[m] = new QRadioButton(kModeTexts[m], this);
    group->addButton(m_modes[m], m);
    modes->addWidget(m_modes[m]);
  }
  m_proportions = new CSpreadSheetZELT(this);
  m_matrix = new CSpreadSheetZELT(this);
  m_caption = new QLabel(this);
  m_plotArea = new QWidget(this);
  m_plotArea->setMinimumSize(360, 300);
  m_back = new QPushButton("< Back", this);
  // The kit's ids give OK and Cancel their status-bar hints; the dialog base binds them.
  m_ok = new CButtonZELT("OK", IDC_KIT_OK, this);
  auto* cancel = new CButtonZELT("Cancel", IDC_KIT_CANCEL, this);
  // Both lag fields are lengths: their units stand beside them.
  std::string units;
  gnGetUnitsLabel(kLengthUnits, units);
  auto* spacingUnits = new QLabel(QString::fromStdString(units), this);
  setKitControlId(spacingUnits, IDC_SPACING_UNITS);
  auto* maxLagUnits = new QLabel(QString::fromStdString(units), this);
  setKitControlId(maxLagUnits, IDC_MAX_LAG_UNITS);

  auto* lags = new QGridLayout;
  lags->addWidget(new QLabel("Lag spacing:", this), 0, 0);
  lags->addWidget(m_lagSpacing, 0, 1);
  lags->addWidget(spacingUnits, 0, 2);
  lags->addWidget(m_compute, 0, 3);
  lags->addWidget(new QLabel("Max lag distance for plots:", this), 1, 0);
  lags->addWidget(m_maxLag, 1, 1);
  lags->addWidget(maxLagUnits, 1, 2);
  lags->addWidget(m_lagNumberLabel, 2, 0);
  lags->addWidget(m_lagNumber, 2, 1);
  auto* left = new QVBoxLayout;
  left->addLayout(lags);
  left->addWidget(modeBox);
  left->addWidget(m_proportions, 1);
  left->addWidget(m_caption);
  left->addWidget(m_matrix, 1);
  auto* top = new QHBoxLayout;
  top->addLayout(left);
  top->addWidget(m_plotArea, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(m_back);
  buttons->addWidget(m_ok);
  buttons->addWidget(cancel);
  buttons->addWidget(new CButtonZELT("Help...", IDC_KIT_HELP, this));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(buttons);
  resize(900, 640);

  connect(group, &QButtonGroup::idClicked, this, [this](int mode) { OnModeChosen(mode); });
  connect(m_lagSpacing, &QLineEdit::editingFinished, this, [this] { OnLagSpacingChange(m_lagSpacing->GetDouble()); });
  // textEdited fires while the user types but not when code sets the text, so the SetDouble calls
  // on this field do not start another computation. The lag spacing is taken over later, when its
  // editing is finished.
  connect(m_maxLag, &QLineEdit::textEdited, this, [this] { OnMaxLagChange(m_maxLag->GetDouble()); });
  connect(m_lagNumber, &QSpinBox::valueChanged, this, [this](int value) { OnLagNumberChange(value); });
  connect(m_compute, &QPushButton::clicked, this, [this] { OnCompute(); });
  connect(m_back, &QPushButton::clicked, this, [this] { OnBack(); });
}

int CDlgMarkovChains::n() const { return tpGetTprogs().MaterialCount(); }

EPlot* CDlgMarkovChains::Plot(int canvasId) const {
  const auto it = m_plots.find(canvasId);
  return it == m_plots.end() ? nullptr : it->second.get();
}

// The order matters here: SetupGrids writes the material names that CreatePlot uses in its titles,
// InitDefaults fills the chain before the grids are loaded from it, and the plots must exist
// before the first computation draws into them.
bool CDlgMarkovChains::OnInitDialog() {
  EWaitCursor busy;
  CDialogZELT::OnInitDialog();
  m_lagSpacing->SetDoubleRange(0.0, 1000.0);
  m_maxLag->SetDoubleRange(0.0, 10000.0);
  m_lagSpacing->SetDouble(m_chain.lagSpacing, -1);
  m_maxLag->SetDouble(m_chain.maxLag, -1);
  const tprogsrec& tp = tpGetTprogs();
  m_back->setVisible(tp.wizardActive);
  if (tp.wizardActive) m_ok->setText(m_direction == TP_DIP ? "Finish" : "Next >");
  // Without boreholes there is nothing to measure. The state of the ratio button is decided again
  // in UpdateCellStates, by direction and by the measured lags.
  if (!bhGetBoreholeList()) {
    m_compute->setEnabled(false);
    m_modes[TP_MODE_RATIO]->setEnabled(false);
  }
  SetupGrids();
  // The stored mode is taken first because InitDefaults may replace it for a chain that was never
  // set up.
  m_mode = m_chain.mcmodOption;
  if (!m_chain.initialised) InitDefaults();
  if (m_mode >= 0 && m_mode < 5) m_modes[m_mode]->setChecked(true);
  LoadProportionGrid();
  LoadMatrixGrid();
  UpdateCellStates();
  // A canvas id packs the from-material in the tens and the to-material in the units: i = 1, j = 3
  // gives 23, which DrawPlot splits back into 23 / 10 - 1 = 1 and 23 % 10 = 3. This holds while
  // there are fewer than ten materials.
  for (int i = 0; i < n(); ++i)
    for (int j = 0; j < n(); ++j) CreatePlot(10 * (i + 1) + j);
  LayoutPlots();
  ComputeTransitionProbabilities();
  // A spacing of 0 gives no usable lag count, so the range falls back to a single lag.
  setLagNumberRange(m_chain.lagSpacing > 0.0 ? tpLagCount(m_chain) : 1);
  return true;
}

void CDlgMarkovChains::setLagNumberRange(int lags) {
  // Changing the range or the value would otherwise emit valueChanged, and OnLagNumberChange would
  // overwrite discreteLag with a clamped number and compute again. The range runs from 1 to
  // between 1 and kMaxPlottedLags: 80 lags are cut to 50, 0 lags still give 1.
  const QSignalBlocker quiet(m_lagNumber);
  m_lagNumber->setRange(1, std::max(1, std::min(lags, static_cast<int>(kMaxPlottedLags))));
  m_lagNumber->setValue(m_chain.discreteLag);
}

void CDlgMarkovChains::SetupGrids() {
  const int count = n();
  m_proportions->SetColumnCount(3);
  m_proportions->SetRowCount(count + 1);
  m_proportions->SetFixedRowCount(1);
  m_proportions->SetFixedColumnCount(1);
  m_matrix->SetColumnCount(count + 1);
  m_matrix->SetRowCount(count + 1);
  m_matrix->SetFixedRowCount(1);
  m_matrix->SetFixedColumnCount(1);
  // Both number columns are declared as reals; the sheet takes ownership of the kind object
  // through the moved pointer, so a new one is made per column.
  for (int column : {1, 2}) {
    auto real = std::make_unique<SpreadSheetCellKind>();
    real->column = column;
    real->kind = SHEET_REAL;
    m_proportions->SetColumnKind(std::move(real));
  }
  for (int column = 1; column <= count; ++column) {
    auto real = std::make_unique<SpreadSheetCellKind>();
    real->column = column;
    real->kind = SHEET_REAL;
    m_matrix->SetColumnKind(std::move(real));
  }
  for (int c = 0; c < 3; ++c) m_proportions->SetColumnWidth(c, 78);
  for (int c = 0; c <= count; ++c) m_matrix->SetColumnWidth(c, 72);
  m_proportions->SetItemText(0, 0, "Material");
  m_matrix->SetItemText(0, 0, "Material");
  int row = 1;
  // The set runs in ascending id order, so row r belongs to material position r - 1, the index
  // used in the chain's arrays.
  for (int id : tpGetTprogs().materials) {
    const std::string name = tpMaterialName(id);
    m_proportions->SetItemText(row, 0, name);
    m_matrix->SetItemText(row, 0, name);
    m_matrix->SetItemText(0, row, name);
    ++row;
  }
  m_matrix->WidenColumnsToTitles();
}

void CDlgMarkovChains::LoadProportionGrid() {
  const markovchainrec& vertical = tpGetTprogs().vertical;
  // In ratio mode a lateral chain shows the vertical lens lengths beside its own ratios. The
  // vertical chain keeps its proportions in the first column and shows its fitted lens lengths,
  // held in lensRatios, in the second.
  const bool ratios = m_mode == TP_MODE_RATIO;
  m_proportions->SetItemText(0, 1, ratios && isLateral() ? "Vert. Lens Length" : "Proportion");
  m_proportions->SetItemText(0, 2, ratios && isLateral() ? "Lens Ratios" : "Lens Length");
  m_proportions->WidenColumnsToTitles();
  for (int i = 0; i < n(); ++i) {
    const double first = ratios && isLateral() ? vertical.lensLengths[i] : m_chain.proportions[i];
    const double second = ratios ? m_chain.lensRatios[i] : m_chain.lensLengths[i];
    m_proportions->SetItemText(i + 1, 1, cellText(first));
    m_proportions->SetItemText(i + 1, 2, cellText(second));
  }
}

void CDlgMarkovChains::LoadMatrixGrid() {
  static const char* const captions[] = {"Transition Rates:", "Embedded Transition Probabilities:",
                                         "Embedded Transition Frequencies:", "Entropy Factors:", "Transition Rates:"};
  if (m_mode >= 0 && m_mode < 5) m_caption->setText(captions[m_mode]);
  const tpMatrix* matrix = m_chain.ModeMatrix(m_mode);
  if (!matrix) return;
  // In the embedded and entropy forms the diagonal cells show the lens lengths in place of the
  // matrix's own diagonal, so what is read back from those cells is a length.
  const bool lensOnDiagonal = m_mode >= TP_MODE_EMBEDDED_TPS && m_mode <= TP_MODE_ENTROPY;
  for (int i = 0; i < n(); ++i)
    for (int j = 0; j < n(); ++j)
      m_matrix->SetItemText(i + 1, j + 1,
                            cellText(i == j && lensOnDiagonal ? m_chain.lensLengths[i] : (*matrix)[i][j]));
}

// Copies the cells into m_chain and stops at the first one that holds no number. Rows read before
// that stay changed in m_chain, but the caller then leaves the simulation's record alone.
bool CDlgMarkovChains::StoreGrids() {
  const bool lateralRatios = isLateral() && m_mode == TP_MODE_RATIO;
  for (int i = 0; i < n(); ++i) {
    double first = 0.0, second = 0.0;
    if (!cellValue(m_proportions, i + 1, 1, first) || !cellValue(m_proportions, i + 1, 2, second)) return false;
    // Here the first column shows the vertical chain's lens lengths, which must not end up in this
    // chain's proportions, so the ratios alone are taken.
    if (lateralRatios) {
      m_chain.lensRatios[i] = second;
    } else {
      m_chain.proportions[i] = first;
      m_chain.lensLengths[i] = second;
    }
  }
  tpMatrix* matrix = m_chain.ModeMatrix(m_mode);
  if (!matrix) return true;
  for (int i = 0; i < n(); ++i)
    for (int j = 0; j < n(); ++j)
      if (!cellValue(m_matrix, i + 1, j + 1, (*matrix)[i][j])) return false;
  return true;
}

// Unlocks the cells first and then adds locks by direction, background and mode. The unlocking has
// to come first, or locks of the previous mode would remain after a change.
void CDlgMarkovChains::UpdateCellStates() {
  const int count = n();
  for (int r = 1; r <= count; ++r) {
    for (int c = 1; c <= count; ++c) tpSetCellReadOnly(m_matrix, r, c, false);
    for (int c : {1, 2}) tpSetCellReadOnly(m_proportions, r, c, false);
  }
  if (isLateral()) {
    m_lagSpacing->setEnabled(false);
    m_modes[TP_MODE_RATIO]->setEnabled(true);
    m_modes[TP_MODE_RATIO]->setText("Lens length ratios");
    for (QWidget* w : {static_cast<QWidget*>(m_lagNumber), static_cast<QWidget*>(m_lagNumberLabel),
                       static_cast<QWidget*>(m_compute)})
      w->hide();
    setWindowTitle(m_direction == TP_STRIKE ? "Strike (X) Markov Chains" : "Dip (Y) Markov Chains");
    for (int r = 1; r <= count; ++r) tpSetCellReadOnly(m_proportions, r, 1, true);
  } else {
    m_modes[TP_MODE_RATIO]->setEnabled(!m_chain.measuredLags.empty());
    m_lagSpacing->setEnabled(true);
  }
  const tprogsrec& tp = tpGetTprogs();
  // The row is 1-based and 0 means no background: with materials {3, 7, 12} and background 7 the
  // position is 1 and b is 2.
  const int b = tp.MaterialPosition(tp.background) + 1;
  if (b > 0) {
    // The background's row and column stay locked in every mode. Its proportion is locked as well,
    // because OnNotify sets it to what the other materials leave over.
    for (int k = 1; k <= count; ++k) tpSetCellReadOnly(m_matrix, b, k, true), tpSetCellReadOnly(m_matrix, k, b, true);
    tpSetCellReadOnly(m_proportions, b, 1, true);
    if (m_mode != TP_MODE_ENTROPY) tpSetCellReadOnly(m_proportions, b, 2, true);
  }
  m_lagNumber->setEnabled(m_mode == TP_MODE_RATIO);
  // In rate mode the diagonal is open to editing and the lens lengths are locked. The last branch
  // does the reverse: the diagonal repeats the lens lengths and is changed through the second
  // column of the proportion grid.
  if (m_mode == TP_MODE_RATES) {
    for (int r = 1; r <= count; ++r) tpSetCellReadOnly(m_proportions, r, 2, true);
  } else if (m_mode == TP_MODE_RATIO) {
    for (int r = 1; r <= count; ++r) {
      for (int c = 1; c <= count; ++c) tpSetCellReadOnly(m_matrix, r, c, true);
      tpSetCellReadOnly(m_proportions, r, 1, true);
      if (!isLateral()) tpSetCellReadOnly(m_proportions, r, 2, true);
    }
  } else {
    for (int r = 1; r <= count; ++r) tpSetCellReadOnly(m_matrix, r, r, true);
  }
  m_proportions->Refresh();
  m_matrix->Refresh();
}

void CDlgMarkovChains::InitDefaults() {
  // The default routines fill the chain and return the mode it is now described by, which becomes
  // the mode of the dialog.
  m_mode = isLateral() ? tpInitLateralDefaults(m_chain) : tpInitVerticalDefaults(m_chain);
  if (!isLateral()) return;
  // The lag settings the vertical defaults gave this direction.
  const markovchainrec& stored = tpGetTprogs().Chain(m_direction);
  m_chain.lagSpacing = stored.lagSpacing;
  m_chain.maxLag = stored.maxLag;
  m_lagSpacing->SetDouble(m_chain.lagSpacing, -1);
  m_maxLag->SetDouble(m_chain.maxLag, -1);
}

// Takes the numbers from the grids, not from the chain, so the grids must already show the form
// m_mode stands for. An unreadable cell or a failed computation ends it early, and the plots keep
// their previous drawing.
void CDlgMarkovChains::ComputeTransitionProbabilities() {
  EWaitCursor busy;
  tpMatrix given{};
  for (int i = 0; i < n(); ++i) {
    // The proportions of a lateral chain are not read here, since in ratio mode that column shows
    // vertical lens lengths.
    if (!isLateral()) {
      double p = 0.0;
      if (!cellValue(m_proportions, i + 1, 1, p)) return;
      m_chain.proportions[i] = p;
    }
    for (int j = 0; j < n(); ++j)
      if (!cellValue(m_matrix, i + 1, j + 1, given[i][j])) return;
  }
  if (!tpComputeTransitionProbabilities(m_chain, m_direction, m_mode, given, m_curves)) return;
  // The computation can alter the chain, so both grids are written again from it before the plots
  // are drawn.
  LoadProportionGrid();
  LoadMatrixGrid();
  DrawAllPlots();
}

void CDlgMarkovChains::ComputeEntropyFactors() { tpComputeEntropyFactors(m_chain); }

void CDlgMarkovChains::MeasureEmbeddedFromBoreholes() { tpMeasureEmbeddedFromBoreholes(m_chain); }

void CDlgMarkovChains::ReadMeasuredTPs() {
  if (!tpReadMeasuredTPs(m_chain)) return;
  LoadProportionGrid();
  LoadMatrixGrid();
}

// Measures the chain from the boreholes: embedded values first, then the input files, the GAMEAS
// run and the reading of its output. A refused spacing, a file that cannot be written or a run
// that leaves runOk unset ends the method there, without touching the plots.
void CDlgMarkovChains::OnCompute() {
  EWaitCursor busy;
  MeasureEmbeddedFromBoreholes();
  if (!tpCheckLagSpacing(m_chain)) return;
  // The count is taken before maxLag is reduced below, and the same number serves both the
  // parameter file and the range of the lag field.
  const int lags = tpLagCount(m_chain);
  if (!tpWriteGameasPar(m_chain.lagSpacing, lags) || !tpWriteGameasData(m_chain.lagSpacing)) return;
  RunModel(MODEL_GAMEAS, false);
  if (!tpGetTprogs().runOk) return;
  const std::size_t before = m_chain.measuredLags.size();
  ReadMeasuredTPs();
  if (!m_chain.measuredLags.empty() || before != 0) {
    // The plots then cover a third of the distance that was set: a maximum lag of 30 becomes 10.
    // The field is updated along with the chain so that both agree.
    m_chain.maxLag /= 3.0;
    m_maxLag->SetDouble(m_chain.maxLag, -1);
    ComputeTransitionProbabilities();
    setLagNumberRange(lags);
    // UpdateCellStates does not run on this path, so the mode that depends on measured lags is
    // enabled here.
    m_modes[TP_MODE_RATIO]->setEnabled(true);
    const tprogsrec& tp = tpGetTprogs();
    if (tp.strike.initialised || tp.dip.initialised) {
      bool yes = false, ask = true;
      utAskYesNo(MSG_QUESTION, "Reinitialize strike and dip data with borehole data?", &yes, &ask);
      // This clears the flags in the simulation's record at once, whether or not this dialog is
      // later cancelled; strike and dip then take their defaults again when they are next opened.
      if (yes) tpGetTprogs().strike.initialised = tpGetTprogs().dip.initialised = 0;
    }
  }
  std::error_code ignored;
  // The files exchanged with GAMEAS are removed after the run; the error code keeps a file that
  // cannot be removed from raising an exception.
  for (const char* name : {"gameas.dbg", "data.eas", "datatpz.eas", "gameas.par"})
    std::filesystem::remove(tpRunFilePath(name), ignored);
}

// The grids are loaded in the new form before the computation, which reads its input from them;
// otherwise numbers of the old form would be taken for the new one.
void CDlgMarkovChains::OnModeChosen(int mode) {
  m_mode = mode;
  LoadProportionGrid();
  LoadMatrixGrid();
  ComputeTransitionProbabilities();
  UpdateCellStates();
}

void CDlgMarkovChains::OnLagSpacingChange(double value) {
  m_chain.lagSpacing = value;
  ComputeTransitionProbabilities();
}

void CDlgMarkovChains::OnMaxLagChange(double value) {
  m_chain.maxLag = value;
  // The spacing field is disabled for strike and dip, so their spacing follows the plotted
  // distance as one hundredth of it: a maximum lag of 50 gives 0.5.
  if (isLateral()) {
    m_chain.lagSpacing = value / 100.0;
    m_lagSpacing->SetDouble(m_chain.lagSpacing, -1);
  }
  ComputeTransitionProbabilities();
}

void CDlgMarkovChains::OnLagNumberChange(int value) {
  m_chain.discreteLag = value;
  ComputeTransitionProbabilities();
}

int CDlgMarkovChains::OnGridNotify(QWidget* grid, int code, int row, int column) {
  return OnNotify(static_cast<CSpreadSheetZELT*>(grid), code, row, column);
}

// Handles the start and the end of a cell edit. The start keeps the old text, which is put back if
// the new one is no number; the end corrects the value, adjusts the cells that depend on it and
// recomputes the curves.
int CDlgMarkovChains::OnNotify(CSpreadSheetZELT* grid, int code, int row, int column) {
  if (code == GRID_BEGIN_EDIT) {
    m_editStartText = grid->GetItemText(row, column);
    return 0;
  }
  if (code != GRID_END_EDIT) return 0;
  double v = 0.0;
  if (!cellValue(grid, row, column, v)) {
    grid->SetItemText(row, column, m_editStartText);
    return 0;
  }
  const tprogsrec& tp = tpGetTprogs();
  const int b = tp.MaterialPosition(tp.background) + 1;
  if (grid == m_matrix) {
    // A diagonal rate is minus the inverse of the lens length and so cannot be positive; an entry
    // of 0.5 is turned into -0.5.
    if (row == column && v > 0.0 && std::fabs(v) > kEpsilon) {
      utMessage(MSG_WARNING, "Value must be negative.  Value changed to be negative");
      grid->SetItemText(row, column, cellText(-v));
    }
  } else if (column == 1) {
    if (v <= 0.0) {
      utMessage(MSG_WARNING, "Value can't be less than or equal to 0");
      v = 0.01;
    }
    // The edited row counts with v rather than its cell, because v may just have been raised to
    // 0.01. The background is left out, and an unreadable cell counts as 0.
    double others = 0.0;
    for (int r = 1; r <= n(); ++r) {
      double p = 0.0;
      if (r != b) others += r == row ? v : (cellValue(grid, r, 1, p) ? p : 0.0);
    }
    // The background takes the remainder. With 0.3 in one other row and 0.9 typed here, the others
    // sum to 1.2 and the remainder is -0.2; v becomes -0.2 + 0.9 - 0.01 = 0.69 and the background
    // 0.01, which again sums to 1.0.
    double background = 1.0 - others;
    if (background <= 0.0) {
      utMessage(MSG_WARNING,
                "Proportions must sum to 1.0.  Value is too large and is set to maximum value. Adjust other values to "
                "increase.");
      v = background + v - 0.01;
      background = 0.01;
    }
    grid->SetItemText(row, 1, cellText(v));
    if (b > 0) grid->SetItemText(b, 1, cellText(background));
  } else if (column == 2) {
    if (v < 0.25) {
      utMessage(MSG_WARNING, "Value can't be less than 0.25 ft");
      v = 0.25;
    }
    grid->SetItemText(row, 2, cellText(v));
    // The diagonal repeats the lens length in these modes and is locked, so it has to follow the
    // edit before the computation reads the matrix.
    if (m_mode >= TP_MODE_EMBEDDED_TPS && m_mode <= TP_MODE_ENTROPY) m_matrix->SetItemText(row, row, cellText(v));
    // The lateral lens length is the ratio times the vertical one: a ratio of 10 on a vertical
    // length of 2 gives the rate -1 / 20 = -0.05.
    if (isLateral() && m_mode == TP_MODE_RATIO)
      m_matrix->SetItemText(row, row, cellText(-1.0 / (v * tp.vertical.lensLengths[row - 1])));
    m_chain.transitionRates[row - 1][row - 1] = -1.0 / v;
    if (m_mode == TP_MODE_RATES) m_matrix->SetItemText(row, row, cellText(-1.0 / v));
  }
  ComputeTransitionProbabilities();
  m_proportions->Refresh();
  m_matrix->Refresh();
  return 0;
}

// Makes the canvas unless the plot area already has one of this id. m_plots owns the plot, so
// making one again for the same id destroys the earlier one.
void CDlgMarkovChains::CreatePlot(int canvasId) {
  // The canvases are the plot area's own, so that their ids meet no other control of the dialog.
  if (!kitDialogItem(m_plotArea, canvasId)) plNewPlotCanvas(m_plotArea, canvasId);
  auto plot = std::make_unique<EPlot>(PLOT_KIND_XY, "", canvasId, m_plotArea, canvasId);
  plot->Legend().SetLocation(false, -1);
  plot->SetXAxisTitle("lag");
  plot->SetYAxisTitle("transition probability");
  plot->SetIntProperty(2435, 0);
  // The tens of the id are the matrix row of the from-material, and the units plus one are the
  // column of the to-material: 23 reads row 2 and column 4.
  plot->SetTitle(m_matrix->GetItemText(canvasId / 10, 0) + " -> " + m_matrix->GetItemText(0, canvasId % 10 + 1));
  m_plots[canvasId] = std::move(plot);
}

void CDlgMarkovChains::DrawPlot(int canvasId) {
  EPlot* chart = Plot(canvasId);
  if (!chart || !chart->Chart()) return;
  const int i = canvasId / 10 - 1, j = canvasId % 10;
  EPlotChart& plot = *chart->Chart();
  plot.series.clear();
  const bool measured = !isLateral() && !m_chain.measuredLags.empty();
  if (measured) {
    plSeries points;
    points.name = "Measured Data";
    points.colour = 0x0000C0;
    // Stops at the shorter of the two lists, so a lag without a matrix is not plotted.
    for (std::size_t m = 0; m < m_chain.measuredLags.size() && m < m_chain.measuredTPs.size(); ++m) {
      points.x.push_back(m_chain.measuredLags[m]);
      points.y.push_back(m_chain.measuredTPs[m][i][j]);
    }
    plot.series.push_back(std::move(points));
  }
  plSeries model;
  model.name = "Markov Chain";
  for (std::size_t m = 0; m < m_curves.lags.size(); ++m) {
    model.x.push_back(m_curves.lags[m]);
    model.y.push_back(m_curves.probabilities[m][i][j]);
  }
  plot.series.push_back(std::move(model));
  // The measured points come first when there are any, which makes the curve series 1; without
  // them the curve is series 0. The property values have to follow that shift.
  plot.SetSeriesProperty(0, measured ? 1 : 0);
  if (measured) plot.SetSeriesProperty(1, 0);
  plot.SetIntProperty(3090, 0);
  // Fixed scales give the plots the same axes, 0 to maxLag and 0 to 1, so that they can be
  // compared with one another.
  plot.SetIntProperty(PLOT_X_SCALE, PLOT_MANUAL_SCALE);
  plot.SetIntProperty(PLOT_Y_SCALE, PLOT_MANUAL_SCALE);
  plot.SetRealProperty(PLOT_Y_MAX, 1.0);
  plot.SetRealProperty(PLOT_X_MAX, m_chain.maxLag);
  plot.SetRealProperty(PLOT_Y_MIN, 0.0);
  plot.SetRealProperty(PLOT_X_MIN, 0.0);
  chart->Redraw();
}

void CDlgMarkovChains::DrawAllPlots() {
  for (int i = 1; i <= n(); ++i)
    for (int j = 0; j < n(); ++j) DrawPlot(10 * i + j);
}

void CDlgMarkovChains::LayoutPlots() {
  // At least one column is assumed, which avoids a division by zero when there are no materials. A
  // plot area 600 wide holds three plots of 200, with from-materials downwards and to-materials
  // across.
  const int count = std::max(n(), 1);
  const int w = m_plotArea->width() / count, h = m_plotArea->height() / count;
  for (const auto& entry : m_plots) {
    const int id = entry.first, i = id / 10 - 1, j = id % 10;
    if (QWidget* canvas = kitDialogItem(m_plotArea, id)) {
      canvas->setGeometry(j * w, i * h, w, h);
      canvas->show();
    }
  }
}

void CDlgMarkovChains::OnResize(int, int) { LayoutPlots(); }

void CDlgMarkovChains::resizeEvent(QResizeEvent* event) {
  CDialogZELT::resizeEvent(event);
  LayoutPlots();
}

// An unreadable cell keeps the dialog open. Otherwise the chain is marked as set up, its mode is
// noted and it is written to the simulation before the base class closes the window; calling the
// base OnOK directly avoids coming back here through the override.
void CDlgMarkovChains::close(int result) {
  if (!StoreGrids()) return;
  m_chain.initialised = 1;
  m_chain.mcmodOption = m_mode;
  m_result = result;
  tpGetTprogs().Chain(m_direction) = m_chain;
  CDialogZELT::OnOK();
}

// The wizard step of a direction is direction + 2, so OK returns the step after it and Back the
// one before: vertical gives 3 or 1, and OK on dip gives 5, which ends the wizard as finished.
void CDlgMarkovChains::OnOK() { close(m_direction + 3); }
void CDlgMarkovChains::OnBack() { close(m_direction + 1); }

int tpRunChainDialog(int direction) {
  // This must precede the construction below, which reads the direction from the record.
  tpGetTprogs().editDirection = direction;
  CDlgMarkovChains dialog;
  dialog.DoModal();
  return dialog.Result();
}
