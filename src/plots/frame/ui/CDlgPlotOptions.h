#pragma once
// The options of one small x-y plot: titles, the axis, tick and number display of each of the four
// sides, and each axis's title, grid, scale, range and tick steps. The dialog edits a copy of the
// record; the lower group and the three side flags show the selected axis and side.
#include <string>

#include "plots/frame/PlotRecord.h"
#include "uikit/ui/DialogZELT.h"

class CDlgPlotOptions : public CDialogZELT {
 public:
  explicit CDlgPlotOptions(const plotrec& plot, QWidget* parent = nullptr);
  const plotrec& GetPlot() const { return m_plot; }

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void OnOK() override;

 private:
  // One axis's settings while the dialog runs.
  struct AxisSettings {
    std::string title;
    EDispAttFontKVX titleFont;
    EDispAttLine grid;
    int scaleMode = PLOT_SCALE_AUTO;
    unsigned char log = 0;
    double min = 0.0, max = 0.0, tick = 0.0;
    int labelStep = 1, gridStep = 1;
  };

  // Keeps what the controls show for the side and axis shown so far, then shows the chosen ones.
  void selectionChanged();
  void exchangeSide(bool save);
  void exchangeAxis(bool save);
  void enableScaleControls();

  plotrec m_plot;
  int m_sideFlags[4] = {};  // top, left, bottom, right
  AxisSettings m_axes[2];   // x, y
  int m_side = 0;
  int m_axis = 0;
};

// Runs the dialog on the record, which takes the dialog's values on OK; the dialog's result.
int plEditPlotOptions(plotrec& plot, QWidget* parent = nullptr);
