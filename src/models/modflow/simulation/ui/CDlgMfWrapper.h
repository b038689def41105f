#pragma once
// "MODFLOW 2000": the forward run of MODFLOW-2000 on the simulation's name file, with the console
// output, the "Error vs. Iteration" plot of the "MODELDATA" lines, the time-step progress bar with
// its elapsed and remaining times, Abort/Close, and "Read solution on exit", checked when the run
// ends normally.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/launch/CommandLine.h"
#include "core/launch/RedirectOwner.h"
#include "core/launch/RunProgress.h"
#include "core/launch/ui/RunProgressTimers.h"
#include "models/modflow/simulation/ModflowRunMonitor.h"
#include "uikit/ui/DialogZELT.h"

class CButtonZELT;
class EPlot;
class ModflowPipe;
class QCheckBox;
class QLabel;
class QListWidget;
class QProgressBar;

class CDlgMfWrapper : public CDialogZELT, public CRedirectOwner, public RunProgressDialog {
 public:
  // basePath: the simulation's files without extension; stepsPerPeriod empty for a steady run.
  CDlgMfWrapper(const std::string& executable, const std::string& basePath, bool transient,
                std::vector<int> stepsPerPeriod, QWidget* parent = nullptr);
  ~CDlgMfWrapper() override;

  // The argument list the run starts: the executable, the name file (MODFLOW-2000 reads its first
  // argument as that), then "1 1".
  CommandLine Command() const;
  // Called once the simulator has started (the launcher removes the previous solution).
  std::function<void()> onStarted;

  void OnRedirectNotify(int message, ERedirectEvent event) override;

  // RunProgressDialog
  void SetItemText(int id, const std::string& text) override;
  void HideItem(int id) override;
  bool IsProgressBar(int id) override;
  void SetProgressRange(int id, int low, int high) override;
  void StepProgress(int id) override;
  void SetProgressPosition(int id, int position) override;
  bool StartTimer(int timerId, int intervalMs) override { return m_timers.Start(timerId, intervalMs); }
  void StopTimer(int timerId) override { m_timers.Stop(timerId); }
  double Now() override { return RunProgressTimers::Now(); }

 protected:
  bool OnInitDialog() override;
  void OnCancel() override;

 private:
  // The launcher's events, on the dialog's thread.
  void OnModelMessage(ERedirectEvent event);
  void onOutputLine(const std::string& text);
  void onEnded();
  void OnAbortClose();
  void addLine(const QString& text);
  void listErrorFile();

  std::string m_executable, m_basePath, m_folder;
  MfRunMonitor m_monitor;
  std::unique_ptr<ModflowPipe> m_pipe;
  ERunProgress m_progress;
  RunProgressTimers m_timers{this, m_progress};
  std::unique_ptr<EPlot> m_plot;
  QLabel* m_status;
  QLabel* m_elapsed;
  QLabel* m_remaining;
  QProgressBar* m_bar;
  QListWidget* m_lines;
  QCheckBox* m_readSolution;
  CButtonZELT* m_button;
  bool m_running = false;
  bool m_aborted = false;
};

// The forward run: the dialog on the executable of kind 0 and the simulation's base path, with the
// time steps of every stress period of a transient simulation. OK marks the MODFLOW data modified;
// Close with "Read solution on exit" then reads the solution of the current super file.
void mfRunModflowWrapper(const std::string& executable, std::function<void()> onStarted);
