#pragma once
// The transport runs over a set of MODFLOW solutions: one run per solution, one after the other,
// each row of the sheet saying whether its run converged; at Close with "Read solution on exit"
// the stochastic results file is written and the runs are offered for reading.
#include <memory>
#include <string>
#include <vector>

#include "core/launch/CommandLine.h"
#include "models/modflow/runs/ui/ChainRunDialog.h"

class CSpreadSheetZELT;
class ETreeItem;

class CDlgMtStoWrapper : public CDlgMfChainRun {
 public:
  // The solutions of the set, in tree order: run i reads the flow of the i-th.
  CDlgMtStoWrapper(const std::string& executable, const std::string& superFile, std::vector<ETreeItem*> solutions,
                   QWidget* parent = nullptr);
  ~CDlgMtStoWrapper() override;

  CommandLine Command() const;
  // One byte per run: 1 once the run reported success.
  const std::vector<unsigned char>& Converged() const { return m_converged; }

 protected:
  bool OnInitDialog() override;
  void OnCancel() override;
  void OnModelMessage(int message, ERedirectEvent event) override;

 private:
  // The super file's path without extension and with the run's suffix: the run's own files.
  std::string runBase(int run) const;
  void startRun(int run);
  void onOutputLine(const std::string& text);
  void markRun(int converged);
  void onEnded();
  void OnAbortClose();

  std::string m_executable, m_superFile, m_folder;
  std::vector<ETreeItem*> m_solutions;
  std::vector<std::string> m_runNames;
  std::vector<unsigned char> m_converged;
  std::unique_ptr<MfChainPipe> m_pipe;
  CSpreadSheetZELT* m_sheet;
  int m_current = 1;
  bool m_aborted = false;
  bool m_ended = false;
};

// The executable kind's runs over the set (null or without MODFLOW solutions: none start, and
// "There is no valid MODFLOW solution." is shown).
void mtRunStochasticTransport(const std::string& executable, const std::string& superFile, ETreeItem* set);
