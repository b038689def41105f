#pragma once
// What the estimation and stochastic run dialogs share: the status text, the progress tracker's
// texts (and bar, where there is one), the output list, "Read solution on exit", Abort/Close and
// Help, and the launcher events handed to the dialog's own thread. Each dialog lays them out.
#include <memory>
#include <string>

#include "core/launch/RedirectOwner.h"
#include "core/launch/RedirectPipe.h"
#include "core/launch/RunEnd.h"
#include "core/launch/RunProgress.h"
#include "core/launch/ui/RunProgressTimers.h"
#include "uikit/ui/DialogZELT.h"

class CButtonZELT;
class EPlot;
class QCheckBox;
class QHBoxLayout;
class QVBoxLayout;
class QLabel;
class QListWidget;
class QProgressBar;
class QString;

// A launcher that stops its child when it goes.
class MfChainPipe : public CRedirectPipe {
 public:
  ~MfChainPipe() override { TerminateChildProcess(); }
};

class CDlgMfChainRun : public CDialogZELT, public CRedirectOwner, public RunProgressDialog {
 public:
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
  // withBar: the tracker also has a progress bar (2320).
  CDlgMfChainRun(int resource, bool withBar, QWidget* parent);
  ~CDlgMfChainRun() override;

  // The launcher's events, on the dialog's thread; message tells the launchers apart.
  virtual void OnModelMessage(int message, ERedirectEvent event) = 0;
  // A text control of the dialog with the id, showing a blank.
  QLabel* NewLabel(int id);
  // The elapsed and remaining texts side by side.
  QHBoxLayout* NewTimesRow();
  // "Read solution on exit", then Abort/Close and Help at the right.
  void AddClosingRows(QVBoxLayout* layout);
  // The layout of the wrappers with an error plot: the executable's and the super file's paths
  // (wrapped), the status, the plot's canvas, the times, the bar, the output list and the closing rows.
  void LayOutPlotRun(int executableId, int superFileId, int plotId);
  // The live "Error vs. Iteration" plot in the canvas, its points per subset given, x titled
  // "Reported Iterations" and y "Error"; null when the plot kind is missing.
  std::unique_ptr<EPlot> NewIterationErrorPlot(int plotId, int dialogId, int points);
  // Nine blank lines, "Abort", the check box cleared.
  void ResetRunControls();
  // The tracker on the elapsed and remaining texts (and the bar), with its two timers and steps.
  void StartProgress(int elapsedTimer, int remainingTimer, int steps);
  void AddLine(const QString& text);
  void AddLine(const std::string& text);
  // Every line of the file, as it stands, into the output list.
  void ListFile(const std::string& path);
  // The run's end: the button reads "Close" and the tracker stops.
  void ShowEnded();
  // A run refused before its start because its folder cannot be written: the reason, "Close" and the
  // status "Error". True when refused.
  bool RefuseUnwritableFolder(const std::string& program, const std::string& folder);
  // The run's end: the reason it failed (finishedLine after a good or aborted run) as the last line,
  // "Close", the status "Aborted", "Error" or successStatus, "Read solution on exit" checked only
  // after a good run, and the bar, where there is one, full. True for a good run.
  bool ShowRunEnd(const std::string& program, const RunEnd& end, const std::string& finishedLine,
                  const QString& successStatus);
  // The text of the elapsed-time control.
  std::string ElapsedText() const;

  ERunProgress m_progress;
  RunProgressTimers m_timers{this, m_progress};
  QLabel* m_status;
  QLabel* m_elapsed;
  QLabel* m_remaining;
  QProgressBar* m_bar = nullptr;
  QListWidget* m_lines;
  QCheckBox* m_readSolution;
  CButtonZELT* m_button;
  CButtonZELT* m_help;
};
