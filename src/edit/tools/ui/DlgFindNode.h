#pragma once
// "Find Grid Cell": a cell or node of the 2D or 3D grid by its id or by its i, j (and k) indices,
// where an index of 0 stands for the whole row, column or layer; OK selects what was found.
#include <vector>

#include "uikit/ui/DialogZELT.h"

class CDlgFindNode : public CDialogZELT {
 public:
  CDlgFindNode(bool is2D, bool isCell, QWidget* parent = nullptr);

  bool is2D, isCell;
  int i = 1, j = 1, k = 1, id = 1;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void OnOK() override;

 private:
  // The id takes the indices of its record; an index change computes the id (or the list).
  void IdChanged();
  void IndexChanged();
  void ShowMatches();

  std::vector<int> matches_;
};

// Runs the dialog; on OK asks for a redraw of the main graphics window.
void seFindGridCellOrNode(bool is2D, bool isCell);
