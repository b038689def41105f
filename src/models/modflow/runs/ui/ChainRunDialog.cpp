/*
 * Carries the part of a run dialog that does not depend on which program runs. Launcher events
 * arrive through OnRedirectNotify and are queued to the dialog's thread, where the derived class's
 * OnModelMessage handles them and adds lines to the output list. The progress tracker m_progress
 * knows its controls by id only and writes to them through the SetItemText, HideItem and progress
 * overrides at the end. A run goes from ResetRunControls and StartProgress to ShowRunEnd, or to
 * ShowEnded alone, which stops the tracker.
 */
#include "models/modflow/runs/ui/ChainRunDialog.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMetaObject>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>
#include <algorithm>
#include <fstream>

#include "core/launch/ui/RunOutputList.h"
#include "plots/factory/PlotFactory.h"
#include "plots/widget/EPlot.h"
#include "plots/widget/ui/PlotCanvas.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitControl.h"

namespace {

// The tracker is handed some of these ids and the dialog looks its items up by them, so each must
// match the id set on its widget.
enum {
  IDC_STATUS = 2178, IDC_ELAPSED = 2270, IDC_REMAINING = 2271, IDC_PROGRESS = 2320, IDC_LINES = 2268,
  IDC_READ_SOLUTION = 2246, IDC_ABORT = 2269, IDC_HELP = 56565, kVisibleLines = 18,
};

QLabel* labelWithId(QWidget* parent, int id) {
  auto* label = new QLabel(" ", parent);
  setKitControlId(label, id);
  return label;
}

}  // namespace

// Creates the shared controls but no layout: the derived dialog places them, by LayOutPlotRun or
// by its own rows.
CDlgMfChainRun::CDlgMfChainRun(int resource, bool withBar, QWidget* parent)
    : CDialogZELT(resource, parent),
      m_status(labelWithId(this, IDC_STATUS)),
      m_elapsed(labelWithId(this, IDC_ELAPSED)),
      m_remaining(labelWithId(this, IDC_REMAINING)),
      m_lines(new QListWidget(this)),
      m_readSolution(new QCheckBox("Read solution on exit", this)),
      m_button(new CButtonZELT("Abort", IDC_ABORT, this)),
      m_help(new CButtonZELT("Help...", IDC_HELP, this)) {
  m_nFlags |= 0x1;
  // Without a bar m_bar stays null and IsProgressBar is false for every id, so the tracker's
  // range, step and position calls do nothing.
  if (withBar) {
    m_bar = new QProgressBar(this);
    setKitControlId(m_bar, IDC_PROGRESS);
  }
  setKitControlId(m_lines, IDC_LINES);
  setKitControlId(m_readSolution, IDC_READ_SOLUTION);
  m_lines->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  connect(m_help, &QAbstractButton::clicked, this, [this] { OnHelp(); });
}

// Members go in reverse order of declaration, m_timers before m_progress, so the tracker is
// stopped here while both still exist.
CDlgMfChainRun::~CDlgMfChainRun() { m_progress.Stop(); }

void CDlgMfChainRun::OnRedirectNotify(int message, ERedirectEvent event) {
  QPointer<CDlgMfChainRun> self(this);
  // Queued even when called on the dialog's own thread, so OnModelMessage never runs inside the
  // launcher's call. The dialog may be gone by the time the event is delivered; the QPointer is
  // then null and the event is dropped.
  QMetaObject::invokeMethod(
      this,
      [self, message, event] {
        if (self) self->OnModelMessage(message, event);
      },
      Qt::QueuedConnection);
}

QLabel* CDlgMfChainRun::NewLabel(int id) { return labelWithId(this, id); }

QHBoxLayout* CDlgMfChainRun::NewTimesRow() {
  auto* times = new QHBoxLayout;
  times->addWidget(m_elapsed, 1);
  times->addWidget(m_remaining, 1);
  return times;
}

void CDlgMfChainRun::AddClosingRows(QVBoxLayout* layout) {
  layout->addWidget(m_readSolution);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(m_button);
  buttons->addWidget(m_help);
  layout->addLayout(buttons);
}

void CDlgMfChainRun::LayOutPlotRun(int executableId, int superFileId, int plotId) {
  QLabel* executableText = NewLabel(executableId);
  QLabel* superFileText = NewLabel(superFileId);
  for (QLabel* path : {executableText, superFileText}) path->setWordWrap(true);
  QWidget* canvas = plNewPlotCanvas(this, plotId);
  canvas->setMinimumHeight(160);
  // Constructing the layout on the dialog installs it, so this is called once per dialog and not
  // beside another top-level layout.
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(executableText);
  layout->addWidget(superFileText);
  layout->addWidget(m_status);
  // The canvas and the output list have the same stretch and share the spare height equally.
  layout->addWidget(canvas, 1);
  layout->addLayout(NewTimesRow());
  if (m_bar) layout->addWidget(m_bar);
  layout->addWidget(m_lines, 1);
  AddClosingRows(layout);
}

std::unique_ptr<EPlot> CDlgMfChainRun::NewIterationErrorPlot(int plotId, int dialogId, int points) {
  std::unique_ptr<EPlot> plot = NewPlotByType("Plot Realtime", "Error vs. Iteration", plotId, dialogId, this);
  if (!plot) return plot;
  plot->SetNumPoints(points);
  plot->Legend().SetLocation(false, -1);
  plot->SetTitle("Error vs. Iteration");
  plot->SetXAxisTitle("Reported Iterations");
  plot->SetYAxisTitle("Error");
  plot->Redraw();
  return plot;
}

void CDlgMfChainRun::ResetRunControls() {
  // The list is not cleared first: the blanks go below whatever it already holds.
  for (int i = 0; i < 9; ++i) m_lines->addItem(" ");
  m_button->setText("Abort");
  m_readSolution->setChecked(false);
}

void CDlgMfChainRun::StartProgress(int elapsedTimer, int remainingTimer, int steps) {
  m_progress.Init();
  // The tracker reaches the texts, the bar and the timers through its owner, so this is set before
  // Start.
  m_progress.owner = this;
  m_progress.SetTotalElapsedId(IDC_ELAPSED);
  m_progress.SetTotalRemainingId(IDC_REMAINING);
  if (m_bar) {
    m_progress.SetProgressId(IDC_PROGRESS);
    // One StepProgress per step fills the bar exactly. With 0 steps Qt shows a busy indicator
    // instead of a position.
    m_bar->setRange(0, steps);
  }
  m_progress.SetElapsedTimer(elapsedTimer, 1000);
  m_progress.SetRemainingTimer(remainingTimer, 2000);
  m_progress.totalSteps = steps;
  m_progress.Start();
}

void CDlgMfChainRun::AddLine(const QString& text) { lnAddRunOutputLine(m_lines, text, kVisibleLines); }
void CDlgMfChainRun::AddLine(const std::string& text) { AddLine(QString::fromStdString(text)); }

void CDlgMfChainRun::ListFile(const std::string& path) {
  // A file that cannot be opened yields no lines and no message.
  std::ifstream in(path);
  for (std::string text; std::getline(in, text);) {
    // Files with CR LF endings keep the CR where the stream does not translate it: "abc\r" is
    // listed as "abc".
    if (!text.empty() && text.back() == '\r') text.pop_back();
    AddLine(text);
  }
}

void CDlgMfChainRun::ShowEnded() {
  m_button->setText("Close");
  m_progress.Stop();
}

bool CDlgMfChainRun::RefuseUnwritableFolder(const std::string& program, const std::string& folder) {
  const std::string reason = lnUnwritableFolder(program, folder);
  // An empty reason means the folder can be written and the run may go on; nothing in the dialog
  // has changed then.
  if (reason.empty()) return false;
  AddLine(reason);
  ShowEnded();
  m_status->setText("Error");
  return true;
}

bool CDlgMfChainRun::ShowRunEnd(const std::string& program, const RunEnd& end, const std::string& finishedLine,
                                const QString& successStatus) {
  const std::string failure = lnRunFailure(program, end);
  AddLine(failure.empty() ? finishedLine : failure);
  ShowEnded();
  const bool succeeded = lnRunSucceeded(end);
  // An abort is tested first, so it shows as "Aborted" whatever else the run's end holds.
  m_status->setText(end.aborted ? QString("Aborted") : succeeded ? successStatus : QString("Error"));
  // Replaces whatever the user ticked during the run, so a failed run's solution is not
  // preselected for reading.
  m_readSolution->setChecked(succeeded);
  if (m_bar) m_bar->setValue(m_bar->maximum());
  return succeeded;
}

std::string CDlgMfChainRun::ElapsedText() const { return m_elapsed->text().toStdString(); }

void CDlgMfChainRun::SetItemText(int id, const std::string& text) {
  dlgSetItemText(this, id, QString::fromStdString(text));
}

void CDlgMfChainRun::HideItem(int id) {
  // An id with no control behind it is ignored.
  if (QWidget* item = kitDialogItem(this, id)) item->hide();
}

// Also the null check for the three methods below, which use m_bar only after this returns true.
bool CDlgMfChainRun::IsProgressBar(int id) { return m_bar && id == IDC_PROGRESS; }

void CDlgMfChainRun::SetProgressRange(int id, int low, int high) {
  if (IsProgressBar(id)) m_bar->setRange(low, high);
}

void CDlgMfChainRun::StepProgress(int id) {
  if (!IsProgressBar(id)) return;
  // A bar not yet moved holds no position (below its lower bound): the first step shows one step.
  const int from = std::max(m_bar->value(), m_bar->minimum());
  // With a range of 0 to 10, an unmoved bar at -1 goes to 1, and a bar at 10 stays at 10.
  m_bar->setValue(std::min(from + 1, m_bar->maximum()));
}

void CDlgMfChainRun::SetProgressPosition(int id, int position) {
  if (IsProgressBar(id)) m_bar->setValue(position);
}
