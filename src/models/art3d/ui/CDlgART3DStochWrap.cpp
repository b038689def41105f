/*
 * Follows a stochastic ART3D run while the solver works. The constructor sizes the table and the
 * progress total, OnInitDialog starts the child, and OnOutputLine turns each parsed line into a
 * progress step, a list entry or a table cell. The current run number links the lines: a value
 * goes into the row of the run named last.
 */
#include "models/art3d/ui/CDlgART3DStochWrap.h"

#include <QCheckBox>
#include <QListWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "base/text/FormatReal.h"
#include "models/art3d/Art3dRunLines.h"
#include "uikit/sheet/ui/GridCtrl.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDD_ART3D_STOCHASTIC = 4295, IDC_TABLE = 2145, IDC_BAR = 2146, IDC_LIST = 2147, IDC_RUN = 2148, IDC_HELP = 2144,
  IDC_ABORT_CLOSE = 1, kElapsedTimer = 220, kRemainingTimer = 228,
};
constexpr int kPageLines = 14;

}  // namespace

// Negative run counts become 0, leaving a table with only its heading row. The total counts one
// step for each run's start besides its time steps: 10 steps and 5 runs give (10 + 1) * 5 = 55. It
// uses m_numRuns, which must stay declared before m_total.
CDlgART3DStochWrap::CDlgART3DStochWrap(const std::string& executable, const std::string& simulationFile, int numRuns,
                                       int numSteps, int numSpecies, QWidget* parent)
    : CDlgART3DRun(IDD_ART3D_STOCHASTIC, false, executable, simulationFile, IDC_ABORT_CLOSE, IDC_LIST, parent),
      m_numRuns(std::max(numRuns, 0)),
      m_numSpecies(numSpecies),
      m_total((numSteps + 1) * m_numRuns),
      m_heads(artVariedParameterHeads(false)),
      m_table(new CGridCtrl(this)),
      m_runNumber(NewLabel(IDC_RUN)),
      m_runBar(new QProgressBar(this)) {
  setWindowTitle("ART3D Stochastic Run");
  setKitControlId(m_table, IDC_TABLE);
  setKitControlId(m_runBar, IDC_BAR);
  setKitControlId(m_help, IDC_HELP);
  // The extra column, number 0, holds the run labels, so the head at index c - 1 belongs to column
  // c.
  const int columns = static_cast<int>(m_heads.size()) + 1;
  m_table->SetColumnCount(columns);
  m_table->SetRowCount(m_numRuns + 1);
  m_table->SetFixedRowCount(1);
  m_table->SetFixedColumnCount(1);
  for (int c = 1; c < columns; ++c) m_table->StoreItemText(0, c, m_heads[c - 1]);
  for (int r = 1; r <= m_numRuns; ++r) m_table->StoreItemText(r, 0, "Run #" + std::to_string(r));
  m_table->Refresh();
  // Columns are fitted once the texts are in, to the heads and run labels, as no values have
  // arrived yet.
  for (int c = 0; c < columns; ++c) m_table->resizeColumnToContents(c);
  m_runBar->setRange(0, m_total);
  m_runBar->setValue(0);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_table, 1);
  auto* run = new QHBoxLayout;
  run->addWidget(new QLabel("Iteration:", this));
  run->addWidget(m_runNumber, 1);
  layout->addLayout(run);
  layout->addWidget(m_lines, 1);
  layout->addLayout(NewTimesRow());
  layout->addWidget(m_runBar);
  AddClosingRows(layout);
  resize(560, 560);
}

bool CDlgART3DStochWrap::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  m_button->setText("Abort");
  // Progress starts before the child, so it is ready for the first output line.
  StartProgress(kElapsedTimer, kRemainingTimer, m_total);
  StartChild();
  return true;
}

// The bar stops at its maximum if the solver reports more steps than expected, while m_steps keeps
// counting.
void CDlgART3DStochWrap::StepOnce() {
  ++m_steps;
  m_progress.Step(1);
  m_runBar->setValue(std::min(m_steps, m_runBar->maximum()));
}

void CDlgART3DStochWrap::OnOutputLine(const std::string& text) {
  const Art3dStochasticLine line = artParseStochasticLine(text, m_numSpecies);
  switch (line.kind) {
    case Art3dStochasticLine::RunNumber:
      StepOnce();
      // A run the table has no row for takes no values until the solver names one it has.
      m_currentRun = line.run >= 1 && line.run <= m_numRuns ? line.run : 0;
      if (m_currentRun) m_runNumber->setText(QString::number(m_currentRun));
      // The empty line sets each run apart from the one before it in the list.
      ListLine("", kPageLines);
      ListLine(line.text, kPageLines);
      break;
    case Art3dStochasticLine::TimeStep:
      StepOnce();
      ListLine(line.text, kPageLines);
      break;
    case Art3dStochasticLine::Value: {
      // Column 0 means no matching head, and it is also the label column, so nothing may be
      // written there.
      const int column = artFindHeadColumn(m_heads, line.head, line.lastColumn);
      if (m_currentRun && column && line.hasValue)
        m_table->SetItemText(m_currentRun, column, ouFormatReal(line.value, -1, 15, 0));
      break;
    }
    case Art3dStochasticLine::Listed:
      if (!line.text.empty()) ListLine(line.text, kPageLines);
      break;
    // A prompt is neither listed nor counted as progress.
    case Art3dStochasticLine::Prompt:
      break;
  }
}
