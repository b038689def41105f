#pragma once
// "STOCHASTIC INVERSE": per realisation a forward MODFLOW-2000 run, whose heads become the starting
// heads, then a whole estimation (MF2PEST, PEST, PAR2SEN and MODFLOW-2000, or MODFLOW-2000's own
// estimation); the estimated values of each realisation, its residual and time in one spreadsheet,
// the iterations of the current one in another, both kept in the ".output" log.
#include <cstdio>
#include <string>
#include <vector>

#include "models/modflow/runs/ui/EstimationRunDialog.h"

class CSpreadSheetZELT;

class CDlgMfStoinvWrapper : public CDlgMfEstimationRun {
 public:
  // count: the realisations the model writer prepared; superFile: the simulation's.
  CDlgMfStoinvWrapper(MfEstimationPrograms programs, bool pest, int count, const std::string& superFile,
                      const std::vector<std::string>& names, QWidget* parent = nullptr);
  ~CDlgMfStoinvWrapper() override;

 protected:
  bool OnInitDialog() override;
  void OnCancel() override;
  void OnChildEnded() override;
  void OnCrashLine() override;
  bool ApplyLineRules(const std::string& text) override;

 private:
  // Prepares realisation k and starts its forward run; false when its files could not be written.
  bool startRealisation(int realisation);
  void endRealisation();
  void endRuns();
  void OnAbortClose();

  int m_count, m_current = 0;
  std::string m_superFile, m_realisationFile;
  std::vector<std::string> m_names;
  std::vector<int> m_converged;
  CSpreadSheetZELT* m_realisations;
  QLabel* m_realisationStatus;
  std::FILE* m_log = nullptr;
  double m_residual = 0.0;
  bool m_ended = false, m_forwardPending = false, m_mf2pestDone = false, m_crashed = false;
  // A realisation's files could not be written: the runs ended there.
  bool m_unwritten = false;
};

// The stochastic inverse run: the realisations prepared, then the dialog on the executables of the
// model table. OK marks the MODFLOW data modified.
void mfRunStochasticInverseWrapper();
