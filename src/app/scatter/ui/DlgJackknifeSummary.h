#pragma once
// "Jacknifing Summary": the mean, mean absolute and root mean squared error between a base dataset
// and a jackknifed dataset of the active scatter set, at chosen steps.
#include <QString>

#include "uikit/ui/DialogZELT.h"

class CComboBoxZELT;
class QListWidget;
struct scatterrec;
class functionrec;

class CDlgJackknifeSummary : public CDialogZELT {
 public:
  explicit CDlgJackknifeSummary(int scatterKind, QWidget* parent = nullptr);
  // The base dataset chosen, or null.
  functionrec* BaseDataSet() const;
  QString StatisticText(int index) const;  // 0 mean, 1 mean absolute, 2 root mean squared

 protected:
  bool OnInitDialog() override;

 private:
  void compute();
  functionrec* dataSetAt(int position) const;
  // The step of a dataset: its list's selection, or its current step with fewer than 2 steps.
  int stepOf(functionrec* dataSet, int listId, int selection);

  scatterrec* m_set;
  CComboBoxZELT* m_base;
  CComboBoxZELT* m_baseSteps;
  QListWidget* m_jackknifed;
  QListWidget* m_jackknifedSteps;
};

// Commands 37171 (kind 5) and 37239 (kind 8); nothing without a scatter set of the kind. Done makes
// the base dataset the set's active dataset.
void scShowJackknifeSummary(int scatterKind);
