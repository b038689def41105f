#pragma once
// "WASH123D": the run of the WASH123D executable on the super file that the last save wrote, with the
// console output, the "Error vs. Iteration" plot of its "ABSERR =" lines, the simulated time of a
// transient run in the progress bar with its elapsed and remaining times, the pause prompts
// answered, Abort/Close, and "Read solution on exit", checked when the run ends normally.
#include <functional>
#include <memory>
#include <string>

#include "core/launch/CommandLine.h"
#include "models/modflow/runs/ui/ChainRunDialog.h"
#include "models/wash123d/WashRunMonitor.h"

class EPlot;

class CDlgWsWrapper : public CDlgMfChainRun {
 public:
  // totalTime: the simulated time of a transient run (the bar's range), 0 for a steady one.
  CDlgWsWrapper(const std::string& executable, const std::string& superFile, bool transient, int totalTime,
                QWidget* parent = nullptr);
  ~CDlgWsWrapper() override;

  // The executable, the super file's name as written (in its folder, where the run starts), and "1";
  // an argument list, never a shell line.
  CommandLine Command() const;
  // Called once the simulator has started (the launcher removes the previous solution).
  std::function<void()> onStarted;

 protected:
  bool OnInitDialog() override;
  void OnCancel() override;
  void OnModelMessage(int message, ERedirectEvent event) override;

 private:
  void OnOutputLine(const std::string& text);
  void OnEnded();
  void OnAbortClose();

  std::string m_executable, m_superFile, m_folder;
  bool m_transient;
  int m_totalTime;
  EWsRunMonitor m_monitor;
  std::unique_ptr<MfChainPipe> m_pipe;
  std::unique_ptr<EPlot> m_plot;
  bool m_aborted = false;
  bool m_crashed = false;
};

// The run dialog on the simulation's super file; Close with "Read solution on exit" reads its solution.
void wsRunWash123D(const std::string& executable, std::function<void()> onStarted);
