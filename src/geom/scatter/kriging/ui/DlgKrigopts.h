#pragma once
// "Kriging Options": the method, and the way to the drift terms, the search options, the search
// ellipsoid and the variogram editor of the chosen step's kriging data, with a plot of its model.
#include <memory>

#include "plots/widget/EPlot.h"
#include "uikit/ui/DialogZELT.h"

class functionrec;
struct scatterrec;

class CDlgKrigopts : public CDialogZELT {
 public:
  // Attaches a new kriging data record to the step when it has none (search radius from the extents).
  CDlgKrigopts(bool is2D, functionrec* dataSet, int step, scatterrec* set, QWidget* parent = nullptr);
  ~CDlgKrigopts() override;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void methodClicked();
  void redraw();
  class EKrigingData* stepData() const;

  bool m_is2D;
  functionrec* m_dataSet;
  int m_step;
  scatterrec* m_set;
  int m_method;
  QWidget* m_canvas = nullptr;
  std::unique_ptr<EPlot> m_plot;
};

// The entry of the interpolation options: loads the step's values into the set's points for the
// dialog's run; OK marks the project modified and clears the drift terms unless the method is 0.
void krRunKrigingOptionsDialog(bool is2D, functionrec* dataSet, int step, scatterrec* set, QWidget* parent);
// The same dialog under the name the grid display's support routines know it by.
inline void inKrigingOptionsDialog(bool is2D, functionrec* dataSet, int step, scatterrec* set, QWidget* parent) {
  krRunKrigingOptionsDialog(is2D, dataSet, step, set, parent);
}
