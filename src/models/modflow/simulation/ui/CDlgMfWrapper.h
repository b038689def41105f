#pragma once
// "MODFLOW 2000": the forward run of MODFLOW-2000 on the simulation's name file, with the console
// output, the "Error vs. Iteration" plot of the "MODELDATA" lines and of the solver's iterations in
// the listing file, the time-step progress bar with
// its elapsed and remaining times, Abort/Close, and "Read solution on exit", checked when the run
// ends normally.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/launch/CommandLine.h"
#include "models/modflow/runs/ui/ChainRunDialog.h"
#include "models/modflow/simulation/ModflowRunMonitor.h"
#include "models/modflow/simulation/SolverIterationTables.h"

class EPlot;

class CDlgMfWrapper : public CDlgMfChainRun {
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

 protected:
  bool OnInitDialog() override;
  void OnCancel() override;
  void OnModelMessage(int message, ERedirectEvent event) override;

 private:
  void onOutputLine(const std::string& text);
  void onEnded();
  void plotListedIterations();
  void OnAbortClose();

  std::string m_executable, m_basePath, m_folder;
  MfRunMonitor m_monitor;
  MfListingIterations m_iterations;
  int m_listedIterations = 0;
  std::unique_ptr<MfChainPipe> m_pipe;
  std::unique_ptr<EPlot> m_plot;
  bool m_running = false;
  bool m_aborted = false;
};

// The forward run: the dialog on the executable of kind 0 and the simulation's base path, with the
// time steps of every stress period of a transient simulation. OK marks the MODFLOW data modified;
// Close with "Read solution on exit" then reads the solution of the current super file.
void mfRunModflowWrapper(const std::string& executable, std::function<void()> onStarted);
