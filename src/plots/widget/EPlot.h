#pragma once
// A plot: its titles, its series of (x, y) points, its legend and axis ranges, set either directly
// or through the numbered properties the plot dialogs use. A chart window draws it (CPlotWidget);
// Redraw tells that window to paint it again.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct plSeries {
  std::string name;
  std::vector<double> x, y;
  uint32_t colour = 0x000000;  // 0x00BBGGRR, as everywhere in the program
  bool lines = true;
  bool points = true;
  int pointSize = 5;  // pixels across a point's square
  // A bar series draws each point as a filled bar from 0 up (or down) to y, barWidth wide and
  // centred on x; lines and points are then not drawn.
  bool bars = false;
  double barWidth = 1.0;
};

// The window that draws a plot.
class EPlotView {
 public:
  virtual ~EPlotView() = default;
  virtual void RepaintPlot() = 0;
};

// The numbered properties a plot understands; others are kept and read back unchanged.
enum EPlotProperty {
  PLOT_NUM_POINTS = 2120,  // points per series
  PLOT_Y_SCALE = 3050,     // PLOT_MANUAL_SCALE: the y range below, else fitted to the data
  PLOT_Y_MIN = 3055,
  PLOT_Y_MAX = 3060,
  PLOT_SERIES_POINT_TYPE = 3271,  // per series: 0 a line through the points, 1 the points alone
  PLOT_X_SCALE = 3615,
  PLOT_X_MIN = 3620,
  PLOT_X_MAX = 3625,
};
inline constexpr int PLOT_MANUAL_SCALE = 3;

class EPlot {
 public:
  void SetTitle(const std::string& text) { title = text; }
  void SetXAxisTitle(const std::string& text) { xTitle = text; }
  void SetYAxisTitle(const std::string& text) { yTitle = text; }
  // Every series gets n points (new ones at 0, 0).
  void SetNumPoints(int n);
  void SetIntProperty(int property, int value);
  int GetIntProperty(int property) const;
  void SetRealProperty(int property, double value);
  void SetSeriesProperty(int seriesIndex, int value);
  // The window drawing the plot paints it again; nothing without one.
  void Redraw() const;
  void AttachView(EPlotView* view) { m_view.view = view; }

  std::string title;
  std::string xTitle, yTitle;
  std::vector<plSeries> series;
  bool showLegend = true;
  // Fixed axis ranges; otherwise the axes fit the data.
  bool fixedX = false, fixedY = false;
  double xMin = 0.0, xMax = 1.0, yMin = 0.0, yMax = 1.0;

 private:
  // A copy of a plot draws nowhere until a window takes it, and a plot given new contents keeps its
  // window.
  struct ViewLink {
    ViewLink() = default;
    ViewLink(const ViewLink&) {}
    ViewLink& operator=(const ViewLink&) { return *this; }
    EPlotView* view = nullptr;
  };

  std::map<int, int> m_intProperties;
  ViewLink m_view;
};
