#pragma once
// "Sample Data -> Stratigraphy": contact lines (value thresholds tied to materials) drawn over one
// borehole's sample profile, with the current and the proposed stratigraphy column beside it; OK
// rebuilds every borehole's contacts from its (optionally filtered) samples.
#include <memory>
#include <vector>

#include "geom/borehole/SampleStratigraphy.h"
#include "uikit/ui/DialogZELT.h"

class EPlotSampleToStrat;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class functionrec;
struct boreholerec;

class CDlgBhSampleDataToStratigraphy : public CDialogZELT {
 public:
  CDlgBhSampleDataToStratigraphy(const bhfilteroptsrec& options, const bhcontactlinesrec& lines, functionrec* dataset,
                                 QWidget* parent = nullptr);
  ~CDlgBhSampleDataToStratigraphy() override;

  bhfilteroptsrec m_options, m_applied;
  bhcontactlinesrec m_lines;

  // The buttons' actions, also reached by the window tests.
  void OnNewContact();
  void OnDeleteContact();
  int RowCount() const;
  EPlotSampleToStrat* Plot() const { return m_plot.get(); }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void DoDataExchange(CDataExchange& dx) override;
  void OnCanvasDraw(int controlId, int width, int height, QPainter* painter, CCanvasWindowZELT* canvas) override;

 private:
  void buildControls();
  void fillBoreholeTree();
  void showBorehole(boreholerec* borehole);
  void refreshPlot();
  void refreshColours();
  void updateEnabling();
  void readOptions();
  void chooseDataset();
  void editMaterials();
  void addGridRow(double value, int material);
  void rebuildLinesFromGrid();
  void onLineMoved(int row, double value);
  void setDatasetButtonText();
  void drawColumn(QPainter* painter, int width, int height, bool proposed);

  functionrec* m_dataset;
  boreholerec* m_borehole = nullptr;
  std::vector<double> m_values, m_elevations;
  int m_currentRow = 1;
  QTreeWidget* m_tree;
  QTableWidget* m_grid;
  QWidget* m_canvas;
  std::unique_ptr<EPlotSampleToStrat> m_plot;
};

// Runs the command on the remembered options and lines; OK stores them back.
void bhRunSampleDataToStratigraphy();
