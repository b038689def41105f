#pragma once
// The program's chart: axes with ticks and labels, series drawn as lines and points or as filled
// bars, a legend and titles, painted with QPainter from the plot it holds (EPlotChart). Mouse clicks on it become
// chart notices that its host window hands to the plot that owns the chart.
#include <QImage>
#include <QWidget>
#include <functional>

#include <optional>

#include "plots/widget/ChartOverlays.h"
#include "plots/widget/ChartWindow.h"
#include "plots/widget/PlotChart.h"

class QPainter;

// Chart notices (the code passed to the host's notice handler).
enum plChartNotice { kPlotNoticeClick = 1, kPlotNoticeDoubleClick = 2, kPlotNoticeContextMenu = 3 };

class CPlotWidget : public QWidget, public EPlotView, public EPlotChartWindow {
 public:
  CPlotWidget(int kind, int plotId, QWidget* parent);

  int Kind() const { return m_nKind; }
  void SetKind(int kind) { m_nKind = kind; }
  int PlotId() const { return m_nPlotId; }
  // A number unique among the charts of this session.
  int ChartId() const { return m_nChartId; }
  const EPlotChart& Data() const { return m_data; }
  // The plot drawn here: set it up, then Redraw.
  EPlotChart& Plot() { return m_data; }
  void SetData(const EPlotChart& data);
  void RepaintPlot() override { update(); }

  // The chart window of the plot that owns this chart.
  EPlotChart& Chart() override { return m_data; }
  void RedrawChart(bool now) override;
  int TrackMenu(const std::vector<plMenuLine>& menu, int x, int y) override;
  bool PixelToGraph(int x, int y, double* gx, double* gy) override;
  void RunChartDialog(int dialog) override;
  bool LeftButtonDown() override;
  // The unzoom command gives the chart back the ranges it had before it was zoomed.
  void SendCommand(int command) override;
  // The layout of the last paint (or of the current size when not yet painted).
  plChartLayout Layout() const;
  // The chart drawn over white into an image of the given size.
  QImage RenderImage(const QSize& size) const;
  // Called with each notice; the host routes it on.
  void SetNoticeHandler(std::function<void(int code)> handler) { m_notice = std::move(handler); }

  static void Paint(QPainter& painter, const QRect& area, const EPlotChart& data);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // Records the mouse and the point under it in the chart, then hands the event to the owning plot;
  // false when no plot owns this chart.
  bool SendChartEvent(int code, const QPoint& at);

  int m_nKind;
  int m_nPlotId;
  // While the left button drags a zoom box: where it began and where the mouse is.
  std::optional<QPoint> m_zoomStart;
  QPoint m_zoomAt;
  int m_nChartId;
  EPlotChart m_data;
  std::function<void(int)> m_notice;
};

// The colour of the program's 0x00BBGGRR values.
QColor plColour(uint32_t bgr);
