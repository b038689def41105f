#pragma once
// The profile plot of Sample Data -> Stratigraphy: the borehole's samples (black), the filtered ones
// (red) and one vertical line per contact line from the first to the last sample's elevation, in its
// material's colour, the current one emphasised. Clicking a line selects its row; dragging moves it.
#include <functional>
#include <vector>

#include "plots/widget/EPlot.h"

class EPlotSampleToStrat : public EPlot {
 public:
  struct ContactLine {
    double value = 0.0;
    unsigned colour = 0;  // 0x00BBGGRR
  };
  // row counts from 1; value is the line's new threshold, or -999.0 when the line was only selected.
  using LineHandler = std::function<void(int row, double value)>;

  // The chart goes into the control controlId of the parent dialog.
  EPlotSampleToStrat(int plotId, void* parentWindow, int controlId);
  ~EPlotSampleToStrat() override;
  bool InitChart() override;
  // A click within a few pixels of a contact line selects its row and starts dragging it.
  void OnClick(int subset, int point, double x, double y, bool* drag, bool* line) override;
  // The dragged line follows the mouse through the handler, which redraws the lines; no point of
  // the chart is moved by the drag itself.
  bool CanMovePoint(int subset, int point, double x0, double y0, const plPoint2& current, bool* moveX,
                    bool* moveY) override;

  void SetProfile(const std::vector<double>& values, const std::vector<double>& elevations,
                  const std::vector<double>* filteredValues, const std::vector<double>* filteredElevations);
  void SetContactLines(const std::vector<ContactLine>& lines, int currentRow);
  void SetLineHandler(LineHandler handler) { m_lineHandler = std::move(handler); }
  // The series index of contact line row (from 1).
  static int LineSeries(int row) { return kFirstLineSeries + row - 1; }

 private:
  static constexpr int kFirstLineSeries = 2;
  // The row of the line within tolerance of x, or 0.
  int LineRowAt(double x, double tolerance) const;

  double m_top = 0.0, m_bottom = 0.0;
  int m_draggedRow = 0;
  LineHandler m_lineHandler;
};
