#pragma once
// What the parameter-estimation and stochastic inverse run dialogs share: one launcher running the
// programs of an estimation one after another, the iteration spreadsheet (2286) filled from their
// output, and the steps of the PEST chain with the file rewrites that glue them together.
#include <memory>
#include <string>
#include <vector>

#include "models/modflow/runs/EstimationOutput.h"
#include "models/modflow/runs/ui/ChainRunDialog.h"

class CSpreadSheetZELT;

struct MfEstimationPrograms {
  std::string pest, modflow, mf2pest, par2sen;
};

class CDlgMfEstimationRun : public CDlgMfChainRun {
 protected:
  enum Program { kNone = -1, kModflow = 0, kEstimation = 9, kMf2Pest = 11, kPar2Sen = 16 };

  CDlgMfEstimationRun(int resource, bool withBar, MfEstimationPrograms programs, bool pest,
                      const std::vector<std::string>& names, const std::string& labelHeading,
                      const std::string& objectiveHeading, QWidget* parent);
  ~CDlgMfEstimationRun() override;

  // The child started, ended, or reported a crash on its error output.
  virtual void OnChildStarted() {}
  virtual void OnChildEnded() = 0;
  virtual void OnCrashLine() = 0;
  // The rules of the running program for an output line; false when the line is listed empty.
  virtual bool ApplyLineRules(const std::string& text) = 0;

  // The files the programs work on: base path without extension; its folder is the working folder.
  void SetFiles(const std::string& base);
  // The super file of the base path: the name-file rewrites take it and drop its extension, so
  // that a dot in the base path's name stays.
  std::string SuperFilePath() const;
  void Start(Program program, Program next, const CommandLine& command, const char* status);
  // The steps of the PEST chain: PEST on the fixed batch files, PAR2SEN on the temporary sensitivity
  // file, and MODFLOW-2000 on the name file that names it, computing no sensitivities.
  void StartPest(Program next, const char* status);
  void StartPar2Sen(Program next, const char* status);
  void StartModflowOnTemporarySen(const char* status);
  void ShowIterations();

  MfEstimationPrograms m_programs;
  bool m_pestMode;
  MfEstimationOutput m_output;
  std::unique_ptr<MfChainPipe> m_pipe;
  CSpreadSheetZELT* m_iterations;
  std::string m_base, m_name, m_folder;
  Program m_currentProgram = kNone, m_next = kNone;
  bool m_running = false, m_aborted = false, m_error = false;

 private:
  void OnModelMessage(int message, ERedirectEvent event) override;
  void onOutputLine(const std::string& text);
};

bool mfLineContains(const std::string& text, const char* phrase);
