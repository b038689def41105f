#pragma once
// The transport run dialog: the simulator's console output as it runs, the progress of its
// "Transport Step:" lines with elapsed and remaining times, Abort/Close, and "Read solution on
// exit", checked when the simulator printed a success line and exited with code 0.
#include <memory>
#include <string>

#include "core/launch/CommandLine.h"
#include "models/modflow/runs/ui/ChainRunDialog.h"
#include "models/mt3d/runs/TransportRunMonitor.h"

class CDlgMtWrapper : public CDlgMfChainRun {
 public:
  // modelName: "MT3DMS", "RT3D" or "SEAM3D"; endTime: the simulated time at the run's end.
  CDlgMtWrapper(const std::string& modelName, const std::string& superFile, const std::string& executable,
                double endTime, QWidget* parent = nullptr);
  ~CDlgMtWrapper() override;

  // MT3DMS 5.3 reads its name file ("<prefix>.mtn") from its first argument; the others read the
  // super file. Then "1".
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
  void OnAbortClose();

  std::string m_modelName, m_superFile, m_executable, m_folder;
  MtRunMonitor m_monitor;
  std::unique_ptr<MfChainPipe> m_pipe;
  bool m_running = false;
  bool m_aborted = false;
  bool m_successSeen = false;
  bool m_crashed = false;
};
