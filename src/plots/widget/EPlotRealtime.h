#pragma once
// A live chart (kind 304) to which the run monitors append one point at a time while a simulator
// runs: one subset, drawn again after every point.
#include "plots/widget/EPlot.h"

class EPlotRealtime : public EPlot {
 public:
  explicit EPlotRealtime(const std::string& title, const plChartRequest* place = nullptr, bool topLevel = false);
  EPlotRealtime(const std::string& title, int plotId, void* parentWindow, int controlId);
  ~EPlotRealtime() override;
  bool InitChart() override;
  // Appends (x, y); with the date flag x is an OLE date.
  void AddPoint(double x, double y);

  bool dates = false;
};
