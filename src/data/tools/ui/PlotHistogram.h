#pragma once
// The frequency histogram: a bar plot in a dialog's canvas control with one bar per interval and
// the interval boundaries written under the x axis in the precision the histogram settings ask for.
// "Plot Data..." of its right-click menu opens the x-axis precision dialog.
#include <string>
#include <vector>

#include "plots/widget/EPlotBar.h"

struct Histogram;

class EPlotHistogram : public EPlotBar {
 public:
  // The chart goes into the control controlId of the parent dialog.
  EPlotHistogram(const std::string& title, int plotId, void* parentWindow, int controlId);
  ~EPlotHistogram() override;
  bool InitChart() override;
  void EditPlotData() override;

  // The owner's counts and boundaries (one more than the counts); labels follow the settings.
  void SetHistogram(const Histogram& histogram, const std::string& yTitle);
  const std::vector<double>& Boundaries() const { return m_boundaries; }
  // The chart's point labels: one per boundary.
  std::vector<std::string> BoundaryLabels() const;
  // Runs the precision dialog; on OK relabels the boundaries and redraws. False on Cancel.
  bool OnXAxisOption();

 private:
  void Relabel();

  std::vector<double> m_boundaries;
};
