#pragma once
// A plot's data as plot classes fill it: counts, x and y values per subset, labels, colours and an
// optional reference time, pushed into a chart in one call.
#include <cstdint>
#include <string>
#include <vector>

class EPlotChartWindow;

inline constexpr double PLOT_MISSING_VALUE = -9999.0;
inline constexpr double PLOT_NO_TIME = -9999999.0;

class EPlotData {
 public:
  // Mode 0: every subset has its own x values and point labels; 1: no x values and one shared list
  // of point labels. Every y is PLOT_MISSING_VALUE, every label " ", every colour standard colour 15.
  void SetSize(int subsets, int points, int mode);
  // Each ignores an index outside its lists.
  void SetXY(int subset, int point, double x, double y);
  void SetY(int subset, int point, double y);
  void SetSubsetLabel(int subset, const std::string& text);
  void SetSubsetColor(int subset, uint32_t colour);
  void SetCategoryLabel(int point, const std::string& text);
  // Pushes the record into the chart; nothing without one.
  void Apply(EPlotChartWindow* chart) const;

  double referenceTime = PLOT_NO_TIME;  // OLE date of the first x value
  int points = 0, subsets = 0, mode = 0;
  std::vector<std::vector<double>> x, y;
  std::vector<std::string> subsetLabels;
  std::vector<std::vector<std::string>> pointLabels;
  std::vector<uint32_t> colours;
};
// The name the plot classes build their series under.
using EPlotSeriesData = EPlotData;
