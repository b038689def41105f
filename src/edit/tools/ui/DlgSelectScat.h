#pragma once
// "Select Scatter Point" (Find Point...): a point of the active 2D or 3D scatter set by its id or by
// its text label; the point found on OK is selected by the runner.
#include <string>

#include "uikit/ui/DialogZELT.h"

struct vertexrec;

class CDlgSelectScat : public CDialogZELT {
 public:
  // dimension: 5 for the 2D scatter sets, 8 for the 3D ones.
  explicit CDlgSelectScat(int dimension, QWidget* parent = nullptr);

  int mode = 0;  // 0 by id, 1 by label
  int id = 0;
  std::string label;
  vertexrec* found = nullptr;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void OnOK() override;

 private:
  void ShowModeEdit();

  int dimension_;
};

// Runs the dialog on the dimension's active set and selects the point found.
void seFindScatterPoint(int dimension);
