#pragma once
// What the two plots of the active dataset share: their titles and menu, rebuilding on every
// selection and data change, the wizard's preview (two subsets of six points), and showing new
// series with the single subset's label as subtitle and the legend on.
#include <string>

#include "plots/widget/EPlot.h"

class EPlotData;

class EPlotActiveDataSet : public EPlot {
 public:
  // chartTitle and xTitle: the chart's main title and x-axis title.
  EPlotActiveDataSet(int kind, const std::string& title, const char* chartTitle, const char* xTitle);
  EPlotActiveDataSet(int kind, const std::string& title, int plotId, void* hostWindow, int controlId,
                     const char* chartTitle, const char* xTitle);

  void SelectPoint(int index) override;
  void EditPlotData() override;
  bool InitChart() override;
  void SetFonts() override;
  void OnDataChanged(const plChangeFlags& flags, void* argument) override;
  // Builds the series anew from what the modules report.
  virtual void Update() = 0;

 protected:
  void ShowSeries(const EPlotData& data);

 private:
  const char* m_chartTitle;
  const char* m_xTitle;
};
