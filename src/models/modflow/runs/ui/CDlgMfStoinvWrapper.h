#pragma once
// "STOCHASTIC INVERSE": per realisation a forward MODFLOW-2000 run, whose heads become the starting
// heads, then a whole estimation (MF2PEST, PEST, PAR2SEN and MODFLOW-2000, or MODFLOW-2000's own
// estimation); the estimated values of each realisation, its residual and time in one spreadsheet,
// the iterations of the current one in another, both kept in the ".output" log.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "models/modflow/runs/EstimationOutput.h"
#include "models/modflow/runs/ui/CDlgMfPestWrapper.h"
#include "models/modflow/runs/ui/ChainRunDialog.h"

class CSpreadSheetZELT;

class CDlgMfStoinvWrapper : public CDlgMfChainRun {
 public:
  // count: the realisations the model writer prepared; superFile: the simulation's.
  CDlgMfStoinvWrapper(MfEstimationPrograms programs, bool pest, int count, const std::string& superFile,
                      const std::vector<std::string>& names, QWidget* parent = nullptr);
  ~CDlgMfStoinvWrapper() override;

 protected:
  bool OnInitDialog() override;
  void OnCancel() override;
  void OnModelMessage(int message, ERedirectEvent event) override;

 private:
  enum Program { kNone = -1, kModflow = 0, kEstimation = 9, kMf2Pest = 11, kPar2Sen = 16 };

  // Prepares realisation k and starts its forward run; false when its files could not be written.
  bool startRealisation(int realisation);
  void start(Program program, Program next, CommandLine command, const char* status);
  void onOutputLine(const std::string& text);
  bool applyLineRules(const std::string& text);
  void onEnded();
  void endRealisation();
  void endRuns();
  void showIterations();
  void OnAbortClose();

  MfEstimationPrograms m_programs;
  bool m_pestMode;
  int m_count, m_current = 0;
  std::string m_superFile, m_realisationFile, m_base, m_name, m_folder;
  std::vector<std::string> m_names;
  MfEstimationOutput m_output;
  std::vector<int> m_converged;
  std::unique_ptr<MfChainPipe> m_pipe;
  CSpreadSheetZELT* m_realisations;
  CSpreadSheetZELT* m_iterations;
  QLabel* m_realisationStatus;
  std::FILE* m_log = nullptr;
  Program m_currentProgram = kNone, m_next = kNone;
  double m_residual = 0.0;
  bool m_running = false, m_ended = false, m_aborted = false, m_error = false;
  bool m_forwardPending = false, m_mf2pestDone = false;
};

// The stochastic inverse run: the realisations prepared, then the dialog on the executables of the
// model table. OK marks the MODFLOW data modified.
void mfRunStochasticInverseWrapper();
