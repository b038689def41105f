#pragma once
// The Gaussian simulation commands: the options dialog on a copy of the program's options, and the
// run that writes FIELDGEN's input into a folder of its own and runs FIELDGEN there.
#include <memory>

#include "geom/scatter/kriging/GaussOptions.h"
#include "plots/widget/EPlot.h"
#include "uikit/ui/DialogZELT.h"

class functionrec;
struct scatterrec;

class CDlgGaussto3DGrid : public CDialogZELT {
 public:
  CDlgGaussto3DGrid(const EGaussOptions& options, QWidget* parent = nullptr);
  const EGaussOptions& Options() const { return m_options; }

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void OnOK() override;

 private:
  void UpdateControls();
  void editVariogram();
  void copyDataSetVariogram();
  void nameEdited();
  void specifiedRangeClicked();

  EGaussOptions m_options;
  scatterrec* m_set = nullptr;
  functionrec* m_dataSet = nullptr;
  int m_step = -1;  // -1: no active step
  QWidget* m_canvas = nullptr;
  std::unique_ptr<EPlot> m_plot;
};

// Command 37902: nothing without a 3D grid; OK stores the options (blanks of the name made
// underscores) and makes their kriging data the engine's working record.
void inGaussianSimulationOptions();
// Command 37952 (on a cell-centred grid): writes the input files and runs FIELDGEN.
void inRunGaussianSimulation();
// Shows the run dialog until the user closes it; true when FIELDGEN ended without abort or crash.
bool RunFieldgen(const std::string& executable, const std::string& workFolder, QWidget* parent);
