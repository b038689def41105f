#include "models/mt3d/ui/CDlgMtWrapper.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QVBoxLayout>

#include "base/io/FileNames.h"
#include "base/text/PathParts.h"
#include "core/project/ProjectState.h"
#include "models/mt3d/files/UcnDatasets.h"
#include "models/mt3d/runs/TransportSolution.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/DialogItems.h"

namespace {

enum {
  IDD_MT_WRAPPER = 4344,
  IDC_EXECUTABLE = 2342,
  IDC_SUPER_FILE = 2343,
  kElapsedTimer = 135,
  kRemainingTimer = 136,
  kTransportMessage = 1024 + 408,
  kTotalSteps = 100,
};

std::string withoutExtension(std::string path) {
  ioRemoveExtension(path);
  return path;
}

}  // namespace

CDlgMtWrapper::CDlgMtWrapper(const std::string& modelName, const std::string& superFile, const std::string& executable,
                             double endTime, QWidget* parent)
    : CDlgMfChainRun(IDD_MT_WRAPPER, true, parent),
      m_modelName(modelName),
      m_superFile(superFile),
      m_executable(executable),
      m_folder(ouGetFilePath(superFile)),
      m_monitor(endTime),
      m_pipe(std::make_unique<MfChainPipe>()) {
  setWindowTitle(QString::fromStdString(modelName));
  QLabel* executableText = NewLabel(IDC_EXECUTABLE);
  QLabel* superFileText = NewLabel(IDC_SUPER_FILE);
  for (QLabel* path : {executableText, superFileText}) path->setWordWrap(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(executableText);
  layout->addWidget(superFileText);
  layout->addWidget(m_status);
  layout->addLayout(NewTimesRow());
  layout->addWidget(m_bar);
  layout->addWidget(m_lines, 1);
  AddClosingRows(layout);
  resize(560, 480);
  connect(m_button, &QAbstractButton::clicked, this, [this] { OnAbortClose(); });
}

CDlgMtWrapper::~CDlgMtWrapper() { m_pipe.reset(); }

CommandLine CDlgMtWrapper::Command() const {
  const std::string file = ouGetFileName(m_superFile);
  return CommandLine{{m_executable, m_modelName == "MT3DMS" ? withoutExtension(file) + ".mtn" : file, "1"}};
}

bool CDlgMtWrapper::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  ResetRunControls();
  m_pipe->SetOwner(this);
  m_pipe->SetNotifyMessage(kTransportMessage);
  if (m_modelName == "MT3DMS") mtClearUcnResults(withoutExtension(m_superFile));
  m_running = true;
  m_pipe->StartChildProcess(Command(), m_folder);
  StartProgress(kElapsedTimer, kRemainingTimer, kTotalSteps);
  m_remaining->setText(" ");
  m_elapsed->setText(" ");
  m_bar->setRange(0, kTotalSteps);
  m_bar->setValue(0);
  setWindowTitle(QString::fromStdString(m_modelName));
  if (m_running) m_status->setText(QString::fromStdString("Running " + m_modelName + "..."));
  dlgSetItemText(this, IDC_EXECUTABLE, QString::fromStdString(m_executable));
  dlgSetItemText(this, IDC_SUPER_FILE, QString::fromStdString(m_superFile));
  return true;
}

void CDlgMtWrapper::OnModelMessage(int, ERedirectEvent event) {
  RedirectLine line;
  switch (event) {
    case REDIRECT_STARTED:
      AddLine(QString("Executable started"));
      if (onStarted) onStarted();
      break;
    case REDIRECT_ENDED:
      onEnded();
      break;
    case REDIRECT_OUTPUT_LINE:
      if (m_pipe->TakeLine(line)) onOutputLine(line.text);
      break;
    case REDIRECT_ERROR_LINE:
      if (m_pipe->TakeLine(line) && MtRunMonitor::IsCrashLine(line.text)) AddLine(QString("Executable crashed!"));
      break;
  }
}

void CDlgMtWrapper::onOutputLine(const std::string& text) {
  const mtrunline line = m_monitor.OnOutputLine(text, m_bar->value());
  if (line.success) m_aborted = false;
  if (line.answerPrompt) {
    m_pipe->WriteChildStdIn("\n");
    return;
  }
  if (line.advance) m_progress.Step(1);
  AddLine(text);
}

void CDlgMtWrapper::onEnded() {
  m_running = false;
  // A child that could not start or was ended by a signal has not finished, whatever it printed.
  const int exitCode = m_pipe->ExitCode();
  if (exitCode < 0 || exitCode >= 128) m_aborted = true;
  AddLine(m_modelName + " finished.");
  ShowEnded();
  if (m_aborted) {
    m_status->setText("Aborted");
  } else {
    m_status->setText("Finished");
    m_readSolution->setChecked(true);
  }
  m_bar->setValue(m_bar->maximum());
}

void CDlgMtWrapper::OnAbortClose() {
  if (m_running) {
    m_aborted = true;
    m_button->setText("Close");
    m_pipe->TerminateChildProcess();
    return;
  }
  m_progress.Stop();
  const bool read = m_readSolution->isChecked();
  CDialogZELT::OnOK();
  if (!read) return;
  const std::string base = withoutExtension(m_superFile);
  if (m_modelName == "MT3DMS") mtConvertUcnFiles(base);
  mtReadSolution(base + ".dss");
  setProjectModifiedFlags(PM_DATA, 1);
}

void CDlgMtWrapper::OnCancel() {
  m_pipe->TerminateChildProcess();
  m_progress.Stop();
  CDialogZELT::OnCancel();
}
