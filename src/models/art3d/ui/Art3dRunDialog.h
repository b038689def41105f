#pragma once
// What the three ART3D run dialogs share: the solver started on the simulation file in the
// simulation's folder (an argument list, never a shell line), its output lines taken one at a time,
// its pause prompts answered, Abort/Close, the solver's end (the reason when it failed; "Read solution
// on exit" checked only after a good run), the solution read at Close, and Escape ending the dialog
// without reading. Each dialog lays out its controls and reads its lines.
#include <functional>
#include <memory>
#include <string>

#include "core/launch/CommandLine.h"
#include "models/modflow/runs/ui/ChainRunDialog.h"

class CRedirectART3D;

class CDlgART3DRun : public CDlgMfChainRun {
 public:
  ~CDlgART3DRun() override;

  // Called once the solver has started (the launcher removes the previous solution).
  std::function<void()> onStarted;
  // One line of the solver's output, as the launcher hands it on; public so that tests and
  // benchmarks can feed lines.
  void TakeOutputLine(const std::string& text);
  const CommandLine& Command() const { return m_command; }

 protected:
  // withBar: the progress tracker also moves the bar (2320).
  CDlgART3DRun(int resource, bool withBar, const std::string& executable, const std::string& simulationFile,
               int buttonId, int listId, QWidget* parent);

  // What the dialog does with a line that is no pause prompt.
  virtual void OnOutputLine(const std::string& text) = 0;

  // Starts the solver once the dialog's button and tracker are set: a folder it cannot write ends the
  // run at once with the reason.
  void StartChild();
  // Appended; the list then shows its last pageLines lines.
  void ListLine(const std::string& text, int pageLines);
  void OnCancel() override;

  std::string m_simulationFile;

 private:
  void OnModelMessage(int message, ERedirectEvent event) override;
  void OnAbortClose();

  CommandLine m_command;
  std::unique_ptr<CRedirectART3D> m_pipe;
  bool m_aborted = false;
};
