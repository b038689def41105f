#pragma once
// "ART3D Stochastic Run": the runs of a stochastic simulation, the parameter values the solver drew
// for each run in a table (one row per run, one column per varied parameter), the run number, and
// one progress step per run start and per solved output step.
#include <vector>

#include "models/art3d/ui/Art3dRunDialog.h"

class CGridCtrl;
class QProgressBar;

class CDlgART3DStochWrap : public CDlgART3DRun {
 public:
  CDlgART3DStochWrap(const std::string& executable, const std::string& simulationFile, int numRuns, int numSteps,
                     int numSpecies, QWidget* parent = nullptr);

  CGridCtrl* Table() const { return m_table; }
  int ProgressTotal() const { return m_total; }

 protected:
  bool OnInitDialog() override;
  void OnOutputLine(const std::string& text) override;

 private:
  void StepOnce();

  int m_numRuns, m_numSpecies, m_total;
  std::vector<std::string> m_heads;
  CGridCtrl* m_table;
  QLabel* m_runNumber;
  QProgressBar* m_runBar;
  int m_steps = 0;
  int m_currentRun = 0;  // 0 until the solver names a run of the table
};
