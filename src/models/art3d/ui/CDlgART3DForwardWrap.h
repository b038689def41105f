#pragma once
// "ART3D Forward Run": one run of the solver, its output listed, each "Solving" line one solved
// output step on the progress bar with the elapsed and remaining times.
#include "models/art3d/ui/Art3dRunDialog.h"

class CDlgART3DForwardWrap : public CDlgART3DRun {
 public:
  // numSteps: the output control's number of output times, the bar's range.
  CDlgART3DForwardWrap(const std::string& executable, const std::string& simulationFile, int numSteps,
                       QWidget* parent = nullptr);

  int SolvedSteps() const { return m_solved; }

 protected:
  bool OnInitDialog() override;
  void OnOutputLine(const std::string& text) override;

 private:
  int m_numSteps;
  int m_solved = 0;
};
