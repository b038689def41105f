#pragma once
// "Reading Stochastic Solutions": one row per realisation of a stochastic run with a "Read" check
// box (set for the converged ones), its status when known and its result file's name; OK reads the
// checked realisations.
#include <string>
#include <vector>

#include "uikit/ui/DialogZELT.h"

class CSpreadSheetZELT;

class CDlgStoReadSol : public CDialogZELT {
 public:
  CDlgStoReadSol(int model, const std::vector<std::string>& files, const std::vector<int>& convergedFlags,
                 const std::string& resultPath, QWidget* parent = nullptr);
  // One byte per realisation: 1 when its box is checked.
  std::vector<unsigned char> CheckStates() const;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void CheckAll(bool on);

  int m_model;
  std::vector<std::string> m_files;
  std::vector<int> m_converged;
  std::string m_resultPath;
  CSpreadSheetZELT* m_sheet;
};

// Installs the dialog as the read-solution command's choice of realisations.
void mfInstallStochasticSolutionChoice();
