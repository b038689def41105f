#pragma once
// What the 2D and 3D grid pages of the display options share: the rows of nodes, cell edges with
// their colour choice, numbers, scalar values, the cell indices and the index triad with its size.
#include "geom/mesh/display/ui/MeshDispOptsPage.h"

class CDlgGridDispOptsPage : public CDlgDispOptsMeshPage {
 public:
  enum {
    IDC_NODES = 17,
    IDC_NODES_COLOR = 2068,
    IDC_CELLS = 2185,
    IDC_CELLS_COLOR = 2226,
    IDC_CELL_NUMBERS = 20,
    IDC_CELL_NUMBERS_COLOR = 2069,
    IDC_NODE_NUMBERS = 34,
    IDC_NODE_NUMBERS_COLOR = 2070,
  };
  // The ids and texts in which the two pages differ.
  struct GridRows {
    int edgeColoring, scalars, scalarsColor, indices, indicesColor, triad, triadColor, triadFont, triadSize;
    const char* indicesText;
    const char* triadText;
  };

 protected:
  using CDlgDispOptsMeshPage::CDlgDispOptsMeshPage;
  void AddGridRows(const GridRows& rows);
};
