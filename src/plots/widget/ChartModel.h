#pragma once
// The program's chart: a store of numbered properties (integers, reals, texts and arrays of them)
// behind which titles, subsets of (x, y) points, the legend and the axis ranges sit. The numbers
// that have a meaning for drawing are kept in the fields below; every other number is kept and
// read back unchanged. A chart window draws it (CPlotWidget); Redraw tells that window to paint it.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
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
  // The line's dashes and the points' symbol, as the subset codes give them (plSubsetLineStyle and
  // plSubsetSymbol); 0 a solid line and filled squares.
  int lineStyle = 0;
  int symbol = 0;
};

// The dashes of a line: solid, dashed, dotted, dash-dot, dash-dot-dot.
enum plLineStyle { kPlotSolid, kPlotDash, kPlotDot, kPlotDashDot, kPlotDashDotDot, kPlotLineStyles };
// The symbols of points.
enum plSymbol {
  kPlotSquare, kPlotPlus, kPlotCross, kPlotCircle, kPlotDiamond, kPlotTriangleUp, kPlotTriangleDown,
  kPlotHollowSquare, kPlotSymbols
};

// The window that draws a chart.
class EPlotView {
 public:
  virtual ~EPlotView() = default;
  virtual void RepaintPlot() = 0;
};

// The numbered properties that mean something to the chart itself.
enum EPlotProperty {
  PLOT_TITLE = 2105,
  PLOT_SUBTITLE = 2110,
  PLOT_NUM_SUBSETS = 2115,
  PLOT_NUM_POINTS = 2120,  // points per subset
  PLOT_SUBSET_LABELS = 2125,
  PLOT_POINT_LABELS = 2130,
  PLOT_SUBSET_COLOURS = 2190,
  PLOT_HOT_SPOT = 2610,        // rectangle (4), kind, two values
  PLOT_LEGEND_SUBSETS = 2624,  // a single -1: every subset, or the custom entries when there are some
  PLOT_LEGEND_SYMBOLS = 2625,
  PLOT_LEGEND_TEXTS = 2626,
  PLOT_LEGEND_COLOURS = 2627,
  PLOT_MOUSE = 2637,  // pixels (2)
  PLOT_X_TITLE = 3000,
  PLOT_Y_TITLE = 3005,
  PLOT_X_VALUES = 3013,  // subset-major
  PLOT_Y_VALUES = 3014,
  PLOT_Y_SCALE = 3050,  // PLOT_MANUAL_SCALE: the y range below, else fitted to the data
  PLOT_Y_MIN = 3055,
  PLOT_Y_MAX = 3060,
  PLOT_SHOWN_SUBSETS = 3080,    // a count, then that many subset numbers: only those are drawn
  PLOT_LEGEND_LOCATION = 3082,  // 0 top, 1 bottom, 2 left, 3 right
  PLOT_METHOD = 3090,           // PLOT_METHOD_BAR draws every subset as bars
  PLOT_MISSING = 3268,
  // Per subset: -1 no line, else the line's style (code mod 5 of plLineStyle).
  PLOT_SERIES_LINE_TYPE = 3270,
  // Per subset: 0 no points, else points of symbol (code - 1) mod 8 of plSymbol. Without a line
  // type the subset's line is drawn for 0 only: 0 a line through the points, others the points alone.
  PLOT_SERIES_POINT_TYPE = 3271,
  PLOT_X_SCALE = 3615,
  PLOT_X_MIN = 3620,
  PLOT_X_MAX = 3625,
  PLOT_MISSING_X = 3656,
  PLOT_APPEND_X = 3659,  // values appended to the first subset's x values (and 3024 to its y values)
  PLOT_APPEND_Y = 3024,
};
inline constexpr int PLOT_MANUAL_SCALE = 3;
inline constexpr int PLOT_MINIMUM_SCALE = 1;  // the x axis starts at xMin, its end fits the data
inline constexpr int PLOT_METHOD_BAR = 1;

class EPlotChart {
 public:
  void SetTitle(const std::string& text) { title = text; }
  void SetXAxisTitle(const std::string& text) { xTitle = text; }
  void SetYAxisTitle(const std::string& text) { yTitle = text; }
  // Every series gets n points (new ones at 0, 0).
  void SetNumPoints(int n);

  // Single values. Reading a number never set gives 0 (or an empty text).
  void SetIntProperty(int property, int value);
  int GetIntProperty(int property) const;
  void SetRealProperty(int property, double value);
  double GetRealProperty(int property) const;
  void SetStringProperty(int property, const std::string& text);
  // A text array reads as its elements joined by tabs.
  std::string GetStringProperty(int property) const;
  void SetSeriesProperty(int seriesIndex, int value);

  // Arrays: a new array replaces the old one, an empty one clears it; setting one element grows the
  // array to hold it. The x and y values are subset-major: element i * points + j is point j of
  // subset i.
  void SetRealArray(int property, const std::vector<double>& values);
  std::vector<double> GetRealArray(int property) const;
  void SetIntArray(int property, const std::vector<int>& values);
  std::vector<int> GetIntArray(int property) const;
  void SetStringArray(int property, const std::vector<std::string>& texts);
  std::vector<std::string> GetStringArray(int property) const;
  void SetRealCell(int property, int index, double value);
  void SetIntCell(int property, int index, int value);
  void SetStringCell(int property, int index, const std::string& text);
  // Element [subset, point] of a subset-major array.
  void SetRealCell2D(int property, int subset, int point, double value);
  // The array's size in bytes (8 a real, 4 an integer, a text array its tab-joined text and a NUL).
  std::size_t GetArrayBytes(int property) const;

  // The look without the data (every property that is not a title, a count, a value or a label),
  // as a versioned block of bytes, and back; false for a block that is not one, leaving the chart
  // as it was.
  std::vector<unsigned char> StoreSettings() const;
  bool LoadSettings(const unsigned char* block, std::size_t size);
  // The whole chart (settings, titles, subsets and every array) as a versioned block, and back;
  // false for a block that is not one, leaving the chart as it was.
  std::vector<unsigned char> StoreChart() const;
  bool RestoreChart(const unsigned char* block, std::size_t size);

  // Takes the titles, the subsets and the axis ranges of a chart built elsewhere; every other
  // property and the window stay this chart's.
  void SetContents(const EPlotChart& contents);

  // The value the chart skips as missing, when one is set.
  std::optional<double> Missing() const { return m_missing; }
  bool IsBarChart() const { return GetIntProperty(PLOT_METHOD) == PLOT_METHOD_BAR; }

  // The window drawing the chart paints it again; nothing without one.
  void Redraw() const;
  void AttachView(EPlotView* view) { m_view.view = view; }

  std::string title, subtitle;
  std::string xTitle, yTitle;
  std::vector<plSeries> series;
  bool showLegend = true;
  int legendLocation = 1;
  // Fixed axis ranges; otherwise the axes fit the data.
  bool fixedX = false, fixedY = false;
  bool fromXMin = false;  // x scale PLOT_MINIMUM_SCALE
  double xMin = 0.0, xMax = 1.0, yMin = 0.0, yMax = 1.0;

 private:
  // A copy of a chart draws nowhere until a window takes it, and a chart given new contents keeps
  // its window.
  struct ViewLink {
    ViewLink() = default;
    ViewLink(const ViewLink&) {}
    ViewLink& operator=(const ViewLink&) { return *this; }
    EPlotView* view = nullptr;
  };

  int Points() const;
  void SetSubsets(int n);
  // The series' lines, points and their styles from its subset codes; nothing without codes.
  void ApplySubsetCodes(std::size_t seriesIndex);
  void ApplySubsetCodes();
  void SetFlat(bool x, const std::vector<double>& values);
  void Append(bool x, const std::vector<double>& values);
  std::vector<double> Flat(bool x) const;

  std::map<int, int> m_ints;
  std::map<int, double> m_reals;
  std::map<int, std::string> m_strings;
  std::map<int, std::vector<double>> m_realArrays;
  std::map<int, std::vector<int>> m_intArrays;
  std::map<int, std::vector<std::string>> m_stringArrays;
  std::optional<double> m_missing;
  ViewLink m_view;
};
