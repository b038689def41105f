#pragma once
// The Markov chain of one direction (vertical, strike or dip): proportions and lens lengths, the
// parameter matrix of the chosen mode, the lag settings, and an n x n array of plots of the model
// (and, vertically, the measured) transition probabilities against the lag. Every edit recomputes
// the model. The dialog works on a copy of the chain and puts it back on OK or "< Back".
#include <QWidget>
#include <map>
#include <memory>

#include "geom/borehole/tprogs/MarkovChainComputations.h"
#include "plots/widget/EPlot.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/DialogZELT.h"

class CEditZELTFloat;
class CSpreadSheetZELT;
class QAbstractButton;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

class CDlgMarkovChains : public CDialogZELT, public GridNotifyHandler {
 public:
  explicit CDlgMarkovChains(QWidget* parent = nullptr);

  // The wizard step to go to after the dialog closed: 0 on Cancel.
  int Result() const { return m_result; }
  const markovchainrec& Chain() const { return m_chain; }
  const tpModelCurves& Curves() const { return m_curves; }
  int Mode() const { return m_mode; }
  CSpreadSheetZELT* ProportionGrid() const { return m_proportions; }
  CSpreadSheetZELT* MatrixGrid() const { return m_matrix; }
  // The plot of canvas 10 (i + 1) + j (from material i to material j); null when not made.
  EPlot* Plot(int canvasId) const;

  void OnModeChosen(int mode);
  void OnLagSpacingChange(double value);
  void OnMaxLagChange(double value);
  void OnLagNumberChange(int value);
  void OnCompute();
  int OnGridNotify(QWidget* grid, int code, int row, int column) override;

  void SetupGrids();
  void LoadProportionGrid();
  void LoadMatrixGrid();
  bool StoreGrids();
  void UpdateCellStates();
  void LayoutPlots();
  virtual void CreatePlot(int canvasId);
  virtual void DrawPlot(int canvasId);
  virtual void DrawAllPlots();
  void InitDefaults();
  void ComputeTransitionProbabilities();
  void ComputeEntropyFactors();
  void MeasureEmbeddedFromBoreholes();
  void ReadMeasuredTPs();

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void OnResize(int dx, int dy) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void OnBack();
  int OnNotify(CSpreadSheetZELT* grid, int code, int row, int column);
  void close(int result);
  void setLagNumberRange(int lags);
  bool isLateral() const { return m_direction != TP_VERTICAL; }
  int n() const;

  int m_direction;
  markovchainrec m_chain;
  int m_mode = 0;
  tpModelCurves m_curves;
  std::map<int, std::unique_ptr<EPlot>> m_plots;
  std::string m_editStartText;
  int m_result = 0;

  CEditZELTFloat* m_lagSpacing;
  CEditZELTFloat* m_maxLag;
  QPushButton* m_compute;
  QRadioButton* m_modes[5];
  QLabel* m_lagNumberLabel;
  QSpinBox* m_lagNumber;
  CSpreadSheetZELT* m_proportions;
  CSpreadSheetZELT* m_matrix;
  QLabel* m_caption;
  QWidget* m_plotArea;
  QPushButton* m_back;
  QPushButton* m_ok;
};

// The chain step of the wizard for a direction: runs the dialog, returns its step value.
int tpRunChainDialog(int direction);
