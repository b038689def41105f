#pragma once
// The "Map -> 2D Mesh" dialog: merge after meshing with its minimum interior angle, and the 2D
// scatter set the data-set driven meshing types would use.
#include <string>
#include <vector>

#include "uikit/ui/DialogZELT.h"

class CComboBoxZELT;
class CToggleBoxZELT;
class CEditZELTFloat;

class CDlgMapTo2DMesh : public CDialogZELT {
 public:
  explicit CDlgMapTo2DMesh(QWidget* parent = nullptr);

  CComboBoxZELT* m_dataSet = nullptr;
  CToggleBoxZELT* m_mergeBox = nullptr;
  CEditZELTFloat* m_angleEdit = nullptr;
  int m_merge = 0;
  double m_minAngle = 0.0;
  std::vector<std::string> m_dataSetNames;
  // Shown selected; not read back, the set-up keeps what it gave.
  int m_selected = 0;
  int m_dataSetNeeded = 0;

  // The angle and its label with the merge box; the data set list only when a data set is needed.
  virtual void UpdateControls();

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
};

// Lets Map -> 2D Mesh run the dialog.
void feInstallMapTo2DMeshDialog();
