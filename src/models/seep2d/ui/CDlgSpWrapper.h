#pragma once
// "Seep2d": the run of the SEEP2D executable on the super file the last save wrote, with its console
// output, the elapsed time, the end-of-run prompts answered, Abort/Close, and "Read solution on exit",
// checked when the run ends normally; Close then reads the solution beside the super file.
#include <functional>
#include <memory>
#include <string>

#include "core/launch/CommandLine.h"
#include "models/modflow/runs/ui/ChainRunDialog.h"

class QTimer;

class CDlgSpWrapper : public CDlgMfChainRun {
 public:
  CDlgSpWrapper(const std::string& executable, const std::string& superFile, QWidget* parent = nullptr);
  ~CDlgSpWrapper() override;

  // The executable, the super file's name (the run starts in its folder) and "1".
  CommandLine Command() const;
  // Called once the executable has started (the launcher removes the previous solution).
  std::function<void()> onStarted;
  // Seconds on a clock that never goes back; the elapsed time's.
  std::function<double()> wallClock = [] { return RunProgressTimers::Now(); };

 protected:
  bool OnInitDialog() override;
  void OnCancel() override;
  void OnModelMessage(int message, ERedirectEvent event) override;

 private:
  void OnTimer();
  void OnOutputLine(const std::string& text);
  void OnEnded();
  void OnAbortClose();
  void StopTimer();

  std::string m_executable, m_superFile;
  std::unique_ptr<MfChainPipe> m_pipe;
  QTimer* m_timer;
  double m_start = 0.0;
  bool m_aborted = false;
  bool m_crashed = false;
};

// Run SEEP2D under the dialog: an old deformed mesh beside the super file is deleted first, so that it
// is never read as this run's.
void spRunSeep2D(const std::string& executable, std::function<void()> onStarted);
