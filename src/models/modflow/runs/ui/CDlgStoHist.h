#pragma once
// "Stochastic Histogram": the frequencies of one parameter's stochastic run values (or of their
// logarithms) in equal intervals; the number of intervals can be changed.
#include <memory>
#include <string>
#include <vector>

#include "data/tools/DataSetDialogs.h"
#include "uikit/ui/DialogZELT.h"

class EPlotHistogram;
class QSpinBox;

enum { IDD_STO_HISTOGRAM = 469, IDC_STO_HIST_CANVAS = 2704, IDC_STO_HIST_INTERVALS = 2007 };

class CDlgStoHist : public CDialogZELT {
 public:
  CDlgStoHist(const std::vector<double>& values, int intervals, const std::string& name, bool logValues,
              QWidget* parent = nullptr);
  ~CDlgStoHist() override;

  const Histogram& Intervals() const { return m_histogram; }
  EPlotHistogram* Plot() const { return m_plot.get(); }
  // Takes the edit's number of intervals, computes and redraws.
  void OnCanvasDraw();

 protected:
  bool OnInitDialog() override;

 private:
  std::vector<double> m_values;
  int m_intervals;
  std::string m_name;
  bool m_log;
  Histogram m_histogram;
  QSpinBox* m_edit;
  std::unique_ptr<EPlotHistogram> m_plot;
};
