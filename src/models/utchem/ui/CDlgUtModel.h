#pragma once
// "UTCHEM": the run of the simulator on the input files of the last save. Shows the program and its
// input files, lists its console output, answers its pause prompts, estimates the remaining time
// from the simulation times it prints, tells a crash from its standard error, and on Close reads the
// solution when "Read solution on exit" is checked (the run's end checks it when a line held
// "successfully" and the program exited with code 0).
#include <functional>
#include <memory>
#include <string>

#include "core/launch/CommandLine.h"
#include "models/modflow/runs/ui/ChainRunDialog.h"
#include "models/utchem/UtchemRunLines.h"

class CDlgUtModel : public CDlgMfChainRun {
 public:
  // folder: where the simulator runs (the super file's folder); tmax and restart from the simulation.
  CDlgUtModel(const CommandLine& command, const std::string& folder, double tmax, bool restart,
              QWidget* parent = nullptr);
  ~CDlgUtModel() override;

  // Called once the simulator has started (the launcher removes the previous solution).
  std::function<void()> onStarted;
  // Wall-clock seconds on a clock that never goes back; the estimate's elapsed time.
  std::function<double()> wallClock = [] { return RunProgressTimers::Now(); };

 protected:
  bool OnInitDialog() override;
  void OnCancel() override;
  void OnModelMessage(int message, ERedirectEvent event) override;

 private:
  void onOutputLine(const std::string& text);
  void onErrorLine(const std::string& text);
  void OnAbortClose();
  bool killRunningChild();
  void readSolution();
  void AddOutputLine(const QString& text);
  void ShowTimeRemaining(double fraction);

  CommandLine m_command;
  std::string m_folder;
  chRunClock m_clock;
  double m_wallStart = 0.0;
  std::unique_ptr<MfChainPipe> m_pipe;
  bool m_aborted = false;
  bool m_successSeen = false;
  bool m_crashed = false;
};

// Runs the command line in the simulation's folder under the dialog; Close marks the project
// modified. Nothing without a simulation.
void chRunUtchemDialog(const CommandLine& command, std::function<void()> onStarted = {});
