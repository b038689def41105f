#include "geom/grid/GridLayoutData.h"

#include <vector>

#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"

void geiDeleteGridSolutions() {
  ETreeItem* root = ptGetModuleRoot(MK_GRID3D);
  if (!root) return;
  std::vector<ETreeItem*> solutions;
  ptFindItemsOfKind(root, TI_SOLUTION, solutions);
  for (ETreeItem* item : solutions) ptDeleteItemAndObject(item, false);
}

void geiDeleteCellLayoutData(bool keepHuf) {
  if (ETreeItem* folder = ptGet3DGridMatFolder()) ptDeleteItemAndObject(folder, false);
  if (!keepHuf)
    if (ETreeItem* folder = ptGetHufDataFolder()) ptDeleteItemAndObject(folder, false);
  geiDeleteGridSolutions();
}
