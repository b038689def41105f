#pragma once
// "ART3D Parameter Estimation Run": the solver's estimation, one table row per iteration with the
// varied parameters' values and the objective ("Error"), a live plot of the objective against the
// iteration, and the summary lines of its end.
#include <memory>
#include <vector>

#include "models/art3d/ui/Art3dRunDialog.h"

class CGridCtrl;
class EPlot;
class EPlotRealtime;

class CDlgART3DParamestWrap : public CDlgART3DRun {
 public:
  CDlgART3DParamestWrap(const std::string& executable, const std::string& simulationFile, QWidget* parent = nullptr);
  ~CDlgART3DParamestWrap() override;

  CGridCtrl* Table() const { return m_table; }
  // Null when the live plot could not be made.
  EPlotRealtime* Plot() const;
  int Iteration() const { return m_iteration; }

 protected:
  bool OnInitDialog() override;
  void OnOutputLine(const std::string& text) override;

 private:
  void SetValue(int column, double value);
  void CompleteIteration(double objective);

  std::vector<std::string> m_heads;
  CGridCtrl* m_table;
  QLabel* m_iterationText;
  std::unique_ptr<EPlot> m_plot;
  int m_iteration = 1;
};
