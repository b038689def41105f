#pragma once
// "MODFLOW-2000 Parameter Estimation" and "MODFLOW-2000/PEST Parameter Estimation": the chain of
// outside programs of one estimation, one at a time (MODFLOW-2000 alone, or MF2PEST, PEST, PAR2SEN
// and a last MODFLOW-2000 run), with their output, the parameter values of each iteration, the
// "Error vs. Iteration" plot, Abort/Close and, for PEST, "Stop w/ Statistics".
#include <memory>
#include <string>
#include <vector>

#include "models/modflow/runs/EstimationOutput.h"
#include "models/modflow/runs/ui/ChainRunDialog.h"

class CSpreadSheetZELT;
class EPlot;

struct MfEstimationPrograms {
  std::string pest, modflow, mf2pest, par2sen;
};

class CDlgMfPestWrapper : public CDlgMfChainRun {
 public:
  // basePath: the simulation's files without extension; names and values: the estimated values'
  // names and current values.
  CDlgMfPestWrapper(MfEstimationPrograms programs, const std::string& basePath, bool pest,
                    const std::vector<std::string>& names, const std::vector<double>& values,
                    QWidget* parent = nullptr);
  ~CDlgMfPestWrapper() override;

  // "Stop w/ Statistics": asks PEST, through "pest.stp" in the working folder, to stop after its
  // statistics.
  void OnStopWithStatistics();

 protected:
  bool OnInitDialog() override;
  void OnCancel() override;
  void OnModelMessage(int message, ERedirectEvent event) override;

 private:
  enum Program { kNone = -1, kModflow = 0, kPest = 9, kMf2Pest = 11, kPar2Sen = 16 };

  void onOutputLine(const std::string& text);
  // The rules of the running program; false when the line is listed empty.
  bool applyLineRules(const std::string& text);
  void onEnded();
  void finish(const char* status, bool readSolution);
  void start(Program program, Program next, const CommandLine& command, const char* status);
  void plotObjective(double value);
  void showTable();
  void OnAbortClose();

  MfEstimationPrograms m_programs;
  std::string m_basePath, m_name, m_folder;
  bool m_pestMode;
  MfEstimationOutput m_output;
  std::unique_ptr<MfChainPipe> m_pipe;
  std::unique_ptr<EPlot> m_plot;
  CSpreadSheetZELT* m_sheet;
  CButtonZELT* m_stop;
  Program m_current = kNone, m_next = kNone;
  bool m_running = false, m_aborted = false, m_error = false;
};

// The launcher's parameter-estimation run of the simulation: UCODE through mfRunUcode, else the
// run dialog on the executables of the model table. OK marks the MODFLOW data modified.
void mfRunPestWrapper(const std::string& superFile);
