#pragma once
// The frequency histogram on the program's chart: one bar per interval, and the interval
// boundaries written under the x axis in the precision the histogram settings ask for. A double
// click or the context click on the chart opens the x-axis precision dialog.
#include <string>
#include <vector>

#include "plots/widget/ui/PlotWidget.h"

struct Histogram;

class EPlotHistogram : public CPlotWidget {
 public:
  EPlotHistogram(int kind, const std::string& title, int plotId, int dialogId, QWidget* parent);

  // The owner's counts and boundaries (one more than the counts); labels follow the settings.
  void SetHistogram(const Histogram& histogram, const std::string& yTitle);
  const std::vector<double>& Boundaries() const { return m_boundaries; }
  const std::vector<std::string>& BoundaryLabels() const { return m_labels; }
  // Runs the precision dialog; on OK relabels the boundaries and repaints. False on Cancel.
  bool OnXAxisOption();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Relabel();

  std::string m_title;
  int m_dialogId;
  std::vector<double> m_boundaries;
  std::vector<std::string> m_labels;
};
