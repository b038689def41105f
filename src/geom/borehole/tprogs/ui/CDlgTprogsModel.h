#pragma once
// The run dialog of GAMEAS, MCMOD and TSIM: the program's console output, its progress, whether it
// reported success (runOk of the simulation), and TSIM started by itself after a successful MCMOD.
#include <QListWidget>
#include <map>
#include <memory>

#include "core/launch/CommandLine.h"
#include "core/launch/RedirectOwner.h"
#include "core/launch/RunProgress.h"
#include "core/launch/ui/RunProgressTimers.h"
#include "uikit/ui/DialogZELT.h"

class CButtonZELT;
class QLabel;
class TprogsPipe;

enum tpProgram { TP_GAMEAS = 0, TP_MCMOD = 1, TP_TSIM = 2 };

class CDlgTprogsModel : public CDialogZELT, public CRedirectOwner, public RunProgressDialog {
 public:
  CDlgTprogsModel(const CommandLine& command, const std::string& runFolder, int program, QWidget* parent = nullptr);
  ~CDlgTprogsModel() override;

  void OnRedirectNotify(int message, ERedirectEvent event) override;
  QListWidget* Lines() const { return m_lines; }
  int Program() const { return m_program; }

  // RunProgressDialog
  void SetItemText(int id, const std::string& text) override;
  void HideItem(int id) override;
  bool IsProgressBar(int) override { return false; }
  void SetProgressRange(int, int, int) override {}
  void StepProgress(int) override {}
  void SetProgressPosition(int, int) override {}
  bool StartTimer(int timerId, int intervalMs) override;
  void StopTimer(int timerId) override;
  double Now() override;

 protected:
  bool OnInitDialog() override;
  void OnCancel() override;

 private:
  void handle(ERedirectEvent event);
  void onOutputLine(const std::string& text);
  void onErrorLine(const std::string& text);
  void onEnded();
  void onAbortOrClose();
  bool killRunningChild();
  void AddLine(const QString& text);

  CommandLine m_command;
  std::string m_runFolder;
  int m_program;
  std::unique_ptr<TprogsPipe> m_pipe;
  ERunProgress m_progress;
  QListWidget* m_lines;
  CButtonZELT* m_button;
  QLabel* m_elapsed;
  QLabel* m_remaining;
  RunProgressTimers m_timers{this, m_progress};
  bool m_aborted = false;
};

// Runs the program's command line in the folder in a modal run dialog; returns when it closes.
void tpRunModelDialog(const CommandLine& command, const std::string& runFolder, int program);
