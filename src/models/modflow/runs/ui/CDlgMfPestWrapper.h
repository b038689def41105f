#pragma once
// "MODFLOW-2000 Parameter Estimation" and "MODFLOW-2000/PEST Parameter Estimation": the chain of
// outside programs of one estimation, one at a time (MODFLOW-2000 alone, or MF2PEST, PEST, PAR2SEN
// and a last MODFLOW-2000 run), with their output, the parameter values of each iteration, the
// "Error vs. Iteration" plot, Abort/Close and, for PEST, "Stop w/ Statistics".
#include <memory>
#include <string>
#include <vector>

#include "models/modflow/runs/ui/EstimationRunDialog.h"

class EPlot;

class CDlgMfPestWrapper : public CDlgMfEstimationRun {
 public:
  // basePath: the simulation's files without extension; names and values: the estimated values'
  // names and current values.
  CDlgMfPestWrapper(MfEstimationPrograms programs, const std::string& basePath, bool pest,
                    const std::vector<std::string>& names, const std::vector<double>& values,
                    QWidget* parent = nullptr);

  // "Stop w/ Statistics": asks PEST, through "pest.stp" in the working folder, to stop after its
  // statistics.
  void OnStopWithStatistics();

 protected:
  bool OnInitDialog() override;
  void OnCancel() override;
  void OnChildStarted() override;
  void OnChildEnded() override;
  void OnCrashLine() override;
  bool ApplyLineRules(const std::string& text) override;

 private:
  void finish(const char* status, bool readSolution);
  // The objective into the current row and onto the plot; plotPoint only plots it.
  void plotObjective(double value);
  void plotPoint(double value);
  void OnAbortClose();

  std::unique_ptr<EPlot> m_plot;
  CButtonZELT* m_stop;
};

// The launcher's parameter-estimation run of the simulation: UCODE through mfRunUcode, else the
// run dialog on the executables of the model table. OK marks the MODFLOW data modified.
void mfRunPestWrapper(const std::string& superFile);
