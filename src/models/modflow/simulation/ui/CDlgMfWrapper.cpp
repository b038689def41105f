#include "models/modflow/simulation/ui/CDlgMfWrapper.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMetaObject>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>
#include <fstream>

#include "base/text/PathParts.h"
#include "core/launch/RedirectPipe.h"
#include "core/launch/ui/RunOutputList.h"
#include "core/project/ProjectState.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/mf2kfiles/SuperFile.h"
#include "models/modflow/solution/SolutionReader.h"
#include "models/modflow/simulation/Simulation.h"
#include "plots/factory/PlotFactory.h"
#include "plots/widget/EPlotRealtime.h"
#include "plots/widget/ui/PlotCanvas.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/KitControl.h"

namespace {

enum {
  IDD_MF_WRAPPER = 4343, IDC_STATUS = 2178, IDC_EXECUTABLE = 2342, IDC_SUPER_FILE = 2343, IDC_PLOT = 2292,
  IDC_ELAPSED = 2270, IDC_REMAINING = 2271, IDC_PROGRESS = 2320, IDC_LINES = 2268, IDC_READ_SOLUTION = 2246,
  IDC_ABORT = 2269, IDC_HELP = 56565, kElapsedTimer = 133, kRemainingTimer = 134, kModflowMessage = 1024 + 411,
  kVisibleLines = 18,
};

QLabel* labelWithId(QWidget* parent, int id) {
  auto* label = new QLabel(" ", parent);
  setKitControlId(label, id);
  return label;
}

}  // namespace

// The launcher pipe of one run, stopped with the dialog.
class ModflowPipe : public CRedirectPipe {
 public:
  ~ModflowPipe() override { TerminateChildProcess(); }
};

CDlgMfWrapper::CDlgMfWrapper(const std::string& executable, const std::string& basePath, bool transient,
                             std::vector<int> stepsPerPeriod, QWidget* parent)
    : CDialogZELT(IDD_MF_WRAPPER, parent),
      m_executable(executable),
      m_basePath(basePath),
      m_folder(ouGetFilePath(basePath)),
      m_monitor(transient, std::move(stepsPerPeriod)),
      m_pipe(std::make_unique<ModflowPipe>()),
      m_status(labelWithId(this, IDC_STATUS)),
      m_elapsed(labelWithId(this, IDC_ELAPSED)),
      m_remaining(labelWithId(this, IDC_REMAINING)),
      m_bar(new QProgressBar(this)),
      m_lines(new QListWidget(this)),
      m_readSolution(new QCheckBox("Read solution on exit", this)),
      m_button(new CButtonZELT("Abort", IDC_ABORT, this)) {
  setWindowTitle("MODFLOW 2000");
  m_nFlags |= 0x1;
  setKitControlId(m_bar, IDC_PROGRESS);
  setKitControlId(m_lines, IDC_LINES);
  setKitControlId(m_readSolution, IDC_READ_SOLUTION);
  m_lines->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  QLabel* executableText = labelWithId(this, IDC_EXECUTABLE);
  QLabel* superFileText = labelWithId(this, IDC_SUPER_FILE);
  for (QLabel* path : {executableText, superFileText}) path->setWordWrap(true);
  QWidget* canvas = plNewPlotCanvas(this, IDC_PLOT);
  canvas->setMinimumHeight(160);
  auto* help = new CButtonZELT("Help...", IDC_HELP, this);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_status);
  layout->addWidget(executableText);
  layout->addWidget(superFileText);
  layout->addWidget(canvas, 1);
  auto* times = new QHBoxLayout;
  times->addWidget(m_elapsed, 1);
  times->addWidget(m_remaining, 1);
  layout->addLayout(times);
  layout->addWidget(m_bar);
  layout->addWidget(m_lines, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(m_readSolution);
  buttons->addStretch();
  buttons->addWidget(m_button);
  buttons->addWidget(help);
  layout->addLayout(buttons);
  resize(600, 640);
  connect(m_button, &QAbstractButton::clicked, this, [this] { OnAbortClose(); });
  connect(help, &QAbstractButton::clicked, this, [this] { OnHelp(); });
}

CDlgMfWrapper::~CDlgMfWrapper() {
  m_pipe.reset();
  m_progress.Stop();
}

CommandLine CDlgMfWrapper::Command() const {
  return CommandLine{{m_executable, ouGetFileName(m_basePath) + ".mfn", "1", "1"}};
}

bool CDlgMfWrapper::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  m_plot = NewPlotByType("Plot Realtime", "Error vs. Iteration", IDC_PLOT, IDD_MF_WRAPPER, this);
  if (m_plot) {
    m_plot->SetNumPoints(0);
    m_plot->Legend().SetLocation(false, -1);
    m_plot->SetTitle("Error vs. Iteration");
    m_plot->SetXAxisTitle("Iteration");
    m_plot->SetYAxisTitle("Error");
    m_plot->Redraw();
  }
  for (int i = 0; i < kVisibleLines / 2; ++i) m_lines->addItem(" ");
  m_button->setText("Abort");
  m_readSolution->setChecked(false);
  m_pipe->SetOwner(this);
  m_pipe->SetNotifyMessage(kModflowMessage);
  m_running = true;
  m_pipe->StartChildProcess(Command(), m_folder);
  const int total = m_monitor.TotalSteps();
  if (m_monitor.transient)
    m_bar->setRange(0, total);
  else
    m_bar->hide();
  m_progress.Init();
  m_progress.owner = this;
  m_progress.SetTotalElapsedId(IDC_ELAPSED);
  m_progress.SetTotalRemainingId(IDC_REMAINING);
  m_progress.SetProgressId(IDC_PROGRESS);
  m_progress.SetElapsedTimer(kElapsedTimer, 1000);
  m_progress.SetRemainingTimer(kRemainingTimer, 2000);
  m_progress.totalSteps = total;
  m_progress.Start();
  setWindowTitle("MODFLOW-2000");
  m_status->setText("Running MODFLOW-2000...");
  dlgSetItemText(this, IDC_EXECUTABLE, QString::fromStdString(m_executable));
  dlgSetItemText(this, IDC_SUPER_FILE, QString::fromStdString(m_basePath));
  return true;
}

void CDlgMfWrapper::OnRedirectNotify(int, ERedirectEvent event) {
  QPointer<CDlgMfWrapper> self(this);
  QMetaObject::invokeMethod(
      this,
      [self, event] {
        if (self) self->OnModelMessage(event);
      },
      Qt::QueuedConnection);
}

void CDlgMfWrapper::OnModelMessage(ERedirectEvent event) {
  RedirectLine line;
  switch (event) {
    case REDIRECT_STARTED:
      addLine("Executable started");
      if (onStarted) onStarted();
      break;
    case REDIRECT_ENDED:
      onEnded();
      break;
    case REDIRECT_OUTPUT_LINE:
      if (m_pipe->TakeLine(line)) onOutputLine(line.text);
      break;
    case REDIRECT_ERROR_LINE:
      if (m_pipe->TakeLine(line) && m_monitor.OnErrorLine(line.text)) addLine("Executable crashed!");
      break;
  }
}

void CDlgMfWrapper::onOutputLine(const std::string& text) {
  const MfRunLine line = m_monitor.OnOutputLine(text);
  if (line.answerPause) {
    m_pipe->WriteChildStdIn("\n");
    return;
  }
  if (line.plot)
    if (auto* live = dynamic_cast<EPlotRealtime*>(m_plot.get())) live->AddPoint(line.x, line.y);
  // The bar goes to the new step and the tracker counts it.
  if (line.progress) m_progress.StepTo(line.progressPosition);
  if (line.show) addLine(QString::fromStdString(text));
  if (line.listErrorFile) listErrorFile();
}

void CDlgMfWrapper::listErrorFile() {
  std::ifstream errors(m_folder + "mf2kerr.p00");
  for (std::string text; std::getline(errors, text);) {
    if (!text.empty() && text.back() == '\r') text.pop_back();
    addLine(QString::fromStdString(text));
  }
}

void CDlgMfWrapper::onEnded() {
  m_running = false;
  addLine("MODFLOW 2000 finished.");
  m_button->setText("Close");
  if (m_aborted) {
    m_status->setText("Aborted");
  } else if (m_monitor.error) {
    m_status->setText("Error");
  } else {
    m_status->setText("");
    m_readSolution->setChecked(true);
  }
  m_progress.Stop();
  m_bar->setValue(m_bar->maximum());
}

void CDlgMfWrapper::OnAbortClose() {
  if (m_running) {
    m_aborted = true;
    m_pipe->TerminateChildProcess();
    m_button->setText("Close");
    return;
  }
  m_progress.Stop();
  const bool read = m_readSolution->isChecked();
  CDialogZELT::OnOK();
  if (read) mfReadSolution(mfGetSuperFileName());
}

void CDlgMfWrapper::OnCancel() {
  m_pipe->TerminateChildProcess();
  m_progress.Stop();
  CDialogZELT::OnCancel();
}

void CDlgMfWrapper::addLine(const QString& text) { lnAddRunOutputLine(m_lines, text, kVisibleLines); }

void CDlgMfWrapper::SetItemText(int id, const std::string& text) { dlgSetItemText(this, id, QString::fromStdString(text)); }

void CDlgMfWrapper::HideItem(int id) {
  if (QWidget* item = kitDialogItem(this, id)) item->hide();
}

bool CDlgMfWrapper::IsProgressBar(int id) { return id == IDC_PROGRESS; }

void CDlgMfWrapper::SetProgressRange(int id, int low, int high) {
  if (id == IDC_PROGRESS) m_bar->setRange(low, high);
}

void CDlgMfWrapper::StepProgress(int id) {
  if (id == IDC_PROGRESS) m_bar->setValue(std::min(m_bar->value() + 1, m_bar->maximum()));
}

void CDlgMfWrapper::SetProgressPosition(int id, int position) {
  if (id == IDC_PROGRESS) m_bar->setValue(position);
}

void mfRunModflowWrapper(const std::string& executable, std::function<void()> onStarted) {
  const EMfSimulation* simulation = mfSimulation().get();
  if (!simulation) return;
  std::vector<int> steps;
  const bool transient = simulation->steadyState == 0;
  if (transient)
    if (const EMfModelData* data = mfModelData().get())
      for (int i = 0; i < data->GetNumStressPeriods(); ++i) steps.push_back(data->GetNumTimeSteps(i));
  CDlgMfWrapper dialog(executable, simulation->name, transient, std::move(steps), QApplication::activeWindow());
  dialog.onStarted = std::move(onStarted);
  if (dialog.DoModal() == 1) setProjectModifiedFlags(PM_MODFLOW, 1);
}
