#pragma once
// "FEMWATER": the run of the FEMWATER executable on the super file in the model folder, with its
// console output, the "Error vs. Iteration" plot of its "Residual Error" and "NPITER =" lines, the
// time steps of a transient run in the progress bar with the elapsed and remaining times, the pause
// prompts answered, Abort/Close, and "Read solution on exit", checked when the run ends normally. A
// run that crashed, could not start, was ended by a signal or exited with an error code ends "Error"
// and says why.
#include <functional>
#include <memory>
#include <string>

#include "core/launch/CommandLine.h"
#include "models/femwater/FemwaterRunMonitor.h"
#include "models/modflow/runs/ui/ChainRunDialog.h"

class EPlot;

class CDlgFwWrapper : public CDlgMfChainRun {
 public:
  // steps: the number of simulation times of a transient run (the bar's range); 0 for a steady one.
  CDlgFwWrapper(const std::string& executable, const std::string& folder, const std::string& superFileName,
                int steps, QWidget* parent = nullptr);
  ~CDlgFwWrapper() override;

  // The executable, the super file's name and "1": an argument list, never a shell line.
  CommandLine Command() const;
  // Called once the executable has started (the launcher removes the previous solution).
  std::function<void()> onStarted;
  EPlot* Plot() const { return m_plot.get(); }

 protected:
  bool OnInitDialog() override;
  void OnCancel() override;
  void OnModelMessage(int message, ERedirectEvent event) override;

 private:
  void OnOutputLine(const std::string& text);
  void OnEnded();
  void OnAbortClose();
  void AddOutputLine(const std::string& text);

  std::string m_executable, m_folder, m_superFileName;
  bool m_transient;
  int m_steps;
  EFwRunMonitor m_monitor;
  std::unique_ptr<MfChainPipe> m_pipe;
  std::unique_ptr<EPlot> m_plot;
  bool m_aborted = false;
  bool m_crashed = false;
};

// The run dialog on the simulation's super file in its model folder, counting the simulation times
// of a transient run; Close with "Read solution on exit" reads the solution into the 3D mesh.
void fwRunFemwater(const std::string& executable, std::function<void()> onStarted);
