#pragma once
// "Sample Data -> Scatter Points": which sample dataset, all datasets or only it, and how each
// borehole's profile is reduced, with a preview of one borehole at a time: its samples (black), the
// points kept (red) and a strip showing where the scatter points lie along the hole.
#include <memory>
#include <vector>

#include "app/scatter/BoreholeSamplesToScatter.h"
#include "plots/widget/EPlot.h"
#include "uikit/ui/DialogZELT.h"

class CListBoxZELT;
struct boreholerec;

class CDlgBhSampleDataToScatterPoints : public CDialogZELT {
 public:
  CDlgBhSampleDataToScatterPoints(SampleConversionChoice& choice, QWidget* parent = nullptr);

  int ScatterCount() const { return m_scatterCount; }
  int SampleCount() const { return m_sampleCount; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void DoDataExchange(CDataExchange& dx) override;
  void OnCanvasDraw(int controlId, int width, int height, QPainter* painter, CCanvasWindowZELT* canvas) override;

 private:
  void buildControls();
  void showBorehole(int index);
  void apply();
  void readOptions();
  void updateEnabling();
  void chooseDataset();
  void setDatasetButtonText();

  SampleConversionChoice& m_choice;
  bhfilteroptsrec m_options, m_applied;
  int m_convertMode = 0;
  int m_step = 0;
  int m_boreholeIndex = 0;
  int m_sampleCount = 0, m_scatterCount = 0;
  std::vector<double> m_values, m_elevations, m_filteredValues, m_filteredElevations;
  CListBoxZELT* m_boreholes;
  QWidget* m_canvas;
  std::unique_ptr<EPlot> m_plot;
};

// The dialog on the choice; true on OK.
bool scRunSampleConversionDialog(SampleConversionChoice& choice);
