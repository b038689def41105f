#pragma once
// "Stochastic MODFLOW 2000": one MODFLOW-2000 run per realisation, the realisations alternating
// between two launchers, each marked converged or not from its output; the results file is written
// when the last one has ended.
#include <memory>
#include <string>
#include <vector>

#include "models/modflow/runs/ui/ChainRunDialog.h"

class CSpreadSheetZELT;

class CDlgMfStoWrapper : public CDlgMfChainRun {
 public:
  // count: the realisations the model writer prepared.
  CDlgMfStoWrapper(const std::string& executable, int count, QWidget* parent = nullptr);
  ~CDlgMfStoWrapper() override;

  // The first (0) or second (1) launcher.
  const CRedirect& Launcher(int index) const { return *m_pipes[index]; }

 protected:
  bool OnInitDialog() override;
  void OnCancel() override;
  void OnModelMessage(int message, ERedirectEvent event) override;

 private:
  // Odd realisations run on the first launcher, even ones on the second.
  MfChainPipe& pipeOf(int realisation) { return *m_pipes[(realisation - 1) % 2]; }
  void buildSheet();
  void startRealisation(int realisation);
  void onOutputLine(const std::string& text);
  void markRealisation(bool converged);
  void onEnded();
  void endRuns(const char* status);
  // The model as it was before the runs, unless the runs' state is kept with their solution.
  void restoreModel(bool keepRunState);
  void OnAbortClose();

  std::string m_executable, m_superFile;
  int m_count, m_current = 0;
  std::vector<int> m_converged;
  bool m_aborted = false, m_ended = false;
  std::unique_ptr<MfChainPipe> m_pipes[2];
  CSpreadSheetZELT* m_sheet;
};

// The stochastic simulation: the realisations prepared, then the dialog on the executable of kind 0.
// OK marks the MODFLOW data modified.
void mfRunStochasticWrapper();
